// The application component quiets the console down to errors, while the log's
// sinks, which the tests watch, still see every line.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/locale/Localization.h"
#include "game/GameFixture.h"
#include "game/session/Manager.h"
#include "services/Registry.h"
#include "services/ToastPort.h"

namespace game {
namespace {

// The log filter outlives a single test, so it is set back to Message here; otherwise the tests
// that run later in the process would inherit the Error level.
class ManagerTest : public testing::GameTest {
 protected:
  void TearDown() override {
    engine::log::SetFilter(engine::LogLevel::Message);
    GameTest::TearDown();
  }
};

TEST_F(ManagerTest, TheConsoleShowsOnlyErrorsOnceTheGameRunsAndSinksStillSeeAll) {
  ASSERT_TRUE(Manager::instance);
  EXPECT_EQ(engine::log::Filter(), engine::LogLevel::Error);

  std::vector<std::string> console, sink;
  // Both recorders hold references to the local vectors, so the sink is removed and the console
  // replaced before these go out of scope.
  engine::log::SetConsole([&](engine::LogLevel, std::string_view text) { console.emplace_back(text); });
  int token = engine::log::AddSink([&](engine::LogLevel, std::string_view text) { sink.emplace_back(text); });
  engine::log::Message("a message");
  engine::log::Warning("a warning");
  engine::log::RemoveSink(token);
  engine::log::SetConsole([](engine::LogLevel, std::string_view text) {
    // A string_view need not end in a null character, so the length is passed as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
  });
  EXPECT_TRUE(console.empty());
  EXPECT_EQ(sink, (std::vector<std::string>{"a message", "a warning"}));
}

class RecordingToast final : public services::ToastPort {
 public:
  explicit RecordingToast(std::vector<std::string>& shown) : shown_(shown) {}
  void Show(std::string_view message) override { shown_.emplace_back(message); }

 private:
  // A reference, because the toast is handed over to the registry while the test keeps reading the
  // list; the list must outlive the toast.
  std::vector<std::string>& shown_;
};

TEST_F(ManagerTest, AToastSpeaksThePlayersLanguageAndTheLogKeepsTheMessageAsWritten) {
  std::vector<std::string> shown, logged;
  services::Install<services::ToastPort>(std::make_unique<RecordingToast>(shown));
  int token = engine::log::AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) logged.emplace_back(text);
  });
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  Manager::ShowMessage("No internet connection!");
  // Without a table entry the text is shown unchanged, even with Chinese selected.
  Manager::ShowMessage("a message of no table");
  ASSERT_TRUE(engine::localization::Select("en"));
  engine::log::RemoveSink(token);
  EXPECT_EQ(shown, (std::vector<std::string>{"没有网络连接！", "a message of no table"}));
  EXPECT_EQ(logged, (std::vector<std::string>{"No internet connection!", "a message of no table"}));
  // Takes the recorder out of the registry while the list it writes to still exists.
  services::Install<services::ToastPort>(nullptr);
  // One for each ShowMessage call above, so another call would raise this number too.
  errorsBefore += 2;  // a toast is logged as an error
}

}  // namespace
}  // namespace game
