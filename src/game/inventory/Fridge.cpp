/*
 * Opens and closes the doors of a container and offers the button that fits their state. The
 * player's buttons, a box at an area and the price mode all end in OnActorGetNear or OnActorLeave,
 * which guard doorOpened and call the subclass's SwingDoors. Looking away removes the buttons
 * only, while picking the container up shuts the doors.
 */
#include "game/inventory/Fridge.h"

#include "game/hud/LocalizationStringManager.h"
#include "game/inventory/Buttons.h"

namespace game {

void DoorContainer::OnPointed() {
  Container::OnPointed();
  const LocalizationStringManager& texts = LocalizationStringManager::Get();
  if (!doorOpened) buttons::Ensure(open, texts.openString, engine::Bind<&DoorContainer::OnActorGetNear>(this));
  if (doorOpened) buttons::Ensure(close, texts.closeString, engine::Bind<&DoorContainer::OnActorLeave>(this));
}

void DoorContainer::OnStopPointing() {
  Container::OnStopPointing();
  buttons::Remove(close);
  buttons::Remove(open);
}

void DoorContainer::OnOnDestroy() {
  Container::OnOnDestroy();
  buttons::Remove(open);
  buttons::Remove(close);
}

void DoorContainer::Picked(Player& holder) {
  Container::Picked(holder);
  OnActorLeave();
}

void DoorContainer::OnItemBoxStopPointing() {
  Container::OnItemBoxStopPointing();
  OnActorLeave();
}

void DoorContainer::OnActorGetNear() {
  buttons::Remove(open);
  // The swing starts only from the shut state, so repeated calls do not restart it.
  if (!doorOpened) SwingDoors(true);
  doorOpened = true;
}

void DoorContainer::OnActorLeave() {
  buttons::Remove(close);
  if (doorOpened) SwingDoors(false);
  doorOpened = false;
}

void DoorContainer::Swing(engine::Transform& hinge, engine::Tween& tween, float angle, bool opening) {
  // A door reversed in mid swing would otherwise have two tweens pulling at one hinge.
  tween.Kill();
  tween = engine::tween::LocalRotate(hinge, opening ? OpenAngles(angle) : engine::Vec3(0), kDoorSeconds);
}

void FridgeDoubleDoor::SwingDoors(bool opening) {
  Swing(*door, doorTween, doorMaxAngle, opening);
  Swing(*door2, door2Tween, door2MaxAngle, opening);
}

}  // namespace game
