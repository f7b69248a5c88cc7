/*
 * Switches its own node off once the objective index reaches lastTutorialIndex; without a manager
 * it does nothing.
 */
#include "content/TutorialFrame.h"

namespace content {

void TutorialFrame::Frame() {
  const game::ObjectiveManager* manager = chain.TryGet();
  if (manager && manager->currentObjectiveIndex >= manager->lastTutorialIndex) GetNode().SetActive(false);
}

}  // namespace content
