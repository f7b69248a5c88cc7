#pragma once
// A customer's payment, the cash or the card held out over the counter: a tap on
// it (half a second after it appears) takes it, unless a hired cashier works the counter.

#include <vector>

#include "engine/render/Outline.h"
#include "engine/scene/World.h"

namespace game {

class CustomerFSM;

class MoneyReceiveMethod : public engine::Component {
 public:
  static constexpr float kTapReach = 10;
  // It cannot be taken sooner after it appears.
  static constexpr float kReadySeconds = 0.5f;
  static constexpr float kToCounterSeconds = 0.5f;

  engine::Ref<CustomerFSM> npc;
  // It can still be taken.
  bool checkingOut = true;
  float elapsedTime = 0;
  std::vector<engine::Ref<engine::Outline>> outlines;

  // The customer lowers its hand.
  virtual void SendMethod();

 protected:
  void Frame() override;
  void Outline(bool on) const;

  ENGINE_CLASS(MoneyReceiveMethod, engine::Component, (npc, checkingOut, elapsedTime, outlines, SendMethod), (), ())
};

// The cash: what the customer hands over goes down by the till and the drawer opens.
class CashReceiveMethod : public MoneyReceiveMethod {
 public:
  float money = 0;
  void SendMethod() override;

  ENGINE_CLASS(CashReceiveMethod, MoneyReceiveMethod, (money), (), ())
};

// The card: laid by the till, and the keypad opens.
class CardReceiveMethod : public MoneyReceiveMethod {
 public:
  void SendMethod() override;

  ENGINE_CLASS_NOFIELDS(CardReceiveMethod, MoneyReceiveMethod)
};

}  // namespace game
