#pragma once
// The interface as a whole: installing it, and the helpers that span its parts.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class CanvasSystem;
class Image;
class RectTransform;
class Transform;
class World;

namespace ui {
// Adds the interface to the world: canvases with their layout pass (the
// UpdateLayout system), the event system reading the world's input (right after
// the first frames of the early update), and drawing through the renderer when
// one is installed already.
CanvasSystem& Install(World& world);
// A screen point in a rectangle's own space; false when its canvas is no screen overlay.
bool ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, Vec2& local);

// A rectangle under `parent` hung from the point `anchor` (fractions of the parent) by its own
// point `pivot`, moved by `offset`.
RectTransform& Place(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset = {},
                     Vec2 pivot = Vec2(0.5f));
// A rectangle over the whole of its parent, `inset` in from each edge.
RectTransform& Stretch(const std::string& name, Transform& parent, float inset = 0);
// A flat colour over the rectangle.
Image& Fill(RectTransform& rect, const Color& color);
}  // namespace ui

}  // namespace engine
