// The checkout counter's scanning and payment.

#include <array>

#include "engine/async/Tween.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackerManager.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Item.h"
#include "game/save/DataManager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
using engine::mathf::RoundHalfEven;

// A scanned item jumps into the bag, lies down in it and shrinks.
constexpr engine::Vec3 kInBag{0, -0.3f, 0}, kInBagTurn{90, 0, 0};
constexpr float kIntoBagSeconds = 0.5f, kIntoBagJump = 0.5f, kInBagScale = 0.3f;
// This must stay above kScanCooldown (0.2 s): CheckOutItem ignores a scan during the cooldown, and
// the routine does not come back to an ignored item.
constexpr float kAutoScanStep = 0.4f;
// Change flies from where it appears to the stack, half as big again, a little scattered.
constexpr float kChangeFlySeconds = 0.5f, kChangeTurnSeconds = 0.3f, kChangeGrowth = 1.5f, kChangeScatter = 0.1f;
// Each piece raises the next one by its own height, so two coins and a note bring the stack to
// 0.002 + 0.002 + 0.001 = 0.005.
constexpr float kCoinHeight = 0.002f, kNoteHeight = 0.001f, kChangeBackSeconds = 0.5f;
constexpr engine::Color kShort = engine::Color::Hex(0xE2574C), kCovered = engine::Color::Hex(0x2E9E62);
constexpr const char* kCashPayment = "Cash Payment";
constexpr const char* kCardPayment = "Card Payment";

// Running sums of float prices drift, so amounts are rounded to two decimals before they are
// compared.
float Cents(float money) { return RoundHalfEven(money, 2); }

void Write(const engine::Ref<engine::Text>& label, const std::string& text, bool shown = true) {
  engine::Text* t = label.TryGet();
  if (!t) return;
  t->SetText(text);
  t->GetNode().SetActive(shown);
}
void Tint(const engine::Ref<engine::Text>& label, bool covered) {
  if (engine::Text* t = label.TryGet()) t->SetColor(covered ? kCovered : kShort);
}
void Refuse(const engine::LocalizedString& message) { Notification::Show(message, Notification::kRefusal); }
}  // namespace

// Both sides are rounded first; the tolerance of a tenth of a cent then absorbs the float error
// that is left, while 0.10 and 0.11 stay different.
bool CashierTable::IsEqual(float a, float b) { return std::abs(Cents(a) - Cents(b)) < 0.001f; }

// Each laid-out item is scanned once; a scan too soon after the last is ignored.
bool CashierTable::CheckOutItem(Item& item) {
  // The first scan takes the leave button away; at a counter without a hired cashier, CleanScreen
  // brings it back once the sale is booked.
  if (leave) {
    SceneReferences::Get().uiManager->UnregisterInteraction(leave);
    leave = nullptr;
  }
  bool atCounter = cashierCam && cashierCam->ActiveSelf();
  // Only laid-out items count, and someone has to be working: the player through the active
  // counter camera, or the hired cashier.
  if (!item.checkingOut || checkoutCooldown > 0 || (!atCounter && !haveCashierNPC)) return false;
  --checkOutItemCount;
  totalPrice += item.itemData->price;
  Write(price, engine::format::Money(totalPrice));
  engine::Transform& t = item.GetTransform();
  t.SetParent(posBag.Get(), true);
  if (engine::Animator* bag = baganim.TryGet()) bag->Play("BagOpen");
  engine::tween::LocalJump(t, kInBag, kIntoBagJump, 1, kIntoBagSeconds);
  engine::tween::LocalRotate(t, kInBagTurn, kIntoBagSeconds);
  engine::tween::Scale(t, kInBagScale, kIntoBagSeconds);
  // Clearing the flag makes a second scan of the same item fail the check above, so the count and
  // the total change once per item.
  item.checkingOut = false;
  std::erase(readiedItem, engine::Ref<Item>(item));
  item.SetOutline(false);
  checkoutCooldown = kScanCooldown;
  if (AudioManager* audio = AudioManager::Find()) PlaySound(audio->itemScanSound);
  // The count started at the customer's full item number in CustomerReady, so zero means that the
  // last item has just been scanned.
  if (checkOutItemCount == 0) OnItemCheckoutDone();
  return true;
}

void CashierTable::OnItemCheckoutDone() {
  if (!npcQueue.empty())
    if (CustomerFSM* front = npcQueue.front().TryGet()) front->OnItemCheckoutDone(totalPrice);
  onItemCheckoutDone.Invoke();
}

void CashierTable::AutoCheckout() {
  // The flag stays set until the routine ends, so repeated calls do not start a second run over
  // the same items.
  if (checkingOut || npcQueue.empty()) return;
  checkingOut = true;
  engine::StartRoutine(*this, IE_AutoCheckout(npcQueue.front()));
}

engine::Routine CashierTable::IE_AutoCheckout(engine::Ref<CustomerFSM> customer) {
  // The loop works on a copy, as the customer's own list could change during the waits. The wait
  // also follows the last item, so three items keep checkingOut set for about 1.2 s.
  std::vector<engine::Ref<Item>> items = customer ? customer->collectedItems : std::vector<engine::Ref<Item>>{};
  for (const engine::Ref<Item>& item : items) {
    if (Item* i = item.TryGet()) CheckOutItem(*i);
    co_await engine::WaitSeconds{kAutoScanStep};
  }
  checkingOut = false;
}

void CashierTable::ReceiveCash(float amount) {
  receivedMoney = amount;
  heightPosCash = 0;
  exchangeMoneyPhase = true;
  giveMoney = 0;
  ActivateCashPayment();
}

void CashierTable::ReceiveCard() {
  exchangeMoneyPhase = true;
  giveMoney = 0;
  // Received equals the total, so the change due is 0 and ProcessPayment accepts the card with
  // nothing given back.
  receivedMoney = totalPrice;
  ActivateCardPayment();
}

void CashierTable::ActivateCashPayment() {
  Write(receive, engine::format::Money(receivedMoney));
  Write(change, engine::format::Money(receivedMoney - totalPrice));
  Write(give, "$0");
  Tint(give, Cents(receivedMoney - totalPrice) == 0);
  Write(title, engine::localization::Get("Literals", kCashPayment));
  // With a hired cashier the screen is still written, but the player's tab and the till sound are
  // left out.
  if (haveCashierNPC) return;
  SceneReferences::Get().uiManager->OpenCashierTab(true, true);
  if (AudioManager* audio = AudioManager::Find()) PlaySound(audio->cashierBoxSound);
}

void CashierTable::ActivateCardPayment() {
  Write(title, engine::localization::Get("Literals", kCardPayment));
  if (engine::Text* caption = cardTitle.TryGet()) caption->GetNode().SetActive(true);
  if (haveCashierNPC) return;
  SceneReferences::Get().uiManager->OpenCashierTab(true, false);
  if (AudioManager* audio = AudioManager::Find()) PlaySound(audio->cashierBoxSound);
}

// ---- Change -------------------------------------------------------------------

// The note or coin of a value; another value gets a 20 note or a 25 cent coin.
engine::Node& CashierTable::ChangeTemplate(float amount, bool coin) const {
  if (coin) {
    const std::array<std::pair<float, const engine::Ref<engine::Node>*>, 5> coins = {{{0.01f, &coin1cPrefab},
                                                                                      {0.05f, &coin5cPrefab},
                                                                                      {0.1f, &coin10cPrefab},
                                                                                      {0.25f, &coin25cPrefab},
                                                                                      {0.5f, &coin50cPrefab}}};
    for (auto [value, coin] : coins)
      if (IsEqual(amount, value)) return **coin;
    return *coin25cPrefab;
  }
  const std::array<std::pair<float, const engine::Ref<engine::Node>*>, 5> notes = {{{1, &cash1USDPrefab},
                                                                                    {5, &cash5USDPrefab},
                                                                                    {10, &cash10USDPrefab},
                                                                                    {20, &cash20USDPrefab},
                                                                                    {50, &cash50USDPrefab}}};
  for (auto [value, note] : notes)
    if (IsEqual(amount, value)) return **note;
  return *cash20USDPrefab;
}

// Setting or adding, one call lays down at most one piece: UpdateMoney(6.75, true) makes the given
// amount 6.75 and shows a single 20 note, since no note matches 6.75.
void CashierTable::UpdateMoney(float amount, bool overrideValue) {
  giveMoney = overrideValue ? amount : giveMoney + amount;
  Write(give, engine::format::Money(giveMoney));
  Tint(give, Cents(giveMoney) >= Cents(receivedMoney - totalPrice));
  bool coin = amount > 0 && amount < 1;
  // Zero or negative amounts still reach the sum and its label but lay down no piece.
  if (!coin && Cents(amount) < 1) return;
  engine::Node& money =
      GetWorld().Instantiate(ChangeTemplate(amount, coin), cashSpawnPos->Position(), engine::QuatIdentity());
  money.GetTransform().SetLocalScale(money.GetTransform().LocalScale() * kChangeGrowth);
  engine::Random& r = engine::Random::Shared();
  engine::Vec3 to = cashDisplacePos->Position() + engine::Vec3(r.Range(-kChangeScatter, kChangeScatter), heightPosCash,
                                                               r.Range(-kChangeScatter, kChangeScatter));
  engine::tween::Move(money.GetTransform(), to, kChangeFlySeconds);
  engine::tween::Rotate(money.GetTransform(), {90, r.Range(0.0f, 360.0f), 0}, kChangeTurnSeconds);
  // ResetGiveMoney and PackInto find the pieces through this list and destroy them after their
  // flight.
  cashes.emplace_back(money);
  heightPosCash += coin ? kCoinHeight : kNoteHeight;
  if (AudioManager* audio = AudioManager::Find()) PlaySound(coin ? audio->coinSound : audio->cashSound);
}

void CashierTable::ResetGiveMoney() {
  giveMoney = 0;
  Write(give, engine::format::Money(0));
  Tint(give, Cents(receivedMoney - totalPrice) == 0);
  heightPosCash = 0;
  // Each tween holds its own Ref, so the list can be cleared at once and new change stacked while
  // the old pieces fly back. The Ref is tested again at the end because the node may be gone by
  // then.
  for (const engine::Ref<engine::Node>& ref : cashes) {
    if (engine::Node* money = ref.TryGet())
      engine::tween::Move(money->GetTransform(), cashSpawnPos->Position(), kChangeBackSeconds).OnComplete([ref] {
        if (ref) engine::Destroy(*ref);
      });
  }
  cashes.clear();
}

// ---- Payment ------------------------------------------------------------------

// Nobody at the counter means nothing to pay for, also for the developer's accept-any switch.
void CashierTable::ProcessPayment() {
  ActiveObj(false);
  if (CustomerFSM* customer = customerFSM.TryGet())
    if (engine::Transform* bag = customer->bag.TryGet()) bag->GetNode().SetActive(true);
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  // With 20 received for a total of 13.25, due is 6.75; for a card it is 0.
  float due = Cents(receivedMoney - totalPrice);
  bool someone = !npcQueue.empty() && customerReady;
  bool paid = someone && checkOutItemCount == 0 && due <= Cents(giveMoney);
  // The cheat switch waives the scan count and the amount, but not the customer.
  if (!someone || !(paid || DataManager::CheatPay())) return Refuse(messages.paymentIncorrect);
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  // Change beyond what is due comes out of the store's cash: giving 10 for 6.75 makes an excess of
  // 3.25, refused when the store holds less than that.
  float excess = Cents(giveMoney - due);
  if (excess > 0 && excess > store.cash) return Refuse(messages.notEnoughMoney);
  store.AddExp(kCheckoutExp);
  // The store books what it keeps: 13.25 with the right change, or 13.25 + 6.75 - 10 = 10 when 10
  // was given back.
  store.AddCash(totalPrice + Cents(due - giveMoney), "Checkout", false, false);
  DeQueueCustomer();
  CleanScreen();
  exchangeMoneyPhase = false;
  // Listeners run with the queue already moved up and the phase closed, but before checkoutCount
  // rises.
  paymentSuccess.Invoke();
  ++checkoutCount;
  SceneReferences::Get().uiManager->notification->ShowNotification(messages.checkoutComplete, Notification::kSuccess,
                                                                   haveCashierNPC, Notification::kDuration);
  if (AudioManager* audio = AudioManager::Find()) PlaySound(audio->checkoutSound);
  int interval = RemoteConfigControl::CheckoutInterInterval();
  // An interval of 3 shows an ad after payments 3, 6 and 9; zero or less shows none and keeps the
  // modulo from dividing by zero.
  if (interval > 0 && checkoutCount >= interval && checkoutCount % interval == 0)
    AdsManager::ShowAdUnit({}, "FA_CompleteCheckout");
  if (TrackerManager* tracker = TrackerManager::instance.TryGet()) tracker->TrackCheckout(giveMoney, due);
}

}  // namespace game
