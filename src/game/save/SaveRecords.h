#pragma once
// Saved records as JSON texts in the preference store, read leniently: undeclared
// members are skipped, absent ones and values of the wrong type keep their initial
// values, and an absent or empty text gives no record. A text that is damaged is
// kept aside under its key + ".damaged" before anything can overwrite it.

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/storage/Preferences.h"

namespace game::records {

// Where a damaged record's text is kept.
inline std::string DamagedKey(std::string_view key) { return std::string(key) + ".damaged"; }

// Keeps the stored text of `key` aside and logs why, once for each load.
inline void KeepDamaged(std::string_view key, std::string_view why) {
  engine::prefs::SetString(DamagedKey(key), engine::prefs::GetString(key));
  engine::prefs::Save();
  engine::log::Error(std::string("the saved \"") + std::string(key) + "\" is damaged (" + std::string(why) +
                     "); a copy is kept under \"" + DamagedKey(key) + "\"");
}

template <class R>
void Write(std::string_view key, const R& record) {
  engine::JsonContext context;
  engine::prefs::SetString(key, engine::field::WriteMembers(record, context).Dump());
  engine::prefs::Save();
}

// A text that does not parse, or whose shape is not the record's, counts as absent
// and is kept aside; a member of the wrong type takes its initial value.
template <class R>
std::optional<R> Read(std::string_view key, bool* damaged = nullptr) {
  std::string text = engine::prefs::GetString(key);
  if (text.empty()) return std::nullopt;
  std::string error;
  engine::Json json = engine::Json::Parse(text, &error);
  if (error.empty() && !json.IsObject()) error = "not an object";
  if (damaged) *damaged = !error.empty();
  if (!error.empty()) {
    KeepDamaged(key, error);
    return std::nullopt;
  }
  R record;
  engine::JsonContext context;
  engine::field::ReadMembers(record, json, context);
  if (context.errors.empty()) return record;
  if (damaged) *damaged = true;
  KeepDamaged(key, context.errors.front());
  return record;
}

}  // namespace game::records
