/*
 * Keeps one JSON object of settings for the whole process. Set replaces it entirely, and the typed
 * getters give the fallback when a key is absent or holds another type, with no conversion between
 * types.
 */
#include "engine/core/Settings.h"

namespace engine::settings {
namespace {
Json& current() {
  static Json s = Json::MakeObject();
  return s;
}
}  // namespace

void Set(Json s) { current() = std::move(s); }
const Json& All() { return current(); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* v = current().Find(key);
  return v && v->IsString() ? v->AsString() : std::string(fallback);
}

double GetNumber(std::string_view key, double fallback) {
  const Json* v = current().Find(key);
  return v && v->IsNumber() ? v->AsNumber() : fallback;
}

bool GetBool(std::string_view key, bool fallback) {
  const Json* v = current().Find(key);
  return v && v->IsBool() ? v->AsBool() : fallback;
}

Json Merge(const Json& base, const Json& overlay) {
  // A base that is no object counts as empty. Merging is one level deep: {"a": {"x": 1, "y": 2}}
  // overlaid with {"a": {"x": 3}} gives {"a": {"x": 3}}, without y.
  Json merged = base.IsObject() ? base : Json::MakeObject();
  for (const auto& [key, value] : overlay.Members()) merged.Set(key, value);
  return merged;
}

}  // namespace engine::settings
