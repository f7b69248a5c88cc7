#pragma once
// Saved records as JSON texts in the preference store, read leniently: undeclared
// members are skipped, absent ones keep their initial values, and an absent or
// empty text gives no record.

#include <optional>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/storage/Preferences.h"

namespace game::records {

template <class R>
void Write(std::string_view key, const R& record) {
  engine::JsonContext context;
  engine::prefs::SetString(key, engine::field::WriteMembers(record, context).Dump());
  engine::prefs::Save();
}

template <class R>
std::optional<R> Read(std::string_view key) {
  std::string text = engine::prefs::GetString(key);
  if (text.empty()) return std::nullopt;
  std::string error;
  engine::Json json = engine::Json::Parse(text, &error);
  if (!error.empty() || !json.IsObject()) return std::nullopt;
  R record;
  engine::JsonContext context;
  engine::field::ReadMembers(record, json, context);
  return record;
}

}  // namespace game::records
