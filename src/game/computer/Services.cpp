/*
 * Sells store services for energy. A purchase first checks the store level, then calls Pay, and
 * does its work once Pay has returned true. The store and its events are reached through
 * SceneReferences, and the player is told of a refusal or a payment by a notice.
 */
#include "game/computer/Services.h"

#include "game/computer/PC.h"
#include "game/computer/PCScreenManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/inventory/ItemBox.h"
#include "game/session/GlobalEvent.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
GlobalEvent& Events() { return *SceneReferences::Get().globalEvent; }
}  // namespace

void Service::FirstFrame() { SetText(priceText, std::to_string(price)); }

void Service::OnUpdate() {
  SetColor(serviceRequiredLevel, Store().storeLevel < requiredLevel ? kLevelShort : kLevelMet);
}

// Checks the energy alone, so the caller must test requiredLevel first. On false the caller must
// stop, with the bank page already chosen.
bool Service::Pay(const char* placement) {
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  if (!Store().AddEnergy(-price, placement, false)) {
    Notification::Show(messages.notEnoughEnergy, Notification::kRefusal);
    SceneReferences::Get().pC->screenmanager->SelectBank();
    return false;
  }
  Notification::Show(messages.servicePurchased, Notification::kSuccess);
  return true;
}

void GarbageService::OnPurchaseService() {
  if (Store().storeLevel < requiredLevel)
    return Notification::Show(LocalizationStringManager::Get().requireHigherStoreLevel, Notification::kRefusal);
  if (!Pay("GarbageService")) return;
  // The test destroys an empty box as it drops it from the list; boxes that still hold items stay.
  std::erase_if(Store().spawnedItemBoxes, [](const engine::Ref<ItemBox>& box) {
    ItemBox* live = box.TryGet();
    if (!live || !live->itemList.empty()) return false;
    engine::Destroy(live->GetNode());
    return true;
  });
  Events().onUsingGarbageCollection.Invoke();
}

}  // namespace game
