/*
 * Walks from a node up to the root and refuses at the first enabled group that is not
 * interactable, unless a lower one ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    for (const auto& component : n->Components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (!group || !group->IsActiveAndEnabled()) continue;
      if (!group->interactable_) return false;
      if (group->ignoreParentGroups_) return true;
    }
  }
  return true;
}

}  // namespace engine
