/*
 * Starts and ends the link between an input field and its text variable.
 */
#include "orvane/scriptable/BindControls.h"

namespace Orvane::Scriptable {

void BindInputField::Created() {
  CacheGameComponent::Created();
  // Filling the field before adding the listener keeps this first text from being written back.
  component->SetText(stringVariable->Value());
  component->onValueChanged.AddListener(engine::Bind<&BindInputField::SetBoundVariable>(this));
}

void BindInputField::Destroyed() {
  if (engine::TextField* field = component.TryGet())
    field->onValueChanged.RemoveListener(engine::Bind<&BindInputField::SetBoundVariable>(this));
}

}  // namespace Orvane::Scriptable
