/*
 * Runs the start-up hooks in a fixed order, with the settings type registered before App::Init.
 */
#include "orvane/core/Startup.h"

#include "orvane/core/App.h"
#include "orvane/core/GameLoop.h"
#include "orvane/core/VestrelSettings.h"

namespace Orvane {

void Startup(engine::World& world, std::vector<EventBusUtility::EventType> eventTypes) {
  engine::types::Register<VestrelSettings>();
  App::Init(world);
  PlayerLoop::GameLoop::Init(world);
  EventBusUtility::Init(std::move(eventTypes));
}

}  // namespace Orvane
