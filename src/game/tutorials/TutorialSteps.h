/*
 * Declares the tutorial's step classes in layers over Objective: Tutorial overrides the start
 * hook, and ObjectTurorial adds a target node, an offset and the arrow's references. The concrete
 * steps build on one of these two, directly or through InteractableObjectTapTutorial. Three of
 * them also have a method for a game event: ItemPlaced, Delivered and Checkout.
 * PickUpItemBoxTutorial holds references to three other steps as well as to what it spawns and
 * where.
 */
#pragma once
// The tutorial's steps: objectives of the chain that each wait for one thing the
// player does, most of them pointing at its target with a bobbing arrow.

#include "game/objectives/Objective.h"
#include "game/store/ItemSO.h"

namespace game {

// Forward declarations are enough, because the steps hold these types only through engine::Ref.
class Container;
class ItemArea;
class ItemBox;
class TutorialArrow;

class Tutorial : public Objective {
 public:
  void OnStartObjective() override;

 protected:
  void Track() const;
  ENGINE_CLASS_NOFIELDS(Tutorial, Objective)
};

class ObjectTurorial : public Tutorial {
 public:
  engine::Ref<engine::Node> targetObject;
  engine::Vec3 offset{0};
  engine::Ref<TutorialArrow> arrowPrefab;
  engine::Ref<engine::Node> arrow;

  void OnStartObjective() override;
  void OnCompleteObjective() override;

 protected:
  // Protected, so a derived step can also show or hide the arrow at moments other than its start
  // and completion.
  void ShowArrow();
  void HideArrow();
  ENGINE_CLASS(ObjectTurorial, Tutorial, (targetObject, offset, arrowPrefab, arrow), (), ())
};

// Named ahead of their definitions below, because PickUpItemBoxTutorial refers to all three.
class OpenBoxTutorial;
class DisplaceItemTutorial;
class SetPriceItemTutorial;

class PickUpItemBoxTutorial : public ObjectTurorial {
 public:
  static constexpr int kStartingPackage = 12;
  engine::Ref<OpenBoxTutorial> openBoxTutorial;
  engine::Ref<DisplaceItemTutorial> displaceItemTutorial;
  engine::Ref<SetPriceItemTutorial> setPriceItemTutorial;
  engine::Ref<ItemSO> firstItemToSpawn, firstContainerToSpawn;
  engine::Ref<engine::Transform> itemSpawnPos, containerSpawnPos;

  // The starting shelf, kinematic, and a full box of the first product; returns the shelf.
  engine::Node& SpawnStartingProps();
  void OnStartObjective() override;
  void OnCompleteObjective() override;

 private:
  // Left out of the ENGINE_CLASS list below, unlike the public references, so it stays private
  // state of this step.
  engine::Ref<ItemBox> box_;
  ENGINE_CLASS(PickUpItemBoxTutorial, ObjectTurorial,
               (openBoxTutorial, displaceItemTutorial, setPriceItemTutorial, firstItemToSpawn, firstContainerToSpawn,
                itemSpawnPos, containerSpawnPos),
               (), ())
};

class OpenBoxTutorial : public Tutorial {
 public:
  // Public, so a step that holds a reference to this one, as PickUpItemBoxTutorial does, can set
  // it.
  engine::Ref<ItemBox> targetBox;
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  ENGINE_CLASS(OpenBoxTutorial, Tutorial, (targetBox), (), ())
};

// Done when an item placed leaves exactly one in the held box.
class DisplaceItemTutorial : public ObjectTurorial {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  // With three items in the box, the first placement leaves two and the step goes on; the second
  // leaves one and ends it.
  void ItemPlaced();
  ENGINE_CLASS_NOFIELDS(DisplaceItemTutorial, ObjectTurorial)
};

class SetPriceItemTutorial : public ObjectTurorial {
 public:
  engine::Ref<Container> targetContainer;
  void OnStartObjective() override;
  void OnCompleteObjective() override;

 private:
  // Private and not in the ENGINE_CLASS list, whereas targetContainer is in it.
  engine::Ref<ItemArea> area_;
  ENGINE_CLASS(SetPriceItemTutorial, ObjectTurorial, (targetContainer), (), ())
};

class ThrowToTrashTutorial : public ObjectTurorial {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  ENGINE_CLASS_NOFIELDS(ThrowToTrashTutorial, ObjectTurorial)
};

// Shared base of the three steps below, which add no members: a change to its start or completion
// changes all of them.
class InteractableObjectTapTutorial : public ObjectTurorial {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  ENGINE_CLASS_NOFIELDS(InteractableObjectTapTutorial, ObjectTurorial)
};

class OpenStoreTutorial : public InteractableObjectTapTutorial {
  ENGINE_CLASS_NOFIELDS(OpenStoreTutorial, InteractableObjectTapTutorial)
};
class OpenPCTutorial : public InteractableObjectTapTutorial {
  ENGINE_CLASS_NOFIELDS(OpenPCTutorial, InteractableObjectTapTutorial)
};
class CheckoutTutorial : public InteractableObjectTapTutorial {
  ENGINE_CLASS_NOFIELDS(CheckoutTutorial, InteractableObjectTapTutorial)
};

// Derives from Tutorial directly, so it has no target node or arrow to set up.
class OrderAProductTutorial : public Tutorial {
 public:
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  void Delivered(ItemType type);
  ENGINE_CLASS_NOFIELDS(OrderAProductTutorial, Tutorial)
};

class CheckoutProcessTutorial : public Tutorial {
 public:
  static constexpr int kCheckouts = 2;
  // Starts at zero and is listed in ENGINE_CLASS, unlike the constant above it.
  int checkoutCount = 0;
  void OnStartObjective() override;
  void OnCompleteObjective() override;
  void Checkout();
  ENGINE_CLASS(CheckoutProcessTutorial, Tutorial, (checkoutCount), (), ())
};

}  // namespace game
