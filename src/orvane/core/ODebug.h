#pragma once
// The framework's console wrapper: a message, with a coloured tag naming its theme.

#include <string>
#include <string_view>

namespace Orvane {

class ODebug {
 public:
  ODebug() = delete;

  static void Log(std::string_view message, std::string_view theme = {});
  static void LogWarning(std::string_view message, std::string_view theme = {});
  static void LogError(std::string_view message, std::string_view theme = {});
  // "<color=#f75369>[theme]</color> message"; the message alone for an empty theme.
  static std::string Tagged(std::string_view message, std::string_view theme);
};

}  // namespace Orvane
