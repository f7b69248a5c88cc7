/*
 * Opens and closes the computer. A tap locks the player's input, switches to the computer's camera
 * and starts a routine that, after a delay, shows the screen behind a loading cover, fades the
 * cover out and moves the player to playerPos. LeavePC undoes the locks, camera and screen, and
 * readies the cover for the next opening. usingPC is held from the tap until then, so further taps
 * do nothing but the base class's handling.
 */
#include "game/computer/PC.h"

#include "game/ads/AdsManager.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/SceneParts.h"
#include "game/hud/UIManager.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
void GateInput(bool closed) {
  if (InputManager* input = InputManager::instance.TryGet()) input->DisableInput(closed);
}
}  // namespace

// The pages run their own first frames while the screen is briefly active.
void PC::OnStart() { engine::StartRoutine(*this, IE_Start()); }

engine::Routine PC::IE_Start() {
  co_await engine::WaitSeconds{kOpenDelay};
  canvas->SetActive(false);
  usingPC = false;
}

void PC::OnTapped() {
  Interactable::OnTapped();
  if (usingPC) return;
  usingPC = true;
  SetShown(text1, true);
  SetShown(text2, true);
  SceneReferences::Get().player->interacting = true;
  pcCam->SetActive(true);
  UIManager::Instance().HideOverlay(true);
  GateInput(true);
  PlayClick();
  engine::StartRoutine(*this, IE_MovePlayer());
}

engine::Routine PC::IE_MovePlayer() {
  co_await engine::WaitSeconds{kOpenDelay};
  canvas->SetActive(true);
  loading->GetNode().SetActive(true);
  canvasPC->SetRenderMode(engine::RenderMode::ScreenOverlay);
  co_await engine::NextFrame{};
  engine::Ref<engine::CanvasGroup> cover = loading;
  cover->SetInteractable(false);
  // The fade runs on its own, so the player is moved as it starts, not when it ends.
  loadingtween = Fade(*cover, 0, kLoadingFade).OnComplete([cover] {
    if (engine::CanvasGroup* group = cover.TryGet()) group->SetInteractable(true);
  });
  MovePlayer();
}

void PC::MovePlayer() const {
  Player& player = *SceneReferences::Get().player;
  player.GetTransform().SetPosition(playerPos->Position());
  if (auto* look = player.GetComponent<CameraController>()) {
    look->_targetPitch = kPitch;
    look->_targetYaw = kYaw;
  }
}

void PC::LeavePC() {
  loading->GetNode().SetActive(false);
  // An opening still waiting in IE_MovePlayer would otherwise switch the canvas back on after it
  // is closed here.
  engine::StopAllRoutines(*this);
  canvasPC->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetActive(false);
  SetShown(text1, false);
  SetShown(text2, false);
  // Finished before the alpha is reset below, as a running fade would go on lowering it.
  loadingtween.Complete();
  usingPC = false;
  // The next opening fades from the current alpha, so the cover must be opaque again by then.
  loading->SetAlpha(1);
  SceneReferences::Get().player->interacting = false;
  GateInput(false);
  pcCam->SetActive(false);
  UIManager::Instance().HideOverlay(false);
  PlayClick();
  AdsManager::ShowAdUnit({}, "FA_LeavePC");
}

void PC::ShowHint() {
  UIManager& hud = UIManager::Instance();
  hud.LoadSP(kIconPC);
  hud.ShowInteractHint(LocalizationStringManager::Get().pcString);
}

void PC::PlayClick() const {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->mouseClickSound, GetTransform().Position());
}

}  // namespace game
