/*
 * The fixture builds a small interface world for each test and tears it down again, and the
 * journal behind it records calls and injects delays or failures. The constructor publishes its
 * journal through a file-local pointer, which is how screens created by the engine find it. Tests
 * start a transition, step frames with Await until its handle ends, and then read the journal or
 * the error. Since there is one such pointer, only one fixture can be in use at a time.
 */
#include "orvane/screens/ScreenFixture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "orvane/screens/ScreenResources.h"

namespace Orvane::UI::testing {
namespace {
Journal* running = nullptr;
}

// Dereferences the pointer unchecked, so it is valid only between the fixture's constructor and
// destructor.
Journal& TheJournal() { return *running; }

std::string NameOf(const ScreenBase* screen) { return screen ? screen->Id() : "-"; }

// The line is recorded before any outcome is chosen, so failed and held calls show up too. A
// listed failure wins over a gate; with neither, the task is already complete.
engine::Task<void> Journal::Awaited(const std::string& id, const char* member) {
  std::string key = id + ":" + member;
  lines.push_back(key);
  if (std::find(failing.begin(), failing.end(), key) != failing.end())
    return [](std::string what) -> engine::Task<void> {
      // The co_return below makes the lambda a coroutine, so this exception ends up in the
      // returned task and does not leave Awaited directly. The text is passed as a parameter
      // because a parameter is copied into the coroutine, while a capture would die with the
      // lambda.
      throw engine::InvalidOperationError(what + " failed");
      co_return;
    }(key);
  if (auto it = gates.find(key); it != gates.end()) return it->second.GetTask();
  return engine::CompletedTask();
}

// Unlike Awaited, a failure is thrown straight at the caller, since receivers return no task.
void Journal::Say(const std::string& line) {
  lines.push_back(line);
  if (std::find(failing.begin(), failing.end(), line) != failing.end())
    throw engine::InvalidOperationError(line + " failed");
}

namespace {
engine::Input& InstallInterface(engine::World& world, bool drawn) {
  if (drawn) engine::render::Install(world);
  engine::ui::Install(world);
  return engine::input::Get();
}
// Without the shipped assets a blank setting is created, so a test starts from defaults and sets
// only the values it needs.
DefaultTransitionSetting& Settings(bool shipped) {
  if (!shipped) return engine::assets::Store().Create<DefaultTransitionSetting>("DefaultTransitionSetting");
  std::vector<std::string> errors;
  EXPECT_TRUE(Install(HEMLINE_ASSETS "/screens", errors)) << (errors.empty() ? "" : errors.front());
  return DefaultTransitionSetting::Instance();
}
}  // namespace

ScreenFixture::ScreenFixture(Kind kind)
    : input(InstallInterface(world, kind == Kind::Drawn)), settings(Settings(kind == Kind::Drawn)) {
  running = &journal;
  input.SetScreenSize({1920, 1080});
  library_ = &world.CreateTemplate("ScreenTemplates");
  engine::Node& canvas = engine::Node::Create<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::CanvasScaler>();
  canvas_ = &canvas.AddComponent<engine::Canvas>();
  Frames(1);
}

ScreenFixture::~ScreenFixture() {
  // The canvas goes first, while resources and the journal still exist, because destroying a
  // container runs Cleanup on its screens and that writes to the journal.
  world.DestroyImmediate(canvas_->GetNode());
  engine::resources::Clear();
  engine::assets::Store().Clear();
  running = nullptr;
}

void ScreenFixture::Await(const AsyncProcessHandlePtr& handle, int limit) {
  // Stops after limit frames of 1/60 s, so a routine that never ends fails the test instead of
  // hanging it.
  for (int i = 0; i < limit && !handle->IsTerminated(); ++i) Frames(1, 1 / 60.0f);
  ASSERT_TRUE(handle->IsTerminated()) << "the routine did not end";
}

void ScreenFixture::ExpectEachFails(const std::vector<FailingStart>& starts, const std::function<void()>& unchanged) {
  for (const FailingStart& c : starts) {
    SCOPED_TRACE(c.what);
    auto handle = c.start();
    Await(handle);
    // Cleared only after the handle has ended, since a failure may strike frames after the start,
    // and before the next entry, which must not inherit it.
    journal.failing.clear();
    EXPECT_EQ(ErrorOf(*handle), c.error);
    // Gives delayed destruction a frame to finish, so that child counts are right when unchanged
    // looks at them.
    Frames(1);
    unchanged();
  }
}

std::string ScreenFixture::ErrorOf(const AsyncProcessHandle& handle) {
  if (!handle.HasError()) return {};
  try {
    // Rethrowing is the way to read the text of a stored exception; one not derived from
    // std::exception would leave this function.
    std::rethrow_exception(handle.Exception());
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace Orvane::UI::testing
