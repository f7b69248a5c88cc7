#pragma once
// While a container shows something new, containers take no input: every page,
// popup and sheet container (or the running one alone, by the settings), until
// none is in transition any more.

namespace Orvane::UI {

class ScreenContainer;

namespace InteractionLock {
// Right after the container's in-transition flag is set.
void Apply(ScreenContainer& running);
// Once the container's flag is cleared; with the lock on every container, they
// come back only when no container is in transition.
void Release(ScreenContainer& running);
}  // namespace InteractionLock

}  // namespace Orvane::UI
