/*
 * Runs Startup on a fresh world with a temporary device and checks what it leaves behind: the
 * global App node, the registered event types, the game loop's system and a known settings type.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "orvane/core/App.h"
#include "orvane/core/GameLoop.h"
#include "orvane/core/Startup.h"
#include "orvane/core/TempDevice.h"

namespace Orvane {
namespace {

struct Opened : IEvent {};

TEST(StartupTest, RunsTheThreeHooksBeforeTheFirstScene) {
  testing::TempDeviceScope device;
  engine::World world;
  engine::routines::Install(world);
  Startup(world, EventBusUtility::Types<Opened>());

  EXPECT_EQ(App::Global().GetNode().Name(), "App");
  EXPECT_EQ(EventBusUtility::EventTypes(), std::vector<std::type_index>{typeid(Opened)});
  const auto& phases = world.Loop();
  const auto& time = phases[static_cast<size_t>(engine::FindLoopSystem(phases, typeid(engine::loop::TimeUpdate)))];
  // The system must come first among the time update's subsystems, not merely be present.
  EXPECT_EQ(time.subSystems.front().type, std::type_index(typeid(PlayerLoop::GameLoop::GameLoopPreTimeUpdate)));
  EXPECT_NE(engine::types::Find("VestrelSettings"), nullptr);
  // The list of event types is reached through static calls, so it is emptied for later tests.
  EventBusUtility::Init({});
}

}  // namespace
}  // namespace Orvane
