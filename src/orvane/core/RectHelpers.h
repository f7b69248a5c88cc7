#pragma once
// Helpers on interface rectangles: stretching one over its parent, setting or
// adding to single components of its layout values, the size delta for a wanted
// size, a layout pass on demand and a rectangle's point in a camera's view.

#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
class ContentSizeFitter;
}  // namespace engine

namespace Orvane::C {

// Makes `source` the last child of `parent`, keeping its world placement, then fills it.
void FillWithParent(engine::RectTransform& source, engine::RectTransform& parent);
// The same with a plain parent; the flag chooses whether the world placement stays.
void FillWithParent(engine::RectTransform& source, engine::Transform& parent, bool worldPositionStatys = true);
// Covers the parent's rectangle exactly: no offsets, centred pivot, no rotation in
// the world, unit scale. The parent is not touched.
void Fill(engine::RectTransform& source);

// Each reads one layout value of the rectangle once and writes it back once.
void SetAnchoredPositionX(engine::RectTransform& rect, float x);
void SetAnchoredPositionY(engine::RectTransform& rect, float y);
// The z of the 3D anchored position; x and y stay.
void SetAnchoredPositionZ(engine::RectTransform& rect, float z);
void SetRelativeAnchoredPositionX(engine::RectTransform& rect, float x);
void SetRelativeAnchoredPositionY(engine::RectTransform& rect, float y);
void SetRelativeAnchoredPositionZ(engine::RectTransform& rect, float z);
void SetOffsetMaxX(engine::RectTransform& rect, float x);
void SetOffsetMaxY(engine::RectTransform& rect, float y);
void SetRelativeOffsetMaxX(engine::RectTransform& rect, float x);
void SetRelativeOffsetMaxY(engine::RectTransform& rect, float y);
void SetOffsetMinX(engine::RectTransform& rect, float x);
void SetOffsetMinY(engine::RectTransform& rect, float y);
void SetRelativeOffsetMinX(engine::RectTransform& rect, float x);
// Adds to the y of the offset minimum (the name has Set twice).
void SetSetRelativeOffsetMinY(engine::RectTransform& rect, float y);
void SetSizeDeltaX(engine::RectTransform& rect, float x);
void SetSizeDeltaY(engine::RectTransform& rect, float y);
void SetRelativeSizeDeltaX(engine::RectTransform& rect, float x);
void SetRelativeSizeDeltaY(engine::RectTransform& rect, float y);

// The size delta that gives the rectangle the wanted size under its anchors;
// nothing is written. Without a rectangle as parent they fail with NullReferenceError.
float GetSizeDeltaX(const engine::RectTransform& rect, float sizeX);
float GetSizeDeltaY(const engine::RectTransform& rect, float sizeY);
engine::Vec2 GetSizeDelta(const engine::RectTransform& rect, const engine::Vec2& size);
void GetSizeDelta(const engine::RectTransform& rect, const engine::Vec2& size, engine::Vec2& sizeDelta);

// The fitter's horizontal fit, then its vertical one, then a layout of its rectangle at once.
void ManualUpdate(engine::ContentSizeFitter& fitter);

// The rectangle's world position taken as a point of the camera's view (the main
// camera when none is given), mapped into the world and back; (0, 0) without a camera.
engine::Vec2 ToWorldPosition(const engine::RectTransform& rect, const engine::Camera* camera = nullptr);

}  // namespace Orvane::C
