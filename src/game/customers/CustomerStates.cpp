/*
 * Carries a customer through its visit: OnEnter begins a state, OnUpdate advances it, and a state
 * hands over through the customer's ChangeState, sometimes while still being entered. A walk leads
 * to its next state on arrival. Taking, refusing or missing an item ends in a delayed routine that
 * calls OnCollectingDone, where the customer chooses what comes next. The states share the
 * customer's wishes, its taken items and its navigation agent.
 */
#include "game/customers/CustomerStates.h"

#include "engine/core/Random.h"
#include "game/checkout/CashierTable.h"
#include "game/computer/CatalogueCells.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/GameManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/store/DisplayNames.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
// Height is left out, so a spot slightly above or below the customer still counts as reached.
float FlatDistance(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

// A turn of the customer about the vertical to face `direction`, over `seconds`.
engine::Tween TurnTowards(engine::Transform& customer, engine::Vec3 direction, float seconds) {
  // Flattened first, so that the customer stays upright while turning. What remains may be almost
  // nothing, which gives no heading to face, and then an empty tween is returned.
  direction.y = 0;
  if (glm::length(direction) < 1e-4f) return {};
  return engine::tween::RotateQuaternion(customer, engine::LookRotation(direction), seconds);
}

void StopWalking(CustomerFSM& customer) {
  if (engine::NavAgent* agent = customer.agent.TryGet()) agent->SetStopped(true);
}
}  // namespace

void CustomerStateBase::OnEnter() {
  if (!fsm) fsm = GetComponentInParent<CustomerFSM>();
}

// ---- Walking ------------------------------------------------------------------

bool CustomerMoveState::Arrived() const {
  return FlatDistance(Customer().GetTransform().Position(), targetDestination) <= CustomerFSM::kArrival;
}

// All walks share this class; the one that the customer holds as moveToZero is the walk out of the
// store.
bool CustomerMoveState::IsWayOut() const { return Customer().moveToZero == this; }

void CustomerMoveState::OnEnter() {
  CustomerStateBase::OnEnter();
  moveTime = 0;
  engine::NavAgent& agent = *Customer().agent;
  if (Arrived()) {
    agent.SetStopped(true);
    if (CustomerStateBase* next = nextState.TryGet()) Customer().ChangeState(*next);
    // The next state may already be in charge here, so the agent must not be set going again
    // below.
    return;
  }
  agent.SetStopped(false);
  agent.SetDestination(targetDestination);
}

void CustomerMoveState::OnUpdate() {
  CustomerFSM& customer = Customer();
  moveTime += GetWorld().GetTime().deltaTime;
  // Once arrived the walk is over: the next state may already have handed the customer on.
  if (Arrived() && nextState) return customer.ChangeState(*nextState);
  engine::Vec3 velocity = customer.agent->Velocity();
  // While the customer moves, each frame replaces the turn with one towards the current velocity.
  // At a standstill the last turn is left to finish.
  if (velocity != engine::Vec3(0)) {
    rotateTween.Kill();
    rotateTween = TurnTowards(customer.GetTransform(), velocity, kTurnSeconds);
  }
  if (moveTime > kGiveUpSeconds) return GiveUp();
  GameManager* manager = SceneReferences::Get().gameManager.TryGet();
  // Once the store stops taking customers, one that carries nothing breaks off its walk and
  // leaves, while one with goods walks on. The way out is exempt, as it would otherwise enter
  // itself again every frame.
  if (!IsWayOut() && manager && !manager->autoSpawn && customer.collectedItems.empty())
    customer.ChangeState(*customer.moveToZero);
}

// A customer who cannot reach its spot gives its queue place up and leaves; one who
// cannot even reach the way out is taken out of the store, so it holds no place for ever.
void CustomerMoveState::GiveUp() {
  CustomerFSM& customer = Customer();
  if (IsWayOut()) {
    // Taken off the list before the node is destroyed, since the list's length counts against the
    // customer cap.
    if (GameManager* manager = SceneReferences::Get().gameManager.TryGet()) manager->RemoveCustomer(customer);
    return engine::Destroy(customer.GetNode());
  }
  customer.Say(text.Text());
  customer.GiveUpQueue();
  customer.ChangeState(*customer.moveToZero);
}

void CustomerMoveState::OnExit() {
  // Neither the turn nor the agent may go on moving the customer during the next state.
  rotateTween.Kill();
  StopWalking(Customer());
}

// ---- Taking an item -----------------------------------------------------------------

bool CustomerCollectState::Refuses(float price, float marketPrice, float rate, float roll) {
  // The chance of refusal grows with the markup: a price of 12 against a market price of 10 at
  // rate 2 gives (12 - 10) * 2 / 10 = 0.4, so a roll of 0.3 refuses and one of 0.5 accepts. The
  // first test also keeps a market price of zero out of the division.
  return marketPrice > 0 && roll < (price - marketPrice) * rate / marketPrice;
}

void CustomerCollectState::OnEnter() {
  CustomerStateBase::OnEnter();
  CustomerFSM& customer = Customer();
  const auto& wishes = customer.wantedItems;
  // A negative index becomes a huge unsigned value, so the one bounds test below catches it too.
  auto index = static_cast<size_t>(customer.selectedItemIndex);
  Item* wish = index < wishes.size() ? wishes[index].TryGet() : nullptr;
  // The wish may have gone during the walk. A customer with nothing taken so far leaves; otherwise
  // OnCollectingDone decides.
  if (!wish || !customer.IsDisplayed(*wish)) {
    if (customer.collectedItems.empty()) return customer.ChangeState(*customer.moveToZero);
    return customer.OnCollectingDone();
  }
  currentItem = *wish;
  shelf_ = wish->container;
  // The same component serves one wish after another, so flags and timer start afresh on each
  // visit.
  collected = false;
  buying = true;
  StopWalking(customer);
  elapsedTime = 0;
  rotate.Kill();
  rotate = TurnTowards(customer.GetTransform(), wish->GetTransform().Position() - customer.GetTransform().Position(),
                       kTurnSeconds);
  engine::Transform* spot = shelf_ ? shelf_->getItemPosition.TryGet() : nullptr;
  // The price is not judged until the customer stands at the shelf's spot; if it is too far off,
  // it walks there first. The cast to a reference throws unless moveToCollectState really is a
  // walk.
  if (spot && FlatDistance(customer.GetTransform().Position(), spot->Position()) > CustomerFSM::kArrival)
    return customer.MoveToPos(spot->Position(), dynamic_cast<CustomerMoveState&>(*customer.moveToCollectState));
  // From here on every outcome has to end in IE_EndAfter, which tells the container that the
  // pointing is over.
  if (Container* container = shelf_.TryGet()) container->OnItemBoxPointing();
  const ItemSO& product = *wish->itemData;
  if (!Refuses(product.price, product.marketPrice, product.rate, engine::Random::Shared().Value()))
    return customer.SetBool("PickupMedium", true);
  Refuse(*wish);
}

void CustomerCollectState::Refuse(Item& item) {
  CustomerFSM& customer = Customer();
  const ItemSO& product = *item.itemData;
  customer.Say(GroupNames::Shop().Name(product.itemBrand) + " " + DisplayName(product) + " " + text.Text());
  customer.SetTrigger("Expensive");
  // One refusal ends the shopping: with no wishes left, OnCollectingDone has nothing more to
  // fetch. Items already taken are kept.
  customer.wantedItems.clear();
  // Keeps OnUpdate from taking the item while the routine waits.
  buying = false;
  engine::StartRoutine(*this, IE_EndAfter(kRefusedSeconds));
}

void CustomerCollectState::OnUpdate() {
  if (!buying || collected) return;
  elapsedTime += GetWorld().GetTime().deltaTime;
  Item* item = currentItem.TryGet();
  CustomerFSM& customer = Customer();
  // Checked every frame and not just on entry, as the item can disappear while waitTime runs.
  if (item && customer.IsDisplayed(*item)) {
    if (elapsedTime > waitTime) Take(*item);
    return;
  }
  // Someone else took it, or its shelf was picked up: a look round, and on.
  customer.SetTrigger("Look");
  customer.SetBool("PickupMedium", false);
  // Nothing was taken, but the flag stops this branch from running again next frame and starting a
  // second routine.
  collected = true;
  engine::StartRoutine(*this, IE_EndAfter(kVanishedSeconds));
}

// Into the right hand and, a moment later, into the bag; off the shelf at once.
void CustomerCollectState::Take(Item& item) {
  CustomerFSM& customer = Customer();
  collected = true;
  engine::Transform& t = item.GetTransform();
  t.SetParent(customer.skin->handSocket.Get(), true);
  engine::tween::LocalMove(t, engine::Vec3(0), kToHandSeconds);
  engine::tween::Scale(t, kInHandScale, kShrinkSeconds);
  // The delayed call outlives this method, so it holds references that it can test again: item or
  // bag may be gone by then. By the constants, the item reaches the hand at 0.1 s, has shrunk at
  // 0.2 s, leaves for the bag at 0.55 s and arrives at 0.65 s, just before the state ends at 0.67
  // s.
  engine::Ref<Item> taken = item;
  engine::Ref<engine::Transform> bag = customer.bag;
  engine::tween::DelayedCall(
      kToBagDelay,
      [taken, bag] {
        if (!taken || !bag || bag->ChildCount() == 0) return;
        engine::Transform& into = taken->GetTransform();
        into.SetParent(bag->Child(0), true);
        engine::tween::LocalMove(into, engine::Vec3(0), kToHandSeconds).OnComplete([taken] {
          if (taken && taken->graphic) taken->graphic->GetNode().SetActive(false);
        });
      },
      false, &item);
  item.OnRemove();
  customer.collectedItems.emplace_back(item);
  engine::StartRoutine(*this, IE_EndAfter(kTakenSeconds));
}

engine::Routine CustomerCollectState::IE_EndAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  // The container may have gone during the wait, so it is looked up again; the customer moves on
  // either way.
  if (Container* container = shelf_.TryGet()) container->OnItemBoxStopPointing();
  Customer().OnCollectingDone();
}

void CustomerCollectState::OnExit() {
  CustomerFSM& customer = Customer();
  // Gesture and spoken line are both cleared, so a refusal's words last no longer than this state.
  customer.SetBool("PickupMedium", false);
  rotate.Kill();
  customer.Say("");
}

// ---- Standing ------------------------------------------------------------------

void CustomerIdleState::OnEnter() {
  CustomerStateBase::OnEnter();
  StopWalking(Customer());
  idleTime = 0;
}

void CustomerIdleState::OnUpdate() {
  idleTime += GetWorld().GetTime().deltaTime;
  // Without `destroy` the customer simply stands here until something else changes its state.
  if (idleTime <= kVanishSeconds || !destroy) return;
  CustomerFSM& customer = Customer();
  if (GameManager* manager = SceneReferences::Get().gameManager.TryGet()) manager->RemoveCustomer(customer);
  engine::Destroy(customer.GetNode());
}

void CustomerWaitQueue::OnEnter() {
  CustomerStateBase::OnEnter();
  CustomerFSM& customer = Customer();
  StopWalking(customer);
  CashierTable* counter = SceneReferences::Get().cashierTable.TryGet();
  // With no counter or no player's place the customer keeps the direction it arrived in.
  if (engine::Transform* till = counter ? counter->playerPos.TryGet() : nullptr)
    TurnTowards(customer.GetTransform(), till->Position() - customer.GetTransform().Position(), kTurnSeconds);
}

void CustomerWaitForPayment::OnEnter() {
  // Halts and turns the customer as in the queue, before the counter is told. Unlike the queue,
  // this state requires a counter to exist.
  CustomerWaitQueue::OnEnter();
  SceneReferences::Get().cashierTable->CustomerReady(Customer());
}

}  // namespace game
