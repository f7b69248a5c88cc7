/*
 * Drives the framework's root object frame by frame and records what runs in `notes`, so the order
 * of subscribers, timers and queued work can be compared as a list. Application events such as
 * focus, pause and quit are sent through the world, as the engine would send them. The fixture
 * also counts logged errors, so a test that provokes one must announce it with ExpectErrors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "orvane/core/App.h"
#include "orvane/core/AppFixture.h"
#include "orvane/core/Data.h"
#include "orvane/core/Invariant.h"
#include "orvane/core/ODebug.h"

namespace Orvane {
namespace {

class AppTest : public testing::AppFixture {
 protected:
  // Appends to `notes`; runs on the main thread only.
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  engine::Callback<> NoteCallback(std::string text) {
    return engine::Callback<>::Function(nullptr, Note(std::move(text)), "note");
  }
  std::vector<std::string> notes;
};

TEST_F(AppTest, TheRootIsAPersistentObjectNamedAppMadeOncePerWorld) {
  engine::Node& node = App::Global().GetNode();
  EXPECT_EQ(node.Name(), "App");
  EXPECT_EQ(&node.GetScene(), &world.PersistentScene());
  // A second Init on the same world keeps the existing root and what is registered on it.
  App::Init(world);
  EXPECT_EQ(&App::Global().GetNode(), &node);
}

TEST_F(AppTest, AFrameRunsUpdateSubscribersThenTimersThenWorkFromOtherThreadsInOrder) {
  App::AddListener(UpdateMode::Update, NoteCallback("update"));
  App::Delay(0, Note("timer"));
  std::thread worker([this] {
    for (const char* name : {"A", "B", "C"}) App::RunOnMainThread(Note(name));
  });
  // Joined before the frame runs, so all three calls are already queued, in the worker's order,
  // and the result does not depend on thread timing.
  worker.join();
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"update", "timer", "A", "B", "C"}));
}

TEST_F(AppTest, ListenersMayRepeatWhilePauseFocusAndQuitCallbacksAreSubscribedOnce) {
  engine::Callback<> update = NoteCallback("update");
  App::AddListener(UpdateMode::Update, update);
  App::AddListener(UpdateMode::Update, update);
  Frames(1);
  EXPECT_EQ(notes.size(), 2u);
  // Takes away one of the two equal entries, so the next frame adds a single note: 2 + 1 = 3.
  App::RemoveListener(UpdateMode::Update, update);
  Frames(1);
  EXPECT_EQ(notes.size(), 3u);

  int focusCalls = 0;
  auto focus = engine::Callback<bool>::Function(nullptr, [&](bool) { ++focusCalls; }, "focus");
  App::AddFocusCallback(focus);
  // Adding an equal focus callback again has no effect, whereas update listeners pile up.
  App::AddFocusCallback(focus);
  world.SendFocus(true);
  EXPECT_EQ(focusCalls, 1);
}

TEST_F(AppTest, ModesOutsideTheThreeFailNamingMode) {
  // Just past the last of the three modes; the error must carry both the parameter's name and the
  // bad value.
  const auto bad = static_cast<UpdateMode>(3);
  try {
    App::AddListener(bad, NoteCallback("x"));
    FAIL() << "no error";
  } catch (const engine::ArgumentOutOfRangeError& e) {
    EXPECT_EQ(e.Parameter(), "mode");
    EXPECT_NE(std::string(e.what()).find("3"), std::string::npos);
  }
  EXPECT_THROW(App::RemoveListener(bad, NoteCallback("x")), engine::ArgumentOutOfRangeError);
}

TEST_F(AppTest, EngineNotificationsFanOutToTheirLists) {
  App::AddListener(UpdateMode::FixedUpdate, NoteCallback("fixed"));
  App::AddListener(UpdateMode::LateUpdate, NoteCallback("late"));
  App::AddPauseCallback(
      engine::Callback<bool>::Function(nullptr, [&](bool p) { notes.push_back(p ? "paused" : "resumed"); }));
  App::AddQuitCallback(NoteCallback("quit"));
  // The expected list has a single "fixed", so the frame has to be short enough for one fixed
  // step.
  Frames(1, 0.02f);
  world.SendPause(true);
  world.SendQuit();
  EXPECT_EQ(notes, (std::vector<std::string>{"fixed", "late", "paused", "quit"}));
}

TEST_F(AppTest, AThrowingUpdateSubscriberPutsTheFramesTimersAndQueueOffToTheNextFrame) {
  ExpectErrors(1);
  bool thrown = false;
  App::AddListener(UpdateMode::Update, engine::Callback<>::Function(nullptr, [&] {
                     // Throws on the first call only: exchange returns the old false once and true
                     // from then on, so the second frame gets past this subscriber.
                     if (!std::exchange(thrown, true)) throw std::runtime_error("broken subscriber");
                   }));
  App::Delay(0, Note("timer"));
  App::RunOnMainThread(Note("queued"));
  Frames(1);
  // The exception ends the whole update for this frame. The timer and the queued call are delayed,
  // not lost.
  EXPECT_TRUE(notes.empty());
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"timer", "queued"}));
}

TEST_F(AppTest, AThrowingQueuedCallableLeavesTheRestOfItsBatchForTheNextFrame) {
  ExpectErrors(1);
  App::RunOnMainThread(Note("a"));
  App::RunOnMainThread([] { throw std::runtime_error("broken work"); });
  App::RunOnMainThread(Note("c"));
  Frames(1);
  // The failing call is taken off the queue before it can block the rest: it is not tried again,
  // which the single expected error confirms, and "c" runs one frame later.
  EXPECT_EQ(notes, std::vector<std::string>{"a"});
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"a", "c"}));
}

TEST_F(AppTest, ToMainThreadQueuesACallWithTheArgumentsOfItsMoment) {
  std::vector<std::pair<int, std::string>> calls;
  auto action = engine::Callback<int, std::string>::Function(
      nullptr, [&](int n, std::string s) { calls.emplace_back(n, s); }, "action");
  auto queued = App::ToMainThread(action);
  std::thread worker([&] {
    // Each call keeps its own arguments in the queue; the worker has ended by the time they are
    // used.
    queued(1, "one");
    queued(2, "two");
  });
  worker.join();
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{1, "one"}, {2, "two"}}));

  // Wrappers compare by the callback inside them, so two wrappers of nothing are equal and one of
  // nothing differs from one of something.
  EXPECT_EQ(App::ToMainThread(engine::Callback<int>()), App::ToMainThread(engine::Callback<int>()));
  EXPECT_FALSE(App::ToMainThread(engine::Callback<>()) == App::ToMainThread(NoteCallback("x")));
}

TEST_F(AppTest, DeltaTimeIsScaledForNormalAndUnscaledForAnythingElse) {
  world.GetTime().timeScale = 0.5f;
  Frames(1, 0.2f);
  EXPECT_FLOAT_EQ(App::DeltaTime(TimeMode::Normal), 0.1f);
  EXPECT_FLOAT_EQ(App::DeltaTime(TimeMode::Unscaled), 0.2f);
  // 7 is no known mode and falls to the unscaled time, 0.2, not to 0.2 * 0.5 = 0.1.
  EXPECT_FLOAT_EQ(App::DeltaTime(static_cast<TimeMode>(7)), 0.2f);
}

TEST_F(AppTest, TheFirstStartIsRecordedInMemoryAndReachesTheFileOnFocusLoss) {
  EXPECT_EQ(App::UnixEpoch, DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  // Removes the entry made when the fixture started the app, so the reading falls back to the
  // epoch. The file saved next gives the size without the entry, to compare with later.
  Data::DeleteAll();
  EXPECT_EQ(App::GetAppFirstOpenTimestamp(), App::UnixEpoch);
  Data::SaveAll();
  const auto file = device.Folder() / "masterdata_0.fo";
  const auto emptySize = std::filesystem::file_size(file);

  // A new start on a simulated clock, over a store without the entry.
  engine::clock::SetSource([] { return 1'700'000'000.0; });
  // Without this Init would find the existing root and record no new start.
  world.DestroyImmediate(App::Global().GetNode());
  App::Init(world);
  engine::clock::SetSource({});
  // 1,700,000,000 seconds after the start of 1970 in UTC.
  const auto expected = DateTime::FromCivil(2023, 11, 14, 22, 13, 20, DateTimeKind::Utc);
  EXPECT_EQ(App::GetAppFirstOpenTimestamp(), expected);
  // Gaining focus writes nothing; only losing it saves the data.
  world.SendFocus(true);
  EXPECT_EQ(std::filesystem::file_size(file), emptySize) << "nothing written before a focus loss";

  world.SendFocus(false);
  // Clears the entry from memory, so that after LoadAll the value can have come only from the
  // file.
  Data::DeleteAll();
  Data::LoadAll();
  EXPECT_EQ(App::GetAppFirstOpenTimestamp(), expected);
}

TEST_F(AppTest, DebugLogTagsAThemeAndTheConsoleCanBeSwitchedOff) {
  EXPECT_EQ(ODebug::Tagged("hello", "Ads"), "<color=#f75369>[Ads]</color> hello");
  EXPECT_EQ(ODebug::Tagged("hello", ""), "hello");
  std::vector<std::string> lines;
  int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  ODebug::LogWarning("careful", "T");
  // The sink writes into the local `lines` by reference, so it must be gone before the test
  // returns.
  engine::log::RemoveSink(sink);
  EXPECT_EQ(lines, std::vector<std::string>{"<color=#f75369>[T]</color> careful"});

  App::EnableZephalDebugLog(false);
  EXPECT_FALSE(engine::log::ConsoleEnabled());
  // The switch belongs to the log as a whole and not to this world, so it is left on for the tests
  // that follow.
  App::EnableZephalDebugLog(true);
  EXPECT_TRUE(engine::log::ConsoleEnabled());
}

}  // namespace
}  // namespace Orvane
