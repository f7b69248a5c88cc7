#pragma once
// One look of a customer: a figure with its animator, and the two hand bones that
// the customer's bag and its payment hang from.

#include "engine/scene/World.h"

namespace game {

class CustomerSkin : public engine::Component {
 public:
  // The bones' names in a look's figure.
  static constexpr const char* kLeftHand = "Hand.L";
  static constexpr const char* kRightHand = "Hand.R";

  // The left hand, which carries the bag.
  engine::Ref<engine::Transform> bag;
  // The right hand, which holds what is taken and the payment.
  engine::Ref<engine::Transform> handSocket;

  // Finds both bones below the look's animator.
  void Setup();

  ENGINE_CLASS(CustomerSkin, engine::Component, (bag, handSocket, Setup), (), ())
};

}  // namespace game
