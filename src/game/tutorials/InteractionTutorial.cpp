/*
 * Hands the skip to the button itself, or does nothing without one.
 */
#include "game/tutorials/InteractionTutorial.h"

#include "game/hud/InteractionButton.h"

namespace game {

void InteractionTutorial::Skip() {
  if (InteractionButton* open = button.TryGet()) open->StopTutorial();
}

}  // namespace game
