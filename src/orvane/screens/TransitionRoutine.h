#pragma once
// Plays a transition on unscaled frame time, so the game's time scale never
// slows a screen down.

#include <functional>

#include "engine/async/Routine.h"
#include "orvane/screens/Animation.h"

namespace Orvane::UI::TransitionExtension {

// Reports 0, then the share played after each frame, ending with 1; a transition
// of no length reports 0 alone and ends at once. A frame's time is added by an
// action on the framework's update, before the routine looks.
engine::Routine CreateRoutine(TransitionPtr transition, std::function<void(float)> progress = {});

}  // namespace Orvane::UI::TransitionExtension
