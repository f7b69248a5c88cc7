#pragma once
// The store-name sign: a tap opens the rename dialog.

#include "game/player/Interactable.h"

namespace game {

class StoreName : public Interactable {
 public:
  void OnTapped() override;
  void ShowHint() override;

  ENGINE_CLASS_NOFIELDS(StoreName, Interactable)
};

}  // namespace game
