#pragma once
// The base of everything an interface draws: a colour, whether taps hit it, and
// the triangles it builds in its rectangle's space each time it is drawn.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/UiBatch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Texture;

// The triangles of one graphic and what to draw them with.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint16_t> indices;
  const Texture* texture = nullptr;
  // Glyphs of the signed-distance atlas, drawn with these settings.
  bool text = false;
  float softness = 0;
  float outlineWidth = 0;
  Color outlineColor;

  void Clear();
  uint16_t Vertex(Vec2 position, Vec2 uv, const Color& color);
  void Triangle(uint16_t a, uint16_t b, uint16_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Corners in the order lower left, upper left, upper right, lower right.
  void Quad(const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs, const Color& color);
  void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color);
};

// The first enabled component of the kind on the node; null when none.
template <class T>
T* LiveComponent(const Node& node);

class Graphic : public Component, public LayoutInput {
 public:
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // A colour multiplied over the graphic's own: controls show their states with it.
  Color Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  // Whether a tap on the graphic hits it (and so stops at the interface).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  RectTransform& Rect() const;

  // Builds the triangles in the rectangle's space.
  virtual void Populate(UiMesh& mesh) = 0;
  LayoutSizes GetLayoutSizes(int axis) const override { return {}; }

 protected:
  // Asks for a new layout: what the graphic shows may change its preferred size.
  void SetLayoutDirty();
  Color DrawColor() const { return color_ * tint_; }
  void Enabled() override { SetLayoutDirty(); }
  void Disabled() override { SetLayoutDirty(); }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;

  ENGINE_CLASS(Graphic, Component, (), (), (color_, raycastTarget_))
};

template <class T>
T* LiveComponent(const Node& node) {
  for (const auto& component : node.Components())
    if (auto* t = dynamic_cast<T*>(component.get()); t && component->IsActiveAndEnabled()) return t;
  return nullptr;
}

}  // namespace engine
