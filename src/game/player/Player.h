#pragma once
// The player's hands: every frame the crosshair points at what lies ahead, and
// the hands hold at most one object, which they throw or place.

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace game {

class Interactable;
class InteractionButton;
class ItemBox;
class Pickable;

class Player : public engine::Component {
 public:
  // The hand.
  engine::Ref<engine::Transform> holdTransform;
  // The held object.
  engine::Ref<Pickable> pickupObject;
  // Layers of the objects that can be pointed at.
  int32_t interactableLayers = 0;
  // The throw button while holding.
  engine::Ref<InteractionButton> throwBtn;
  // The hands are busy: holding, at the PC or the counter, or pricing a shelf.
  bool interacting = false;
  engine::Ref<Interactable> pointingObject;
  // The box under the crosshair, for the info popup.
  engine::Ref<ItemBox> itemBox;
  // Layers of what blocks a throw.
  int32_t collideMask = 0;

  void PickUp(Pickable& obj);
  // Throws the held object, unless something is in the way.
  void Throw();
  // Puts the held object down at a pose (Euler degrees) over half a second.
  void PlaceObject(engine::Vec3 pos, engine::Vec3 rot, bool isKinematic);
  // The nearest of the first `count` hits of the pointing ray (the earlier of equals).
  engine::RaycastHit GetClosestHit(int count) const;

 protected:
  void Frame() override;

 private:
  void Point();
  void StopPointing();
  void UpdateInfoPopup(Interactable& pointed);
  void HideInfoPopup();
  bool ThrowBlocked(const Pickable& held);
  // The held object is let go: the hands are free and the throw button goes.
  void ReleaseHeld();

  std::array<engine::RaycastHit, 16> internalHits;
  std::array<engine::Ref<engine::Collider>, 16> internalColliders;

  ENGINE_CLASS(Player, engine::Component,
               (holdTransform, pickupObject, interactableLayers, throwBtn, interacting, pointingObject, itemBox,
                collideMask, Throw),
               (), ())
};

}  // namespace game
