#pragma once
// The interface as a whole: installing it, and the helpers that span its parts.

#include "engine/core/Math.h"

namespace engine {

class CanvasSystem;
class RectTransform;
class World;

namespace ui {
// Adds the interface to the world: canvases with their layout pass (the
// UpdateLayout system), the event system reading the world's input (right after
// the first frames of the early update), and drawing through the renderer when
// one is installed already.
CanvasSystem& Install(World& world);
// A screen point in a rectangle's own space; false when its canvas is no screen overlay.
bool ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, Vec2& local);
}  // namespace ui

}  // namespace engine
