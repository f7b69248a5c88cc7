#pragma once
// A customer's states: walking to a spot, taking an item from a shelf, standing
// (and vanishing once out of the store), waiting in the queue and waiting at the
// counter. The customer calls the current one every frame.

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/locale/LocalizedString.h"
#include "engine/scene/World.h"

namespace game {

class Container;
class CustomerFSM;
class Item;

class CustomerStateBase : public engine::Component {
 public:
  engine::Ref<CustomerFSM> fsm;

  virtual void OnUpdate() {}
  // Finds the customer on the object or above it, when it is not set.
  virtual void OnEnter();
  virtual void OnExit() {}

 protected:
  CustomerFSM& Customer() const { return *fsm; }

  ENGINE_CLASS(CustomerStateBase, engine::Component, (fsm), (), ())
};

// A walk to `targetDestination`, then the next state.
class CustomerMoveState : public CustomerStateBase {
 public:
  // A walk that lasts longer than this is given up.
  static constexpr float kGiveUpSeconds = 30;
  static constexpr float kTurnSeconds = 0.2f;

  engine::Vec3 targetDestination{0};
  engine::Ref<CustomerStateBase> nextState;
  engine::Tween rotateTween;
  float moveTime = 0;
  // The line said on giving up.
  engine::LocalizedString text;

  void OnUpdate() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  bool Arrived() const;
  bool IsWayOut() const;
  void GiveUp();

  ENGINE_CLASS(CustomerMoveState, CustomerStateBase, (targetDestination, nextState, moveTime, text), (), ())
};

// Taking the wish being served from its shelf, or refusing it for its price.
class CustomerCollectState : public CustomerStateBase {
 public:
  static constexpr float kTurnSeconds = 1;
  static constexpr float kRefusedSeconds = 3, kTakenSeconds = 0.67f, kVanishedSeconds = 3.5f;
  // Taking: into the hand, shrinking away, and into the bag a moment later.
  static constexpr float kToHandSeconds = 0.1f, kShrinkSeconds = 0.2f, kInHandScale = 0.01f, kToBagDelay = 0.55f;

  float waitTime = 0.7f;
  float elapsedTime = 0;
  engine::Tween rotate;
  bool collected = false;
  bool buying = false;
  engine::Ref<Item> currentItem;
  // Said after the product's name when it is too dear.
  engine::LocalizedString text;

  void OnUpdate() override;
  void OnEnter() override;
  void OnExit() override;

  // Whether a price puts the customer off: never at or below the market price, surely far above it.
  static bool Refuses(float price, float marketPrice, float rate, float roll);

 private:
  void Take(Item& item);
  void Refuse(Item& item);
  // Lets the shelf go and moves on to the next wish.
  engine::Routine IE_EndAfter(float seconds);
  // The container of the wish, kept since the item forgets it once taken.
  engine::Ref<Container> shelf_;

  ENGINE_CLASS(CustomerCollectState, CustomerStateBase, (waitTime, elapsedTime, collected, buying, currentItem, text),
               (), ())
};

// Standing still; with `destroy` the customer leaves the store for good after a moment.
class CustomerIdleState : public CustomerStateBase {
 public:
  static constexpr float kVanishSeconds = 1;

  float idleTime = 0;
  bool destroy = false;

  void OnUpdate() override;
  void OnEnter() override;

  ENGINE_CLASS(CustomerIdleState, CustomerStateBase, (idleTime, destroy), (), ())
};

// Standing in the queue, turned towards the player's place at the counter.
class CustomerWaitQueue : public CustomerStateBase {
 public:
  static constexpr float kTurnSeconds = 1;
  void OnEnter() override;

  ENGINE_CLASS_NOFIELDS(CustomerWaitQueue, CustomerStateBase)
};

// At the counter: the counter takes over.
class CustomerWaitForPayment : public CustomerWaitQueue {
 public:
  void OnEnter() override;

  ENGINE_CLASS_NOFIELDS(CustomerWaitForPayment, CustomerWaitQueue)
};

}  // namespace game
