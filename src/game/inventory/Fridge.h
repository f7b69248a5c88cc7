#pragma once
// Glass cabinets: containers with doors that open for the player, for a box held
// at one of their areas and for customers. A freezer's lid turns about x, a
// fridge's door and a double cabinet's two doors about y.

#include "game/inventory/Container.h"

namespace game {

class DoorContainer : public Container {
 public:
  engine::Ref<engine::Transform> door;
  float doorMaxAngle = 0;  // degrees
  bool doorOpened = false;
  engine::Tween doorTween;
  engine::Ref<InteractionButton> open, close;

  static constexpr float kDoorSeconds = 0.5f;

  // Opens the doors (the open button, a box at an area, a customer).
  virtual void OnActorGetNear();
  // Closes them again.
  virtual void OnActorLeave();

  void OnPointed() override;
  void OnStopPointing() override;
  void Picked(Player& holder) override;
  void OnItemBoxPointing() override { OnActorGetNear(); }
  void OnItemBoxStopPointing() override;

 protected:
  void OnOnDestroy() override;
  // Turns the doors open or shut over half a second.
  virtual void SwingDoors(bool opening) = 0;
  // The local Euler angles of an open door of `angle` degrees.
  virtual engine::Vec3 OpenAngles(float angle) const = 0;
  void Swing(engine::Transform& hinge, engine::Tween& tween, float angle, bool opening);

  ENGINE_CLASS(DoorContainer, Container, (door, doorMaxAngle, doorOpened, open, close, OnActorGetNear, OnActorLeave),
               (), ())
};

class Freezer final : public DoorContainer {
 protected:
  void SwingDoors(bool opening) override { Swing(*door, doorTween, doorMaxAngle, opening); }
  engine::Vec3 OpenAngles(float angle) const override { return {angle, 0, 0}; }
  ENGINE_CLASS_NOFIELDS(Freezer, DoorContainer)
};

class Fridge final : public DoorContainer {
 protected:
  void SwingDoors(bool opening) override { Swing(*door, doorTween, doorMaxAngle, opening); }
  engine::Vec3 OpenAngles(float angle) const override { return {0, angle, 0}; }
  ENGINE_CLASS_NOFIELDS(Fridge, DoorContainer)
};

class FridgeDoubleDoor final : public DoorContainer {
 public:
  engine::Ref<engine::Transform> door2;
  float door2MaxAngle = 0;
  engine::Tween door2Tween;

 protected:
  void SwingDoors(bool opening) override;
  engine::Vec3 OpenAngles(float angle) const override { return {0, angle, 0}; }
  ENGINE_CLASS(FridgeDoubleDoor, DoorContainer, (door2, door2MaxAngle), (), ())
};

}  // namespace game
