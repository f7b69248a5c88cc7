#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    std::vector<CanvasGroup*> groups;
    n->GetComponents(groups);
    for (CanvasGroup* group : groups) {
      if (!group->IsActiveAndEnabled()) continue;
      if (!group->interactable_) return false;
      if (group->ignoreParentGroups_) return true;
    }
  }
  return true;
}

}  // namespace engine
