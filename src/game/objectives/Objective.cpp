/*
 * Ties an objective to the manager above it in the scene and numbers its title.
 */
#include "game/objectives/Objective.h"

#include "game/hud/LocalizationStringManager.h"
#include "game/objectives/ObjectiveManager.h"

namespace game {

void Objective::Created() {
  if (!objectiveManager) objectiveManager = GetComponentInParent<ObjectiveManager>();
}

ObjectiveManager& Objective::Manager() {
  if (!objectiveManager) objectiveManager = GetComponentInParent<ObjectiveManager>();
  return *objectiveManager;
}

void Objective::OnStartObjective() {
  Manager();
  // Sibling indices start at 0, so the first child is shown as 1.
  LocalizationStringManager::UpdateArgument(objectiveTitleString, GetNode().SiblingIndex() + 1);
}

}  // namespace game
