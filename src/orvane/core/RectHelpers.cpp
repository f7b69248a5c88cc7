/*
 * Changes and measures interface rectangles. The single-component setters all go through one
 * template, WriteAxis, which is given a getter, a setter, an axis and whether to add or replace.
 * The size functions derive a size delta from the parent's size and the anchors without writing to
 * the rectangle, and ToWorldPosition sends a point through a camera and back.
 */
#include "orvane/core/RectHelpers.h"

#include "engine/render/Camera.h"
#include "engine/ui/LayoutElement.h"

namespace Orvane::C {
namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// One component of a layout value, set or added to, read once and written once.
template <auto Get, auto Set, int Axis, bool Relative>
void WriteAxis(RectTransform& rect, float value) {
  // The whole value is read and written so that the other components stay. With (3, 5), axis 1 and
  // value 2, replacing gives (3, 2) and adding gives (3, 7).
  auto v = (rect.*Get)();
  v[Axis] = Relative ? v[Axis] + value : value;
  (rect.*Set)(v);
}

// Constants for the member pointers, so that each setter below can name its getter and setter as
// template arguments.
constexpr auto kAnchored = &RectTransform::AnchoredPosition;
constexpr auto kSetAnchored = &RectTransform::SetAnchoredPosition;
constexpr auto kAnchored3D = &RectTransform::AnchoredPosition3D;
constexpr auto kSetAnchored3D = &RectTransform::SetAnchoredPosition3D;
constexpr auto kOffsetMax = &RectTransform::OffsetMax;
constexpr auto kSetOffsetMax = &RectTransform::SetOffsetMax;
constexpr auto kOffsetMin = &RectTransform::OffsetMin;
constexpr auto kSetOffsetMin = &RectTransform::SetOffsetMin;
constexpr auto kSizeDelta = &RectTransform::SizeDelta;
constexpr auto kSetSizeDelta = &RectTransform::SetSizeDelta;

const RectTransform& ParentRect(const RectTransform& rect) {
  // Null both for a rectangle without a parent and for one whose parent is a plain transform.
  const RectTransform* parent = rect.ParentRect();
  if (!parent) throw engine::NullReferenceError("The rectangle's parent is no RectTransform.");
  return *parent;
}

// The point in the world at that point of the view, `viewport.z` in front of the camera.
Vec3 ViewportToWorldPoint(const engine::Camera& camera, Vec3 viewport) {
  const engine::Ray ray = camera.ViewportPointToRay(Vec2(viewport));
  const engine::Transform& eye = camera.GetTransform();
  // The depth is measured along the camera's forward axis, not along the ray, so the distance is
  // divided by the ray's share in that axis. With z 10, a ray starting 0.3 ahead and a share of
  // 0.8, it is (10 - 0.3) / 0.8 = 12.125.
  const float along = glm::dot(ray.direction, eye.Forward());
  const float start = glm::dot(ray.origin - eye.Position(), eye.Forward());
  return ray.GetPoint((viewport.z - start) / along);
}

}  // namespace

void FillWithParent(RectTransform& source, RectTransform& parent) { FillWithParent(source, parent, true); }

void FillWithParent(RectTransform& source, engine::Transform& parent, bool worldPositionStatys) {
  // Keeping the world placement may change the local values, but Fill then overwrites position,
  // rotation and scale, so it must come second.
  source.SetParent(&parent, worldPositionStatys);
  Fill(source);
}

void Fill(RectTransform& source) {
  source.SetLocalPosition(Vec3(0));
  // Anchors at 0 and 1 span the whole parent, so zero offsets leave no margin on any side.
  source.SetAnchorMin(Vec2(0));
  source.SetAnchorMax(Vec2(1));
  source.SetOffsetMin(Vec2(0));
  source.SetOffsetMax(Vec2(0));
  source.SetPivot(Vec2(0.5f));
  source.SetRotation(engine::QuatIdentity());
  source.SetLocalScale(Vec3(1));
}

void SetAnchoredPositionX(RectTransform& r, float x) { WriteAxis<kAnchored, kSetAnchored, 0, false>(r, x); }
void SetAnchoredPositionY(RectTransform& r, float y) { WriteAxis<kAnchored, kSetAnchored, 1, false>(r, y); }
// The z setters need the 3D pair, since the plain anchored position has only axes 0 and 1.
void SetAnchoredPositionZ(RectTransform& r, float z) { WriteAxis<kAnchored3D, kSetAnchored3D, 2, false>(r, z); }
void SetRelativeAnchoredPositionX(RectTransform& r, float x) { WriteAxis<kAnchored, kSetAnchored, 0, true>(r, x); }
void SetRelativeAnchoredPositionY(RectTransform& r, float y) { WriteAxis<kAnchored, kSetAnchored, 1, true>(r, y); }
void SetRelativeAnchoredPositionZ(RectTransform& r, float z) { WriteAxis<kAnchored3D, kSetAnchored3D, 2, true>(r, z); }
void SetOffsetMaxX(RectTransform& r, float x) { WriteAxis<kOffsetMax, kSetOffsetMax, 0, false>(r, x); }
void SetOffsetMaxY(RectTransform& r, float y) { WriteAxis<kOffsetMax, kSetOffsetMax, 1, false>(r, y); }
void SetRelativeOffsetMaxX(RectTransform& r, float x) { WriteAxis<kOffsetMax, kSetOffsetMax, 0, true>(r, x); }
void SetRelativeOffsetMaxY(RectTransform& r, float y) { WriteAxis<kOffsetMax, kSetOffsetMax, 1, true>(r, y); }
void SetOffsetMinX(RectTransform& r, float x) { WriteAxis<kOffsetMin, kSetOffsetMin, 0, false>(r, x); }
void SetOffsetMinY(RectTransform& r, float y) { WriteAxis<kOffsetMin, kSetOffsetMin, 1, false>(r, y); }
void SetRelativeOffsetMinX(RectTransform& r, float x) { WriteAxis<kOffsetMin, kSetOffsetMin, 0, true>(r, x); }
void SetSetRelativeOffsetMinY(RectTransform& r, float y) { WriteAxis<kOffsetMin, kSetOffsetMin, 1, true>(r, y); }
void SetSizeDeltaX(RectTransform& r, float x) { WriteAxis<kSizeDelta, kSetSizeDelta, 0, false>(r, x); }
void SetSizeDeltaY(RectTransform& r, float y) { WriteAxis<kSizeDelta, kSetSizeDelta, 1, false>(r, y); }
void SetRelativeSizeDeltaX(RectTransform& r, float x) { WriteAxis<kSizeDelta, kSetSizeDelta, 0, true>(r, x); }
void SetRelativeSizeDeltaY(RectTransform& r, float y) { WriteAxis<kSizeDelta, kSetSizeDelta, 1, true>(r, y); }

// The axes are computed independently, so the 0 for the other one does not affect the result.
float GetSizeDeltaX(const RectTransform& rect, float sizeX) { return GetSizeDelta(rect, {sizeX, 0}).x; }

float GetSizeDeltaY(const RectTransform& rect, float sizeY) { return GetSizeDelta(rect, {0, sizeY}).y; }

Vec2 GetSizeDelta(const RectTransform& rect, const Vec2& size) {
  const Vec2 parentSize = ParentRect(rect).Size();
  // The anchors already give the rectangle a share of the parent's size, and the delta is what is
  // missing or too much. With a parent of 800 x 600, anchors (0, 0) to (1, 0.5) and a wanted 300 x
  // 200, the share is 800 x 300 and the delta (-500, -100). With equal anchors the delta is the
  // size itself.
  return size - parentSize * (rect.AnchorMax() - rect.AnchorMin());
}

void GetSizeDelta(const RectTransform& rect, const Vec2& size, Vec2& sizeDelta) {
  // The result is complete before it is assigned, so size and sizeDelta may be the same variable.
  sizeDelta = GetSizeDelta(rect, size);
}

void ManualUpdate(engine::ContentSizeFitter& fitter) { fitter.ManualUpdate(); }

Vec2 ToWorldPosition(const RectTransform& rect, const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::Main();
  // A caller can't tell this from a real result of (0, 0).
  if (!camera) return Vec2(0);
  // The position's x and y serve as view coordinates and its z as the depth in front of the
  // camera; the depth is dropped from the result.
  const Vec3 world = ViewportToWorldPoint(*camera, rect.Position());
  return Vec2(camera->WorldToViewportPoint(world));
}

}  // namespace Orvane::C
