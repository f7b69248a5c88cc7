#pragma once
// The root of an interface tree: a screen overlay drawn over everything in its
// sorting order, or a plane in the world drawn in every camera's pass. The
// scaler sizes a screen canvas so that a layout made at 1920x1080 holds from
// 4:3 to 21:9 and from 720p to 4K.

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class RenderMode { ScreenOverlay, WorldSpace };

class Canvas final : public Component {
 public:
  RenderMode GetRenderMode() const { return renderMode_; }
  // Switching to an overlay keeps the world placement, and switching back restores it.
  void SetRenderMode(RenderMode mode);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Screen pixels per canvas unit (1 for a world canvas, whose node's scale places it).
  float ScaleFactor() const { return renderMode_ == RenderMode::ScreenOverlay ? scaleFactor_ : 1.0f; }
  RectTransform& Rect() const;
  // A canvas with no canvas above it; only root canvases are drawn and hit.
  bool IsRoot() const;

  // Sizes and places a screen canvas over a screen of that many pixels.
  void FitScreen(Vec2 screenPixels);
  Vec2 FittedScreen() const { return screen_; }
  // From a node of this canvas's tree to canvas units (the canvas node's own space).
  Mat4 CanvasFromNode(const Transform& node) const;
  // From canvas units to screen pixels (screen canvases).
  Mat4 ScreenFromCanvas() const;
  // A screen point in canvas units; false for a world canvas.
  bool ScreenToCanvas(Vec2 screenPoint, Vec2& canvasPoint) const;
  // A point in canvas units on the plane of a node of this canvas, in the node's own space.
  bool CanvasToLocal(const Transform& node, Vec2 canvasPoint, Vec2& local) const {
    return PlanePoint(CanvasFromNode(node), canvasPoint, local);
  }
  // The same through a node's canvas-from-node matrix; false when the node's plane is edge-on.
  static bool PlanePoint(const Mat4& canvasFromNode, Vec2 canvasPoint, Vec2& local);
  // The root canvas above a node (its own included), or null.
  static Canvas* RootOf(const Node& node);

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  struct Placement {
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100};
  };
  Placement CurrentPlacement() const;
  void Restore(const Placement& placement);

  RenderMode renderMode_ = RenderMode::ScreenOverlay;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Vec2 screen_{0};
  Placement worldPlacement_;
  bool hasWorldPlacement_ = false;

  ENGINE_CLASS(Canvas, Component, (), (), (renderMode_, sortingOrder_))
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// Match blends the width and height ratios; Expand keeps the whole reference area
// on screen (the canvas grows along the longer side). Balanced expands on screens
// wider than the reference, so 21:9 keeps the full reference height, and blends on
// narrower ones, so 4:3 text is not shrunk to the width alone.
enum class ScreenMatch { MatchWidthOrHeight, Expand, Balanced };

class CanvasScaler final : public Component {
 public:
  ScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  // 0 follows the width, 1 the height, in between a blend of the two (in log space).
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = mathf::Clamp01(match); }
  ScreenMatch GetScreenMatch() const { return screenMatch_; }
  void SetScreenMatch(ScreenMatch match) { screenMatch_ = match; }
  // Pixels per unit when scaling with the screen.
  float ScaleFor(Vec2 screenPixels) const;

 private:
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1920, 1080};
  ScreenMatch screenMatch_ = ScreenMatch::Balanced;
  float match_ = 0.5f;
  float constantScale_ = 1;

  ENGINE_CLASS(CanvasScaler, Component, (), (),
               (scaleMode_, referenceResolution_, screenMatch_, match_, constantScale_))
};

}  // namespace engine
