#include "orvane/scriptable/BindColor.h"

namespace Orvane::Scriptable {

void BindFillingImage::Created() {
  CacheGameComponent::Created();
  component->SetType(engine::ImageType::Filled);
  Refresh();
  floatVariable->AddOnValueChanged(engine::Bind<&BindFillingImage::Changed>(this));
}

void BindFillingImage::Destroyed() {
  if (floatVariable) floatVariable->RemoveOnValueChanged(engine::Bind<&BindFillingImage::Changed>(this));
}

void BindFillingImage::Refresh() {
  float max = maxValue.Value();
  component->SetFillAmount(max == 0 ? 0 : floatVariable->Value() / max);
}

}  // namespace Orvane::Scriptable
