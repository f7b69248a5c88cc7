#include "game/gifts/OnlineGiftMileStone.h"

#include "game/delivery/ItemBoxFactory.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {

// A gift is booked as one: the day report counts it apart and does not tax it.
void OnlineGiftMileStone::Claim(bool rwd) {
  if (claimed_) return;
  claimed_ = true;
  SceneReferences& refs = SceneReferences::Get();
  int times = rwd ? 2 : 1;
  refs.storeDatabase->AddCash(static_cast<float>(times * cash), kPlacement, false, true);
  refs.storeDatabase->AddEnergy(times * energy, kPlacement, false);
  ItemBoxFactory& factory = *refs.itemBoxFactory;
  for (int n = 0; n < times; ++n) engine::StartRoutine(factory, factory.SpawnBoxes(items));
  if (SaveManager* save = refs.saveManager.TryGet()) save->SaveOnlineGiftProgress();
  onClaim.Invoke();
}

}  // namespace game
