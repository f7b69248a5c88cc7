/*
 * Lists the obstacle with the navigation scene while it is enabled; on disabling, an absent
 * navigation module means there is nothing to leave.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavScene.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/World.h"

namespace engine {

void NavObstacle::Enabled() { GetWorld().GetModule<NavigationWorld>().scene_->AddObstacle(*this); }

void NavObstacle::Disabled() {
  if (auto* navigation = GetWorld().FindModule<NavigationWorld>()) navigation->scene_->RemoveObstacle(*this);
}

}  // namespace engine
