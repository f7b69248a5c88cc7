#pragma once
// The language picker: a button for each language of the localisation; closing it
// starts the greeting in the first session.

#include "engine/async/Routine.h"
#include "engine/scene/World.h"

namespace game {

class LanguagePanel : public engine::Component {
 public:
  // A change waits for the localisation to be ready.
  bool loading = false;

  // Ignored while a change is under way.
  void SetLanguage(int index);
  void Close();

 private:
  engine::Routine IE_SetLanguage(int index);

  ENGINE_CLASS(LanguagePanel, engine::Component, (loading, SetLanguage, Close), (), ())
};

}  // namespace game
