#pragma once
// The player's walk: the on-screen joystick (or W A S D, which drive it) turned
// into the first-person character's movement, relative to the camera's heading.

#include "engine/physics/FirstPersonCharacter.h"

namespace game {

class PlayerMovement : public engine::FirstPersonCharacter {
 protected:
  engine::CharacterInput ReadInput() override;

  ENGINE_CLASS_NOFIELDS(PlayerMovement, engine::FirstPersonCharacter)
};

}  // namespace game
