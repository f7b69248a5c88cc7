#pragma once
// The game's settings: assets/settings.json with the keys of the host's --settings
// file laid over it (access code, service keys and tokens, URLs). Read-only at run time.

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine::settings {

// Replaces the settings (the host at start-up; tests).
void Set(Json settings);
const Json& All();
std::string GetString(std::string_view key, std::string_view fallback = {});
double GetNumber(std::string_view key, double fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
// The base object with every top-level key of `overlay` put over it.
Json Merge(const Json& base, const Json& overlay);

}  // namespace engine::settings
