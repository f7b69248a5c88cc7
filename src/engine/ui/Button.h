#pragma once
// A button: a tap on it (a press and release on it with no drag between) clicks it.

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  AuthoredEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Clicks as a tap would: only an active button that can be used clicks.
  void Press();

  ENGINE_CLASS(Button, Selectable, (onClick, Press), (), ())
};

}  // namespace engine
