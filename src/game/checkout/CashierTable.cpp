#include "game/checkout/CashierTable.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/core/Format.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Item.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
constexpr float kScanCooldown = 0.2f;
constexpr float kIntoBagSeconds = 0.5f;
constexpr float kIntoBagJump = 0.5f;
constexpr engine::Vec3 kInBag{0, -0.3f, 0};
constexpr engine::Vec3 kInBagTurn{90, 0, 0};
constexpr float kInBagScale = 0.3f;
}  // namespace

void CashierTable::OnUpdate() {
  Interactable::OnUpdate();
  checkoutCooldown -= GetWorld().GetTime().deltaTime;
}

bool CashierTable::CheckOutItem(Item& item) {
  if (leave) {
    UIManager::Instance().UnregisterInteraction(leave);
    leave = nullptr;
  }
  bool counterInUse = cashierCam && cashierCam->ActiveSelf();
  if (checkoutCooldown > 0 || (!counterInUse && !haveCashierNPC)) return false;
  --checkOutItemCount;
  totalPrice += item.itemData->price;
  if (price) price->SetText(engine::format::Money(totalPrice));
  engine::Transform& t = item.GetTransform();
  if (posBag) t.SetParent(posBag.Get(), true);
  engine::tween::LocalJump(t, kInBag, kIntoBagJump, 1, kIntoBagSeconds);
  engine::tween::LocalRotate(t, kInBagTurn, kIntoBagSeconds);
  engine::tween::Scale(t, kInBagScale, kIntoBagSeconds);
  item.checkingOut = false;
  std::erase(readiedItem, engine::Ref<Item>(item));
  item.SetOutline(false);
  checkoutCooldown = kScanCooldown;
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->itemScanSound, GetTransform().Position());
  if (checkOutItemCount == 0) onItemCheckoutDone.Invoke();
  return true;
}

}  // namespace game
