/*
 * Ties registration to the component's life: one binding pairs creation with destruction, the
 * other enabling with disabling.
 */
#include "orvane/scriptable/EventListenerBase.h"

#include "engine/scene/Node.h"

namespace Orvane::Scriptable {

void EventListenerBase::Created() {
  if (binding == Binding::UNTIL_DESTROY) ToggleRegistration(true);
  // Hiding comes after registering, so an UNTIL_DESTROY listener goes on answering while its node
  // is inactive.
  GetNode().SetActive(!disableAfterSubscribing);
}

void EventListenerBase::Enabled() {
  if (binding == Binding::UNTIL_DISABLE) ToggleRegistration(true);
}

void EventListenerBase::Disabled() {
  if (binding == Binding::UNTIL_DISABLE) Unregister();
}

void EventListenerBase::Destroyed() {
  if (binding == Binding::UNTIL_DESTROY) Unregister();
}

// Cancelling also drops timed responses already under way.
void EventListenerBase::Unregister() {
  ToggleRegistration(false);
  cancellationTokenSource.Cancel();
}

}  // namespace Orvane::Scriptable
