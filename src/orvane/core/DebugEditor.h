#pragma once
// Console and debug-drawing helpers. Debug lines show only in an editor's views;
// whoever has such a view sets the line sink, and without one they go nowhere.

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace Orvane {

class DebugEditor {
 public:
  DebugEditor() = delete;
  using LineSink = std::function<void(engine::Vec3 from, engine::Vec3 to, engine::Color color, float duration)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // Does nothing.
  static void Toast(std::string_view message, float duration = 1) {}
  // A circle parallel to the X-Y plane through `position`, starting straight up
  // and going clockwise, as `segments` lines; none for 0 or fewer segments.
  static void DrawCircle(engine::Vec3 position, float radius, int segments, engine::Color color, float duration = 0);
  static void SetLineSink(LineSink sink);
};

}  // namespace Orvane
