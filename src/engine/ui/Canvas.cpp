/*
 * Places canvases and converts points between screen, canvas and node space. FitScreen asks the
 * scaler on the same node for the pixels per unit and stores them with the screen size; the screen
 * conversions work from these two values, so they follow the latest fit. Enabled canvases register
 * with the CanvasSystem, if there is one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

RectTransform& Canvas::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) throw InvalidOperationError("a canvas needs a node made with a RectTransform");
  return *rect;
}

bool Canvas::IsRoot() const {
  for (Node* n = GetNode().Parent(); n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) return false;
  return true;
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  if (mode == RenderMode::ScreenOverlay) {
    worldPlacement_ = CurrentPlacement();
    hasWorldPlacement_ = true;
    // No real screen has size zero, so the next FitScreen cannot take its early return and
    // overwrites the world placement, which was saved just before.
    screen_ = Vec2(0);
  } else if (hasWorldPlacement_) {
    Restore(worldPlacement_);
  }
  renderMode_ = mode;
}

Canvas::Placement Canvas::CurrentPlacement() const {
  RectTransform& r = Rect();
  return {r.LocalPosition(), r.LocalRotation(), r.LocalScale(), r.AnchorMin(), r.AnchorMax(), r.Pivot(), r.SizeDelta()};
}

void Canvas::Restore(const Placement& p) {
  RectTransform& r = Rect();
  r.SetAnchorMin(p.anchorMin);
  r.SetAnchorMax(p.anchorMax);
  r.SetPivot(p.pivot);
  r.SetSizeDelta(p.sizeDelta);
  r.SetLocalRotation(p.localRotation);
  r.SetLocalScale(p.localScale);
  // Written last, so that it stands whatever the anchor, pivot and size setters did to the
  // position.
  r.SetLocalPosition(p.localPosition);
}

void Canvas::FitScreen(Vec2 screenPixels) {
  auto* scaler = GetComponent<CanvasScaler>();
  float scale = scaler && scaler->IsActiveAndEnabled() ? scaler->ScaleFor(screenPixels) : 1.0f;
  if (screenPixels == screen_ && scale == scaleFactor_) return;
  screen_ = screenPixels;
  scaleFactor_ = scale;
  RectTransform& r = Rect();
  r.SetAnchorMin(Vec2(0));
  r.SetAnchorMax(Vec2(0));
  r.SetPivot(Vec2(0.5f));
  // On a 3840x2160 screen at scale 2 the canvas is 1920x1080 units, scaled by 2 and centred at
  // pixel (1920, 1080).
  r.SetSizeDelta(screenPixels / scale);
  r.SetLocalRotation(QuatIdentity());
  r.SetLocalScale(Vec3(scale, scale, scale));
  r.SetAnchoredPosition3D({screenPixels * 0.5f, 0});
}

Mat4 Canvas::CanvasFromNode(const Transform& node) const {
  return glm::inverse(GetTransform().LocalToWorld()) * node.LocalToWorld();
}

Mat4 Canvas::ScreenFromCanvas() const {
  return Compose({screen_ * 0.5f, 0}, QuatIdentity(), Vec3(scaleFactor_, scaleFactor_, 1));
}

bool Canvas::ScreenToCanvas(Vec2 screenPoint, Vec2& canvasPoint) const {
  if (renderMode_ != RenderMode::ScreenOverlay || scaleFactor_ <= 0) return false;
  // Canvas units start at the screen's centre: at 3840x2160 and scale 2, pixel (3840, 2160)
  // becomes (960, 540).
  canvasPoint = (screenPoint - screen_ * 0.5f) / scaleFactor_;
  return true;
}

bool Canvas::PlanePoint(const Mat4& canvasFromNode, Vec2 canvasPoint, Vec2& local) {
  const Mat4& m = canvasFromNode;
  // Solve m * (x, y, 0, 1) = point in the plane of the canvas.
  Mat3 a(Vec3(m[0].x, m[0].y, 0), Vec3(m[1].x, m[1].y, 0), Vec3(0, 0, 1));
  // Depth is left out, so the determinant is the node's area as seen on the canvas; near zero it
  // has no inverse.
  if (std::abs(glm::determinant(a)) < 1e-9f) return false;
  local = Vec2(glm::inverse(a) * Vec3(canvasPoint - Vec2(m[3]), 0));
  return true;
}

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  // Walks on to the top, so the highest active canvas wins over nested ones.
  for (const Node* n = &node; n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
  return root;
}

void Canvas::Enabled() {
  if (CanvasSystem* system = CanvasSystem::Find()) system->AddCanvas(*this);
}

void Canvas::Disabled() {
  if (CanvasSystem* system = CanvasSystem::Find()) system->RemoveCanvas(*this);
}

float CanvasScaler::ScaleFor(Vec2 screenPixels) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0)
    return 1.0f;
  float byWidth = std::log2(screenPixels.x / referenceResolution_.x);
  float byHeight = std::log2(screenPixels.y / referenceResolution_.y);
  if (screenMatch_ == ScreenMatch::Expand) return std::exp2(std::min(byWidth, byHeight));
  float blend = mathf::LerpUnclamped(byWidth, byHeight, match_);
  // With a match of 0.5 and a 1920x1080 reference, 2560x1080 blends to about 1.15 but is held at
  // the height's 1.0, while 1440x1080 gives about 0.87, where the width alone would give 0.75.
  if (screenMatch_ == ScreenMatch::Balanced) return std::exp2(std::min(blend, byHeight));
  return std::exp2(blend);
}

}  // namespace engine
