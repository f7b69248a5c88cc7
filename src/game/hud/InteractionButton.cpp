/*
 * Shows a localised label, raises an event when pressed and can open a tip that locks the player's
 * input. The tip opens from a routine after a short delay and is closed by a press, by
 * StopTutorial or by the button's destruction. The input state found at opening is kept in
 * previousInputState and put back by CloseTip, so the two must stay paired.
 */
#include "game/hud/InteractionButton.h"

#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/InteractionTutorial.h"

namespace game {
namespace {
constexpr float kTipDelay = 0.3f;
}

void InteractionButton::InitButton(const engine::LocalizedString& label) {
  // Unsubscribes before the string is replaced, so that a second call doesn't leave the handler
  // bound twice.
  textString.changed.Remove(engine::Bind<&InteractionButton::UpdateText>(this));
  textString = label;
  UpdateText(textString.Text());
  textString.changed.Add(engine::Bind<&InteractionButton::UpdateText>(this));
}

void InteractionButton::UpdateText(const std::string& label) {
  if (engine::Text* shown = text.TryGet()) shown->SetText(label);
}

void InteractionButton::OnPressed() {
  onPressed.Invoke();
  if (tutorialOn) StopTutorial();
}

void InteractionButton::OpenTutorial(std::string key) {
  functionKey = std::move(key);
  engine::StartRoutine(*this, IE_ShowTutorial());
}

engine::Routine InteractionButton::IE_ShowTutorial() {
  co_await engine::WaitSeconds{kTipDelay};
  tutorialOn = true;
  if (engine::Node* tip = tutorial.TryGet()) tip->SetActive(true);
  if (InteractionTutorial* panel = UIManager::Instance().interactionTutorialPanel.TryGet()) {
    panel->button = this;
    panel->GetNode().SetActive(true);
  }
  InputManager& input = *InputManager::instance;
  // Must be read before the lock below; input that was already disabled then stays disabled after
  // the tip closes.
  previousInputState = input.disableInput;
  input.DisableInput(true);
  // Recorded on opening, so a tip counts as seen even if the button is destroyed before a press.
  MarkTipSeen();
}

void InteractionButton::StopTutorial() {
  // Cleared first, so that Destroyed doesn't close the tip again and restore an outdated input
  // state.
  tutorialOn = false;
  if (engine::Node* tip = tutorial.TryGet()) tip->SetActive(false);
  CloseTip();
  MarkTipSeen();
}

void InteractionButton::CloseTip() {
  if (InputManager* input = InputManager::instance.TryGet()) input->DisableInput(previousInputState);
  if (UIManager* hud = UIManager::TryInstance())
    if (InteractionTutorial* panel = hud->interactionTutorialPanel.TryGet()) panel->GetNode().SetActive(false);
}

void InteractionButton::MarkTipSeen() const {
  SceneReferences* refs = SceneReferences::TryGet();
  SaveManager* save = refs ? refs->saveManager.TryGet() : nullptr;
  if (!save) return;
  // Two keys have a flag in the save; a tip with another key records nothing.
  bool* flag = functionKey == "Place"       ? &save->tutorialSaveData.place
               : functionKey == "Set Price" ? &save->tutorialSaveData.setPrice
                                            : nullptr;
  // StopTutorial marks the tip a second time, and this return spares another save.
  if (!flag || *flag) return;
  *flag = true;
  save->SaveTutorialData();
}

void InteractionButton::Disabled() { textString.changed.Remove(engine::Bind<&InteractionButton::UpdateText>(this)); }

void InteractionButton::Destroyed() {
  // Without this, a button removed under an open tip would leave the input locked and the panel
  // showing.
  if (tutorialOn) CloseTip();
}

}  // namespace game
