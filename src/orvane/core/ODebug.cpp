#include "orvane/core/ODebug.h"

#include "engine/core/Log.h"

namespace Orvane {

std::string ODebug::Tagged(std::string_view message, std::string_view theme) {
  if (theme.empty()) return std::string(message);
  std::string text = "<color=#f75369>[";
  text.append(theme).append("]</color> ").append(message);
  return text;
}

void ODebug::Log(std::string_view message, std::string_view theme) { engine::log::Message(Tagged(message, theme)); }

void ODebug::LogWarning(std::string_view message, std::string_view theme) {
  engine::log::Warning(Tagged(message, theme));
}

void ODebug::LogError(std::string_view message, std::string_view theme) { engine::log::Error(Tagged(message, theme)); }

}  // namespace Orvane
