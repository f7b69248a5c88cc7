/*
 * Runs the store's rename dialog, which holds the player's input back while it is enabled. Opening
 * it fills in the shown name and picks the plain or the rewarded confirm button, depending on
 * whether the store was renamed before. The name is written only in Close; Dismiss leaves it alone
 * and raises its event.
 */
#include "game/shopname/ChangeStoreName.h"

#include "engine/locale/Localization.h"
#include "game/ads/AdsManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/hud/UIMotion.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }

void GateInput(bool closed) {
  if (InputManager* input = InputManager::instance.TryGet()) input->DisableInput(closed);
}
}  // namespace

std::string ShownStoreName() {
  const StoreDatabase& store = Store();
  // Translated only while the name is untouched; a player who types the default name in keeps it
  // as typed.
  if (!store.storeNameChanged && store.storeName == SaveManager::kDefaultStoreName)
    return engine::localization::Get("Literals", SaveManager::kDefaultStoreName);
  return store.storeName;
}

void ChangeStoreName::Enabled() {
  GateInput(true);
  bool renamed = Store().storeNameChanged;
  storeNameInput->SetTextWithoutNotify(ShownStoreName());
  SetShown(confirmNormal, !renamed);
  SetShown(confirmRW, renamed);
}

void ChangeStoreName::Disabled() { GateInput(false); }

bool ChangeStoreName::HasName() const {
  if (!storeNameInput->GetText().empty()) return true;
  Notification::Show(LocalizationStringManager::Get().storeNameEmpty, Notification::kRefusal);
  return false;
}

void ChangeStoreName::Confirm(bool isRw) {
  if (isRw) return AdsManager::ShowRewardVideo(engine::Bind<&ChangeStoreName::ConfirmFree>(this), "RW_ChangeStoreName");
  if (HasName()) Close();
}

void ChangeStoreName::ChangeName() {
  if (!HasName()) return;
  if (Store().storeNameChanged) return Close();
  // On a first rename the tutorial comes up and nothing is written yet.
  SetShown(tutorial, true);
}

void ChangeStoreName::Close() {
  SetShown(tutorial, false);
  // Written without a test for empty text, so Confirm and ChangeName call HasName beforehand.
  Store().UpdateStoreName(storeNameInput->GetText(), true);
  FadeOut();
}

void ChangeStoreName::Dismiss() {
  SetShown(tutorial, false);
  FadeOut();
  dismissed.Invoke();
}

void ChangeStoreName::FadeOut() {
  if (auto* fade = GetComponent<UIFadeUp>())
    fade->Close();
  else
    GetNode().SetActive(false);
}

}  // namespace game
