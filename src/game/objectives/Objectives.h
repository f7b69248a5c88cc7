#pragma once
// The regular kinds of the objective chain: counted ones (checkouts, product and
// furniture packages delivered) and those done by one event of the store.

#include "engine/async/Routine.h"
#include "game/objectives/Objective.h"
#include "game/store/ItemSO.h"

namespace game {

// Completes when its count reaches the target; the count is the manager's saved progress.
class CountedObjective : public Objective {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;

 protected:
  virtual int Target() const = 0;
  virtual int& Count() = 0;
  virtual void Listen(bool on) = 0;
  void Step();
  void ShowCount();

  ENGINE_CLASS_NOFIELDS(CountedObjective, Objective)
};

class CheckoutProcess : public CountedObjective {
 public:
  int numberOfCheckout = 1;
  int checkoutCount = 0;

 protected:
  int Target() const override { return numberOfCheckout; }
  int& Count() override { return checkoutCount; }
  void Listen(bool on) override;

  ENGINE_CLASS(CheckoutProcess, CountedObjective, (numberOfCheckout, checkoutCount), (), ())
};

// Counts delivered packages of one kind of goods.
class OrderObjective : public CountedObjective {
 public:
  int numberOfOrder = 1;
  int orderCount = 0;

  void Delivered(ItemType type);

 protected:
  virtual ItemType Counted() const = 0;
  int Target() const override { return numberOfOrder; }
  int& Count() override { return orderCount; }
  void Listen(bool on) override;

  ENGINE_CLASS(OrderObjective, CountedObjective, (numberOfOrder, orderCount), (), ())
};

class OrderAProduct : public OrderObjective {
 protected:
  ItemType Counted() const override { return ItemType::Product; }
  ENGINE_CLASS_NOFIELDS(OrderAProduct, OrderObjective)
};

class OrderFurniture : public OrderObjective {
 protected:
  ItemType Counted() const override { return ItemType::Furniture; }
  ENGINE_CLASS_NOFIELDS(OrderFurniture, OrderObjective)
};

class ReachStoreLevelObjective : public Objective {
 public:
  static constexpr float kReachedDelay = 1;
  int requiredStoreLevel = 2;

  void OnStartObjective() override;
  void OnCompleteObjective() override;
  void LevelUpdated(int level, int exp);

 private:
  engine::Routine IE_CompleteSoon();
  engine::RoutineHandle wait_;

  ENGINE_CLASS(ReachStoreLevelObjective, Objective, (requiredStoreLevel), (), ())
};

// Done by the next raise of one event of the store; some are done at once when nothing is left to do.
class EventObjective : public Objective {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  void Happened() { OnCompleteObjective(); }

 protected:
  virtual engine::Event<>& Trigger() = 0;
  virtual bool AlreadyDone() const { return false; }

  ENGINE_CLASS_NOFIELDS(EventObjective, Objective)
};

class BuyLicense : public EventObjective {
 protected:
  engine::Event<>& Trigger() override;
  bool AlreadyDone() const override;
  ENGINE_CLASS_NOFIELDS(BuyLicense, EventObjective)
};

class BuySection : public EventObjective {
 protected:
  engine::Event<>& Trigger() override;
  bool AlreadyDone() const override;
  ENGINE_CLASS_NOFIELDS(BuySection, EventObjective)
};

class UseGarbageCollection : public EventObjective {
 protected:
  engine::Event<>& Trigger() override;
  ENGINE_CLASS_NOFIELDS(UseGarbageCollection, EventObjective)
};

class UseHireCashier : public EventObjective {
 protected:
  engine::Event<>& Trigger() override;
  ENGINE_CLASS_NOFIELDS(UseHireCashier, EventObjective)
};

}  // namespace game
