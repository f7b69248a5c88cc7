#pragma once
// The framework core's start-up, which the host runs once, after installing its
// device and the world's routines and before it loads assets and the first scene.

#include <vector>

#include "engine/scene/World.h"
#include "orvane/core/EventBusUtility.h"

namespace Orvane {

// Registers the framework's asset types, then runs the three start-up hooks: the
// App root (which loads the data file), the frame-loop systems, and the list of
// the project's event types that its registration code hands over.
void Startup(engine::World& world, std::vector<EventBusUtility::EventType> eventTypes = {});

}  // namespace Orvane
