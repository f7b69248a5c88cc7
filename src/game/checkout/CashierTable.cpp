/*
 * Runs the counter's cycle around each sale: customers line up in npcQueue, CustomerReady resets
 * the total and has the goods laid out, and DeQueueCustomer packs them, empties the per-sale lists
 * and moves the queue up. The laying out is a routine spread over time, and it hands each item to
 * the scanning code through the item's checkingOut flag and readiedItem. Apart from that cycle, a
 * tap moves the player into the counter view, which LeaveCheckout ends. CustomerReady has to come
 * before any scan, because it sets the item count that scanning brings down to zero.
 */
#include "game/checkout/CashierTable.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Layers.h"
#include "game/ads/AdsManager.h"
#include "game/customers/CustomerFSM.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Item.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {

int32_t CounterTapLayers() {
  int body = engine::layers::NameToLayer("Player");
  // A negative index means there is no such layer, and shifting by it would be undefined.
  if (body < 0) return engine::kDefaultRaycastLayers;
  // For a Player layer of 3 this clears bit 3 (value 8); the unsigned 1 keeps the shift defined up
  // to layer 31.
  return engine::kDefaultRaycastLayers & ~static_cast<int32_t>(1u << body);
}
namespace {
// Laying out: one item every kLayOutStep, each turning for kLayOutTurnSeconds, shown at kOnCounterScale.
constexpr float kLayOutStep = 0.2f, kLayOutTurnSeconds = 0.5f, kOnCounterScale = 5;
constexpr int kReadyOutline = 2;
// Working the counter puts the player behind it after a moment, looking down at the till.
constexpr float kPlacePlayerDelay = 0.5f, kCounterPitch = 27, kCounterYaw = 22;
// Into the customer's bag: items scatter within kPackScatter of it; change flies to it.
constexpr float kPackSeconds = 0.5f, kPackScatter = 0.1f, kChangeToBagSeconds = 0.1f;
constexpr const char* kWaiting = "Waiting";

UIManager& Hud() { return *SceneReferences::Get().uiManager; }
void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.TryGet()) t->GetNode().SetActive(shown);
}
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.TryGet()) t->SetText(text);
}
engine::Vec3 Scatter() {
  engine::Random& r = engine::Random::Shared();
  engine::Vec3 v{r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
  return engine::SafeNormalize(v) * r.Range(0.0f, kPackScatter);
}
}  // namespace

void CashierTable::OnUpdate() {
  Interactable::OnUpdate();
  // The value keeps falling below zero while nothing is scanned; CheckOutItem only tests whether
  // it is above zero.
  checkoutCooldown -= GetWorld().GetTime().deltaTime;
}

void CashierTable::ShowHint() {
  UIManager& hud = Hud();
  hud.LoadSP(kIconCheckout);
  hud.ShowInteractHint(LocalizationStringManager::Get().checkoutString);
}

void CashierTable::PlaySound(const engine::Ref<engine::AudioClip>& clip) const {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(clip, GetTransform().Position());
}

void CashierTable::OnTapped() {
  Interactable::OnTapped();
  // The tap is turned away before any state changes, so there is nothing to undo afterwards.
  if (haveCashierNPC)
    return Notification::Show(LocalizationStringManager::Get().alreadyHaveCashier, Notification::kRefusal);
  UIManager& hud = Hud();
  if (engine::Transform* panel = hud.endDayPanel.TryGet()) hud.SetConsistentLayer(*panel, true);
  if (AudioManager* audio = AudioManager::Find()) PlaySound(audio->dingSound);
  // LeaveCheckout reverses the panel layer, the interacting flag, the camera, the input lock and
  // the outlines, so a change here needs its counterpart there.
  SceneReferences::Get().player->interacting = true;
  cashierCam->SetActive(true);
  if (InputManager* input = InputManager::instance.TryGet()) input->disableInput = true;
  RegisterLeave();
  OutlineReadiedItems(true);
  engine::StartRoutine(*this, IE_PlacePlayer());
}

engine::Routine CashierTable::IE_PlacePlayer() {
  co_await engine::WaitSeconds{kPlacePlayerDelay};
  Player& player = *SceneReferences::Get().player;
  if (engine::Transform* spot = playerPos.TryGet()) player.GetTransform().SetPosition(spot->Position());
  if (auto* look = player.GetComponent<CameraController>()) {
    look->_targetPitch = kCounterPitch;
    look->_targetYaw = kCounterYaw;
  }
}

void CashierTable::RegisterLeave() {
  // Both OnTapped and CleanScreen come here, and a second button would overwrite the handle needed
  // to unregister the first.
  if (leave) return;
  leave = Hud().RegisterInteraction(LocalizationStringManager::Get().leaveString,
                                    engine::Bind<&CashierTable::LeaveCheckout>(this));
}

void CashierTable::LeaveCheckout() {
  UIManager& hud = Hud();
  if (engine::Transform* panel = hud.endDayPanel.TryGet()) hud.SetConsistentLayer(*panel, false);
  SceneReferences::Get().player->interacting = false;
  if (InputManager* input = InputManager::instance.TryGet()) input->disableInput = false;
  cashierCam->SetActive(false);
  hud.UnregisterInteraction(leave);
  leave = nullptr;
  OutlineReadiedItems(false);
  AdsManager::ShowAdUnit({}, "FA_LeaveCheckout");
}

void CashierTable::OutlineReadiedItems(bool on) {
  for (const engine::Ref<Item>& item : readiedItem)
    if (Item* i = item.TryGet()) i->SetOutline(on, kReadyOutline);
}

// ---- The queue ----------------------------------------------------------------

int CashierTable::AddCustomerToQueue(CustomerFSM& npc) {
  npcQueue.emplace_back(npc);
  return static_cast<int>(npcQueue.size()) - 1;
}

// Those ahead keep their places, and the one at the counter is left in peace.
void CashierTable::LeaveQueue(CustomerFSM& npc) {
  auto at = std::find(npcQueue.begin(), npcQueue.end(), engine::Ref<CustomerFSM>(npc));
  if (at == npcQueue.end()) return;
  // The index is taken before the erase, which invalidates the iterator. When place 1 of a queue
  // of four leaves, the customers at 2 and 3 are told 1 and 2.
  auto from = static_cast<int>(at - npcQueue.begin());
  npcQueue.erase(at);
  for (int i = from; i < static_cast<int>(npcQueue.size()); ++i)
    if (CustomerFSM* behind = npcQueue[static_cast<size_t>(i)].TryGet()) behind->UpdateQueue(i);
}

void CashierTable::CustomerReady(CustomerFSM& customer) {
  customerFSM = customer;
  if (engine::Transform* bag = customer.bag.TryGet()) bag->GetNode().SetActive(false);
  customerReady = true;
  // The full number is set here although the items appear one by one, so scanning an early item
  // cannot bring the count to zero while others are still on their way.
  checkOutItemCount = static_cast<int>(customer.collectedItems.size());
  engine::StartRoutine(*this, IE_LayOut(customer));
  totalPrice = 0;
  Show(price, true);
  Write(price, engine::format::Money(0));
  onCustomerReady.Invoke();
  exchangeMoneyPhase = true;
}

// T-shirts lie on their own slots, everything else on the others, each list used in turn.
engine::Routine CashierTable::IE_LayOut(engine::Ref<CustomerFSM> customer) {
  ActiveObj(true);
  size_t shirts = 0, others = 0;
  std::vector<engine::Ref<Item>> items = customer->collectedItems;
  for (const engine::Ref<Item>& ref : items) {
    Item* item = ref.TryGet();
    if (!item) continue;
    bool shirt = item->itemData->boxData.boxType == BoxType::BoxTshirt;
    auto& slots = shirt ? itemPos : itemPosBag;
    size_t& next = shirt ? shirts : others;
    engine::Transform& t = item->GetTransform();
    // The slots wrap around: with four of them the fifth item shares slot 0 with the first. Each
    // list in use needs at least one slot, or the modulo divides by zero.
    t.SetParent(slots[next % slots.size()].Get(), true);
    ++next;
    float yaw = engine::Random::Shared().Range(0.0f, 360.0f);
    // The item joins readiedItem when its turn ends. It is outlined then if the player is already
    // at the counter; otherwise OnTapped outlines it later.
    engine::tween::LocalRotate(t, {0, yaw, 0}, kLayOutTurnSeconds).OnComplete([this, ref] {
      readiedItem.push_back(ref);
      if (cashierCam && cashierCam->ActiveSelf() && ref) ref->SetOutline(true, kReadyOutline);
    });
    if (engine::Transform* graphic = item->graphic.TryGet()) graphic->GetNode().SetActive(true);
    t.SetLocalScale(engine::Vec3(kOnCounterScale));
    item->MoveTable(engine::Vec3(0));
    item->SetActiveObj(iTemState::fold);
    item->cashierTable = this;
    // CheckOutItem refuses the item until this is set.
    item->checkingOut = true;
    if (engine::Collider* collider = item->itemCollider.TryGet()) collider->SetEnabled(true);
    co_await engine::WaitSeconds{kLayOutStep};
  }
}

void CashierTable::DeQueueCustomer() {
  if (npcQueue.empty()) return;
  // Copied out because after the erase a reference to the front element would no longer be valid.
  engine::Ref<CustomerFSM> front = npcQueue.front();
  npcQueue.erase(npcQueue.begin());
  if (CustomerFSM* customer = front.TryGet()) {
    customer->MoveToDespawn();
    PackInto(*customer);
  }
  // PackInto's tweens hold their own Refs to the pieces, so the list can be emptied for the next
  // sale.
  cashes.clear();
  for (int i = 0; i < static_cast<int>(npcQueue.size()); ++i)
    if (CustomerFSM* queued = npcQueue[static_cast<size_t>(i)].TryGet()) queued->UpdateQueue(i);
  readiedItem.clear();
  customerReady = false;
  Write(title, engine::localization::Get("Literals", kWaiting));
}

// The goods and the change go into the customer's bag.
void CashierTable::PackInto(CustomerFSM& customer) {
  engine::Transform* bag = customer.bag.TryGet();
  if (!bag) return;
  for (const engine::Ref<Item>& ref : customer.collectedItems) {
    Item* item = ref.TryGet();
    if (!item) continue;
    engine::Transform& t = item->GetTransform();
    // As children of the bag the goods follow it while they settle, and the local tweens below are
    // relative to it.
    t.SetParent(bag, true);
    engine::tween::LocalMove(t, Scatter(), kPackSeconds).OnComplete([ref] {
      if (ref) ref->GetNode().SetActive(false);
    });
    engine::tween::LocalRotate(t, engine::Vec3(0), kPackSeconds);
  }
  for (const engine::Ref<engine::Node>& ref : cashes) {
    engine::Node* money = ref.TryGet();
    if (!money) continue;
    engine::tween::Move(money->GetTransform(), bag->Position(), kChangeToBagSeconds).OnComplete([ref] {
      if (ref) engine::Destroy(*ref);
    });
  }
}

void CashierTable::CleanScreen() {
  // Scanning removed the leave button, so the player gets it back after the sale; a hired
  // cashier's counter needs none.
  if (!leave && !haveCashierNPC) RegisterLeave();
  for (const auto* label : {&receive, &change, &give, &price, &cardTitle}) Show(*label, false);
  Write(title, engine::localization::Get("Literals", kWaiting));
  Hud().OpenCashierTab(false, false);
}

void CashierTable::ActiveObj(bool active) {
  engine::Transform* bag = posBag.TryGet();
  // CheckOutItem parents scanned items here too, so the visible bag has to stay the first child.
  if (bag && bag->ChildCount() > 0) bag->Child(0)->GetNode().SetActive(active);
}

}  // namespace game
