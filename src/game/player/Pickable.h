#pragma once
// An interactable that the player can carry: a tap takes it into the hand, and
// it is then thrown, dropped into the trash bin or placed.

#include "engine/physics/Rigidbody.h"
#include "game/player/Interactable.h"

namespace game {

class Player;
class TrashBin;

class Pickable : public Interactable {
 public:
  // Its pose in the hand (local position and Euler angles).
  engine::Vec3 offsetPos{0};
  engine::Vec3 offsetRot{0};
  // The trash bin may take it.
  bool destroyable = true;
  // The world save stores it.
  bool canSave = true;
  // The holder; none when it lies free.
  engine::Ref<Player> picker;
  engine::Event<> picked;
  engine::Event<> dropped;
  // The trash bin aimed at while held.
  engine::Ref<TrashBin> trashBin;

  // The object's physics body: found, or added when it has none, on first use.
  engine::Rigidbody& Body();

  virtual void Picked(Player& holder);
  virtual void Dropped();
  // Every frame while held: aims at a trash bin.
  virtual void PickableUpdate();
  virtual void OnThrow();
  void OnTapped() override;
  void ShowHint() override;

 protected:
  // Moves the object's own parts (those on the object's layer) to another layer.
  void MoveToLayer(const char* layerName);

  engine::Ref<engine::Rigidbody> body;

 private:
  void AimAtBin(TrashBin* bin);

  ENGINE_CLASS(Pickable, Interactable, (offsetPos, offsetRot, destroyable, canSave, picker, trashBin), (body), ())
};

}  // namespace game
