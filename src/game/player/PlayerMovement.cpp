#include "game/player/PlayerMovement.h"

#include "game/player/InputManager.h"

namespace game {

// The world's right axis takes the joystick's horizontal axis and its forward axis the vertical one.
engine::CharacterInput PlayerMovement::ReadInput() {
  engine::CharacterInput input;
  if (const InputManager* controls = InputManager::instance.TryGet())
    input.move = engine::axis::right * controls->move.y + engine::axis::forward * controls->move.x;
  return input;
}

}  // namespace game
