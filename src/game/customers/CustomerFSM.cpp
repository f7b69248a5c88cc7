/*
 * Drives a customer from entering the shop to leaving it. FirstFrame picks a look and the wishes,
 * and Frame then runs the current state. OnCollectingDone leads to the next wish, to the queue or
 * out, UpdateQueue to a spot in the line, and OnItemCheckoutDone brings out the card or the cash.
 * ChangeState and MoveToPos both exit the old state before entering the new one; MoveToPos also
 * sets the destination.
 */
#include "game/customers/CustomerFSM.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/core/Random.h"
#include "game/checkout/CashierTable.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/CustomerStates.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// How quickly the walk's playback follows the agent's speed.
constexpr float kSpeedFollow = 10;
constexpr float kIntoBagSeconds = 0.5f;
// A customer offers up to this many notes' steps above the first that covers the total.
constexpr int kGenerousSteps = 5, kRoundedSteps = 4;

StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
CashierTable& Counter() { return *SceneReferences::Get().cashierTable; }

// An item in a container is fetched from the container's getItemPosition; without a container or
// such a spot, the item's own position serves.
engine::Vec3 StandingSpot(const Item& item) {
  Container* container = item.container.TryGet();
  engine::Transform* spot = container ? container->getItemPosition.TryGet() : nullptr;
  return spot ? spot->Position() : item.GetTransform().Position();
}
}  // namespace

void CustomerFSM::FirstFrame() {
  if (!skinPrefabs.empty()) {
    auto pick = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(skinPrefabs.size())));
    // The look goes on before the first state is entered, since PutOn sets the animator, and
    // SetBool and SetTrigger do nothing without one.
    PutOn(GetWorld().Instantiate(*skinPrefabs[pick], &GetTransform()));
  }
  wantedItems = Store().GetRandomItemData(WishCount());
  if (wantedItems.empty()) {
    currentState = moveToZero;
  } else {
    selectedItemIndex = 0;
    auto& walk = dynamic_cast<CustomerMoveState&>(*moveToCollectState);
    // The destination is set before OnEnter, the same order as in MoveToPos.
    walk.targetDestination = StandingSpot(*wantedItems.front());
    currentState = walk;
  }
  currentState->OnEnter();
}

// The look's bones carry the bag and the payment.
void CustomerFSM::PutOn(CustomerSkin& look) {
  skin = look;
  look.GetTransform().SetLocalScale(engine::Vec3(kSkinScale));
  animator = look.GetComponent<engine::Animator>();
  for (auto [held, bone] : {std::pair{bag, look.bag}, std::pair{paymentMethodParent, look.handSocket}}) {
    if (!held || !bone) continue;
    held->SetParent(bone.Get(), false);
    held->SetLocalPosition(engine::Vec3(0));
    held->SetLocalRotation(engine::QuatIdentity());
  }
}

// One to six wishes from a well-stocked shop, one to four from an ordinary one, at most what is shown.
int CustomerFSM::WishCount() const {
  int shown = static_cast<int>(Store().displayedItems.size());
  // The limit itself is not drawn: 3 items shown give a limit of 4 and one to three wishes, 30
  // give one to four, and 31 give one to six.
  int limit = shown > 30 ? 7 : (shown < 5 ? shown + 1 : 5);
  return engine::Random::Shared().Range(1, limit);
}

void CustomerFSM::Frame() {
  if (CustomerStateBase* state = currentState.TryGet()) state->OnUpdate();
  engine::Animator* look = animator.TryGet();
  engine::NavAgent* walker = agent.TryGet();
  if (!look || !walker) return;
  float speed = look->GetFloat("Speed");
  float dt = GetWorld().GetTime().deltaTime;
  // Moves Speed part of the way to the agent's speed: from 0 towards 2 in a frame of 0.02 seconds,
  // the share is 0.2 and Speed becomes 0.4. The clamp stops it overshooting in frames longer than
  // 0.1 seconds.
  look->SetFloat("Speed",
                 speed + (glm::length(walker->Velocity()) - speed) * engine::mathf::Clamp01(kSpeedFollow * dt));
}

void CustomerFSM::ChangeState(CustomerStateBase& next) {
  if (engine::Transform* b = bag.TryGet()) b->GetNode().SetActive(true);
  if (CustomerStateBase* state = currentState.TryGet()) state->OnExit();
  currentState = next;
  next.OnEnter();
}

void CustomerFSM::MoveToPos(engine::Vec3 target, CustomerMoveState& walk) {
  if (CustomerStateBase* state = currentState.TryGet()) state->OnExit();
  currentState = walk;
  walk.targetDestination = target;
  walk.OnEnter();
}

bool CustomerFSM::IsDisplayed(const Item& item) const {
  const auto& shown = Store().displayedItems;
  // Compares the object itself, so another item of the same product does not count.
  return std::any_of(shown.begin(), shown.end(), [&](const engine::Ref<Item>& on) { return on.TryGet() == &item; });
}

void CustomerFSM::OnCollectingDone() {
  ++selectedItemIndex;
  auto count = static_cast<int>(wantedItems.size());
  // Wishes that are gone or no longer displayed are passed over: of wishes 0 to 2, when 1 has been
  // taken meanwhile, the index goes from 0 to 2.
  while (selectedItemIndex < count && !(wantedItems[static_cast<size_t>(selectedItemIndex)] &&
                                        IsDisplayed(*wantedItems[static_cast<size_t>(selectedItemIndex)])))
    ++selectedItemIndex;
  if (selectedItemIndex < count) return WalkToWish();
  if (collectedItems.empty()) return ChangeState(*moveToZero);
  UpdateQueue(Counter().AddCustomerToQueue(*this));
}

void CustomerFSM::WalkToWish() {
  const Item& wish = *wantedItems[static_cast<size_t>(selectedItemIndex)];
  MoveToPos(StandingSpot(wish), dynamic_cast<CustomerMoveState&>(*moveToCollectState));
}

void CustomerFSM::UpdateQueue(int index) {
  const auto& spots = Counter().queuePos;
  if (spots.empty()) return;
  // Places past the last spot share it: with 4 spots, index 6 gives spot 3. Index 0, the head of
  // the queue, takes the cashier state instead of the queue state.
  engine::Vec3 spot = spots[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(spots.size()) - 1))]->Position();
  MoveToPos(spot, index == 0 ? *moveToCashierState : dynamic_cast<CustomerMoveState&>(*moveToQueueState));
}

void CustomerFSM::GiveUpQueue() {
  if (CashierTable* counter = SceneReferences::Get().cashierTable.TryGet()) counter->LeaveQueue(*this);
}

// The card or the cash goes into the bag as the customer turns to go.
void CustomerFSM::MoveToDespawn() {
  // Comes first because it activates the bag that the payment is then put into.
  ChangeState(*moveToZero);
  for (const engine::Ref<engine::Node>& payment : {card, cash}) {
    engine::Node* node = payment.TryGet();
    if (!node || !bag) continue;
    node->SetParent(&bag->GetNode(), true);
    engine::tween::LocalMove(node->GetTransform(), engine::Vec3(0), kIntoBagSeconds).OnComplete([payment] {
      if (engine::Node* gone = payment.TryGet()) engine::Destroy(*gone);
    });
  }
}

void CustomerFSM::OnItemCheckoutDone(float totalPrice) {
  SetBool("HandMoney", true);
  int paid = Counter().checkoutCount;
  // A checkoutCount of 0 gives cash, 1 gives the card, and from 2 on a roll of two decides.
  bool byCard = paid == 1 || (paid >= 2 && engine::Random::Shared().Range(0, 2) == 1);
  if (byCard) {
    if (engine::Node* c = card.TryGet()) c->SetActive(true);
    return;
  }
  ChoosePayment(totalPrice);
}

// The exact sum, a generous note, or one of the next few notes that cover the total.
void CustomerFSM::ChoosePayment(float totalPrice) {
  const auto& notes = cashAmountToGive;
  const int count = static_cast<int>(notes.size());
  float amount = totalPrice;
  if (count > 0) {
    // The notes must be in rising order for this to find the smallest one that covers the total.
    auto covering = std::find_if(notes.begin(), notes.end(), [&](float v) { return v >= totalPrice; });
    int i = covering == notes.end() ? 0 : static_cast<int>(covering - notes.begin());
    // Roll 0 keeps the exact sum. For a total of 12 and notes of 5, 10, 20, 50 and 100, i is 2:
    // rolls 1 and 2 take index min(7, 4), the 100, and rolls 3 to 6 draw from indexes 2 to 4, the
    // 20, 50 or 100.
    int roll = engine::Random::Shared().Range(0, 7);
    if (roll == 1 || roll == 2)
      amount = notes[static_cast<size_t>(std::min(i + kGenerousSteps, count - 1))];
    else if (roll >= 3)
      amount = notes[static_cast<size_t>(engine::Random::Shared().Range(i, std::min(i + kRoundedSteps, count)))];
  }
  engine::Node& money = *cash;
  // The amount is set before the node is activated, so the cash does not appear with an old sum.
  money.GetComponent<CashReceiveMethod>()->money = amount;
  money.SetActive(true);
}

void CustomerFSM::Say(const std::string& line) {
  if (engine::Text* speech = speechText.TryGet()) speech->SetText(line);
}

void CustomerFSM::SetBool(std::string_view parameter, bool value) {
  if (engine::Animator* look = animator.TryGet()) look->SetBool(parameter, value);
}

void CustomerFSM::SetTrigger(std::string_view parameter) {
  if (engine::Animator* look = animator.TryGet()) look->SetTrigger(parameter);
}

}  // namespace game
