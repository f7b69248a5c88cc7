/*
 * Leads a first session through its opening steps; in a later session it only brings up the HUD
 * after the start delay. The intended order is Welcome, GreetingDone, then SetNameDone, which is
 * reached through events and not by a direct call. SetNameDone sets step to 1, and from there
 * Frame times the looking and walking and finally starts the objectives.
 */
#include "game/tutorials/ControlsTutorial.h"

#include "game/analytics/TrackerManager.h"
#include "game/hud/InfoBar.h"
#include "game/hud/UIManager.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.TryGet()) n->SetActive(shown);
}

bool FirstSession() { return SceneReferences::Get().saveManager->isFirstSession; }
}  // namespace

void ControlsTutorial::FirstFrame() { engine::StartRoutine(*this, IE_Start()); }

engine::Routine ControlsTutorial::IE_Start() {
  co_await engine::WaitSeconds{kStartDelay};
  if (!FirstSession()) {
    ShowHud(true);
    co_return;
  }
  Show(pn_Language, true);
  ShowHud(false);
}

void ControlsTutorial::ShowHud(bool shown) const {
  UIManager* hud = SceneReferences::Get().uiManager.TryGet();
  if (!hud) return;
  hud->HideOverlay(!shown);
  if (InfoBar* bar = hud->infoBar.TryGet()) bar->GetNode().SetActive(shown);
}

void ControlsTutorial::Completed() {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayAtPlayer(audio->notiSoundComplete);
}

void ControlsTutorial::Welcome() {
  // The id check makes the greeting a one-time step, so a repeated call neither shows nor tracks
  // it again.
  if (!FirstSession() || id != 0) return;
  id = 1;
  Show(greeting, true);
  if (TrackerManager* tracker = TrackerManager::instance.TryGet()) tracker->TrackTutorial("Tutorial #0", 0);
  Completed();
}

ChangeStoreName* ControlsTutorial::NameDialog() const {
  engine::Node* node = changeStoreName.TryGet();
  return node ? node->GetComponent<ChangeStoreName>() : nullptr;
}

// A player who closes the name dialog keeps the default name, which stays free to change later,
// and the introduction goes on as if a name had been given.
void ControlsTutorial::GreetingDone() {
  Show(greeting, false);
  Show(changeStoreName, true);
  // Naming the store and closing the dialog both lead to the same handler.
  SceneReferences::Get().storeDatabase->onStoreNameChanged.Add(engine::Bind<&ControlsTutorial::SetNameDone>(this));
  if (ChangeStoreName* dialog = NameDialog()) dialog->dismissed.Add(engine::Bind<&ControlsTutorial::SetNameDone>(this));
  Completed();
  ShowHud(true);
}

void ControlsTutorial::SetNameDone() {
  Show(lookTut, true);
  // Whichever event came first, both handlers go; otherwise a later renaming would show the look
  // tip again and set step back to 1.
  SceneReferences::Get().storeDatabase->onStoreNameChanged.Remove(engine::Bind<&ControlsTutorial::SetNameDone>(this));
  if (ChangeStoreName* dialog = NameDialog())
    dialog->dismissed.Remove(engine::Bind<&ControlsTutorial::SetNameDone>(this));
  Completed();
  step = 1;
}

// The times add up while the input is held; letting go does not reset them.
void ControlsTutorial::Frame() {
  if (step != 1 && step != 2) return;
  auto* input = GetWorld().FindFirst<InputManager>();
  if (!input) return;
  float dt = GetWorld().GetTime().deltaTime;
  if (step == 1) {
    // Input no longer than 0.1 adds no time, so a slight drift of the stick doesn't count as
    // looking.
    if (glm::length(input->look) > kHeldInput) lookTime += dt;
    if (lookTime <= kStepSeconds) return;
    step = 2;
    Show(moveTut, true);
    Show(lookTut, false);
    Completed();
    return;
  }
  if (glm::length(input->move) > kHeldInput) moveTime += dt;
  if (moveTime <= kStepSeconds) return;
  // Moving on to 3 stops Frame at its first test, so the objectives are started once.
  step = 3;
  Show(moveTut, false);
  if (ObjectiveManager* objectives = SceneReferences::Get().objectiveManager.TryGet()) objectives->Init();
  Show(tutorialForce, true);
  Show(tutorialBorder, true);
  // Nothing in this class turns the input back on.
  input->disableInput = true;
}

}  // namespace game
