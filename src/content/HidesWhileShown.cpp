#include "content/HidesWhileShown.h"

namespace content {

void HidesWhileShown::Enabled() { Show(false); }

void HidesWhileShown::Disabled() { Show(true); }

// An alpha rather than the node's active state, which belongs to the hidden part's own owner.
void HidesWhileShown::Show(bool shown) const {
  engine::CanvasGroup* group = hidden.TryGet();
  if (!group) return;
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetBlocksRaycasts(shown);
}

}  // namespace content
