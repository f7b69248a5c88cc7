#pragma once
// A selection outline around the mesh renderers of its node and its children,
// shown while the component is enabled and drawn over whatever stands in front.

#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

class Outline : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // In pixels of the view it is drawn in.
  float Width() const { return width_; }
  void SetWidth(float pixels) { width_ = pixels; }

  ENGINE_RENDER_REGISTERED
  Color color_ = Color::Hex(0xFFFFFF);
  float width_ = 3.0f;
  ENGINE_CLASS(Outline, Component, (), (), (color_, width_))
};

}  // namespace engine
