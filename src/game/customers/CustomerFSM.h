#pragma once
// A customer: it draws its wishes from the goods on display, walks to each shelf,
// takes or refuses each item by its price, queues at the counter, pays by cash or
// card and walks out. Its states are components on its object, one of them current.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Text.h"

namespace game {

class CustomerCollectState;
class CustomerMoveState;
class CustomerSkin;
class CustomerStateBase;
class Item;

class CustomerFSM : public engine::Component {
 public:
  static constexpr float kSkinScale = 0.94f;
  // Within this of a spot a customer stands at it.
  static constexpr float kArrival = 0.2f;

  std::vector<engine::Ref<CustomerSkin>> skinPrefabs;
  engine::Ref<CustomerSkin> skin;
  std::vector<engine::Ref<Item>> wantedItems;
  std::vector<engine::Ref<Item>> collectedItems;
  engine::Ref<engine::NavAgent> agent;
  // The shopping bag; its first child holds what was taken.
  engine::Ref<engine::Transform> bag;
  engine::Ref<CustomerStateBase> moveToCollectState, moveToQueueState, currentState;
  engine::Ref<CustomerMoveState> moveToZero, moveToCashierState;
  engine::Ref<engine::Animator> animator;
  // The notes a customer may hand over, ascending.
  std::vector<float> cashAmountToGive;
  engine::Ref<engine::Node> card, cash;
  // Holds the payment in the right hand.
  engine::Ref<engine::Transform> paymentMethodParent;
  engine::Ref<engine::Text> speechText;
  int selectedItemIndex = 0;

  void ChangeState(CustomerStateBase& next);
  void MoveToPos(engine::Vec3 target, CustomerMoveState& walk);
  // Moves on to the next wish that is still on display, or to the queue, or out.
  void OnCollectingDone();
  void UpdateQueue(int index);
  // Paid: walks out, its card or cash going into its bag.
  void MoveToDespawn();
  void OnItemCheckoutDone(float totalPrice);
  void OnItemScanned() { SetBool("HandMoney", true); }
  void OnGetMoney() { SetBool("HandMoney", false); }
  // Gives up a place in the queue it walked to (it could not reach it).
  void GiveUpQueue();
  // The wish being served is still for sale.
  bool IsDisplayed(const Item& item) const;
  void Say(const std::string& line);

  void SetBool(std::string_view parameter, bool value);
  void SetTrigger(std::string_view parameter);

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void PutOn(CustomerSkin& look);
  int WishCount() const;
  void ChoosePayment(float totalPrice);
  void WalkToWish();

  ENGINE_CLASS(CustomerFSM, engine::Component,
               (skinPrefabs, skin, wantedItems, collectedItems, agent, bag, moveToCollectState, moveToQueueState,
                currentState, moveToZero, moveToCashierState, animator, cashAmountToGive, card, cash,
                paymentMethodParent, speechText, selectedItemIndex, OnCollectingDone, MoveToDespawn, OnItemScanned,
                OnGetMoney),
               (), ())
};

}  // namespace game
