#pragma once
// One contextual action button of the HUD, with a localised label and a one-time
// tip. Made and removed only through UIManager::RegisterInteraction and UnregisterInteraction.

#include "engine/async/Routine.h"
#include "engine/locale/LocalizedString.h"
#include "engine/ui/Text.h"

namespace game {

class InteractionButton : public engine::Component {
 public:
  engine::Event<> onPressed;
  engine::Ref<engine::Text> text;
  // The button's tip.
  engine::Ref<engine::Node> tutorial;
  bool previousInputState = false;
  bool tutorialOn = false;
  // The tip's key.
  std::string functionKey;
  engine::LocalizedString textString;

  // Shows the label in the current language and follows its changes.
  void InitButton(const engine::LocalizedString& label);
  // Bound to the button: raises onPressed, then closes an open tip.
  void OnPressed();
  void OpenTutorial(std::string key);
  void StopTutorial();

 protected:
  void Disabled() override;
  void Destroyed() override;

 private:
  void UpdateText(const std::string& label);
  engine::Routine IE_ShowTutorial();
  // Sets and saves the tutorial record's flag of the tip's key when it is not set yet.
  void MarkTipSeen() const;
  void CloseTip();

  ENGINE_CLASS(InteractionButton, engine::Component,
               (text, tutorial, previousInputState, tutorialOn, functionKey, textString, OnPressed, StopTutorial), (),
               ())
};

}  // namespace game
