/*
 * Passes messages to the engine log and draws circles as line segments through one process-wide
 * sink, which is empty until SetLineSink fills it; setting an empty one stops the drawing.
 */
#include "orvane/core/DebugEditor.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Orvane {
namespace {
DebugEditor::LineSink& lineSink() {
  static DebugEditor::LineSink sink;
  return sink;
}
}  // namespace

void DebugEditor::Log(std::string_view message) { engine::log::Message(message); }
void DebugEditor::LogWarning(std::string_view message) { engine::log::Warning(message); }
void DebugEditor::LogError(std::string_view message) { engine::log::Error(message); }

void DebugEditor::SetLineSink(LineSink sink) { lineSink() = std::move(sink); }

void DebugEditor::DrawCircle(engine::Vec3 position, float radius, int segments, engine::Color color, float duration) {
  if (segments <= 0 || !lineSink()) return;
  const float step = 360.0f / static_cast<float>(segments) * engine::kDeg2Rad;
  auto point = [&](int i) {
    const float angle = static_cast<float>(i) * step;
    // Sine for x and cosine for y start at the top: 4 segments give (0, r), (r, 0), (0, -r), (-r,
    // 0), and the last line closes the circle.
    return position + engine::Vec3(std::sin(angle) * radius, std::cos(angle) * radius, 0);
  };
  for (int i = 1; i <= segments; ++i) lineSink()(point(i - 1), point(i), color, duration);
}

}  // namespace Orvane
