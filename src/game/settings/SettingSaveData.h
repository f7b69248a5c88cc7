#pragma once
// The saved settings record, stored as JSON under "Settings".

#include "engine/core/Reflection.h"

namespace game {

struct SettingSaveData {
  bool music = true;
  bool sfx = true;
  int graphic = 0;
  float sensitivity = 0.5f;
  bool cheatActivated = false;
};
BOOST_DESCRIBE_STRUCT(SettingSaveData, (), (music, sfx, graphic, sensitivity, cheatActivated))

}  // namespace game
