/*
 * Switches input off and on for containers around a transition, with both calls going through
 * Lock, which reads the settings to choose no container, the running one or all.
 */
#include "orvane/screens/InteractionLock.h"

#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/PageContainer.h"
#include "orvane/screens/PopupContainer.h"
#include "orvane/screens/SheetContainer.h"

namespace Orvane::UI {
namespace {

// Every registered container: pages, then popups, then sheets.
template <class F>
void ForEachContainer(F&& f) {
  // A container that is gone tests false and is passed over. `f` must not add or remove
  // containers, since the live lists are being walked.
  for (const auto& page : PageContainer::Instances())
    if (page) f(static_cast<ScreenContainer&>(*page));
  for (const auto& popup : PopupContainer::Instances())
    if (popup) f(static_cast<ScreenContainer&>(*popup));
  for (const auto& sheet : SheetContainer::Instances())
    if (sheet) f(static_cast<ScreenContainer&>(*sheet));
}

void Lock(ScreenContainer& running, bool interactable) {
  if (DefaultTransitionSetting::EnableInteractionInTransition()) return;
  if (!DefaultTransitionSetting::ControlInteractionAllContainer()) return running.SetInteractable(interactable);
  ForEachContainer([&](ScreenContainer& container) { container.SetInteractable(interactable); });
}

}  // namespace

void InteractionLock::Apply(ScreenContainer& running) { Lock(running, false); }

void InteractionLock::Release(ScreenContainer& running) {
  bool busy = false;
  // The running container is counted too, so its flag must be down already. If a page and a popup
  // container overlap, the first to finish returns here and the second unlocks both.
  ForEachContainer([&](ScreenContainer& container) { busy = busy || container.IsInTransition(); });
  if (busy && DefaultTransitionSetting::ControlInteractionAllContainer()) return;
  Lock(running, true);
}

}  // namespace Orvane::UI
