/*
 * Switches the store open or closed on a tap or on Q: both end in ToggleStore, which flips the
 * flag, toggles customer spawning, turns the sign and counts toward the next ad.
 */
#include "game/props/StoreBoard.h"

#include "engine/async/Tween.h"
#include "game/ads/AdsManager.h"
#include "game/customers/GameManager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
// The sign reads "open" turned this way on its mount, and "closed" the other.
constexpr engine::Vec3 kOpenRotation{0, 270, 0};
constexpr engine::Vec3 kClosedRotation{0, 90, 0};
constexpr float kTurnSeconds = 0.5f;
}  // namespace

void StoreBoard::OnTapped() {
  Interactable::OnTapped();
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->dingSound, GetTransform().Position());
  ToggleStore();
}

void StoreBoard::OnUpdate() {
  Interactable::OnUpdate();
  const engine::Input& input = engine::input::Get();
  if (input.HasKeyboard() && input.GetKeyDown(engine::Key::Q)) ToggleStore();
}

void StoreBoard::ToggleStore() {
  isStoreOpen = !isStoreOpen;
  // Toggled rather than set, so it follows isStoreOpen as long as both start in step.
  if (GameManager* customers = SceneReferences::Get().gameManager.TryGet()) customers->ToggleAutoSpawn();
  engine::tween::LocalRotate(GetTransform(), isStoreOpen ? kOpenRotation : kClosedRotation, kTurnSeconds);
  // With an interval of 3, the third toggle asks for an ad and the count starts again.
  if (++count < RemoteConfigControl::OpenCloseStoreInterInterval()) return;
  count = 0;
  AdsManager::ShowAdUnit({}, "FA_OpenCloseStore");
}

}  // namespace game
