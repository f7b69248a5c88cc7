#pragma once
// Binders that show a variable on what an object draws: a colour variable as a
// graphic's or a renderer's colour, a float variable as an image's fill.

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "orvane/core/GameComponent.h"
#include "orvane/scriptable/VariableReference.h"

namespace Orvane::Scriptable {

// Target: anything with SetColor. A renderer's colour is its own, so renderers
// that share a material are not affected.
template <class Target>
class ColorBinder : public CacheGameComponent<Target> {
 public:
  void Refresh(engine::Color color) { this->component->SetColor(color); }

  engine::Ref<ColorVariable> colorVariable;

 protected:
  ColorBinder() = default;
  void Created() override {
    Base::Created();
    Refresh(colorVariable->Value());
    colorVariable->AddOnValueChanged(engine::Bind<&ColorBinder::Refresh>(this));
  }
  void Destroyed() override {
    if (colorVariable) colorVariable->RemoveOnValueChanged(engine::Bind<&ColorBinder::Refresh>(this));
  }

 private:
  using Base = CacheGameComponent<Target>;
  ENGINE_CLASS(ColorBinder, Base, (colorVariable), (), ())
};

class BindGraphicColor final : public ColorBinder<engine::Graphic> {
  ENGINE_CLASS_NOFIELDS(BindGraphicColor, ColorBinder<engine::Graphic>)
};
class BindRendererColor final : public ColorBinder<engine::MeshRenderer> {
  ENGINE_CLASS_NOFIELDS(BindRendererColor, ColorBinder<engine::MeshRenderer>)
};

// Fills the image by value / maximum; a maximum of 0 shows an empty image.
class BindFillingImage final : public CacheGameComponent<engine::Image> {
 public:
  // Reads the maximum anew; only a change of the variable calls it.
  void Refresh();

  engine::Ref<FloatVariable> floatVariable;
  FloatReference maxValue;

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void Changed(float) { Refresh(); }
  ENGINE_CLASS(BindFillingImage, CacheGameComponent<engine::Image>, (floatVariable, maxValue), (), ())
};

}  // namespace Orvane::Scriptable
