/*
 * Carries out the developer panel's commands on the store database and box factory found through
 * SceneReferences, which must be set before a command runs.
 */
#include "game/developer/CheatManager.h"

#include <algorithm>

#include "game/delivery/ItemBoxFactory.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr const char* kCheat = "Cheat";
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

void CheatManager::AddMoney(float amount) { Store().AddCash(amount, kCheat, false, false); }
void CheatManager::AddEnergy(int amount) { Store().AddEnergy(amount, kCheat, false); }
void CheatManager::AddExp(int amount) { Store().AddExp(amount); }

void CheatManager::SetLevel(int level) {
  StoreDatabase& store = Store();
  store.storeLevel = std::max(level, 1);
  store.AddExp(0);
}

void CheatManager::SpawnItemBox(int itemID) {
  ItemBoxFactory& factory = *SceneReferences::Get().itemBoxFactory;
  // The sign is tested before the cast, since -1 as a size_t would be a huge index.
  if (itemID < 0 || static_cast<size_t>(itemID) >= factory.itemDatas.size()) return;
  if (ItemSO* product = factory.itemDatas[static_cast<size_t>(itemID)].TryGet()) factory.SpawnBox(*product);
}

// The state read is the one in the hierarchy, so a node under an inactive parent counts as off and
// is switched on.
void CheatManager::Toggle(const engine::Ref<engine::Node>& node) {
  if (engine::Node* n = node.TryGet()) n->SetActive(!n->ActiveInHierarchy());
}

}  // namespace game
