// The application component quiets the console down to errors, while the log's
// sinks, which the tests watch, still see every line.

#include <cstdio>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/session/Manager.h"

namespace game {
namespace {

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
  engine::log::SetConsole([&](engine::LogLevel, std::string_view text) { console.emplace_back(text); });
  int token = engine::log::AddSink([&](engine::LogLevel, std::string_view text) { sink.emplace_back(text); });
  engine::log::Message("a message");
  engine::log::Warning("a warning");
  engine::log::RemoveSink(token);
  engine::log::SetConsole([](engine::LogLevel, std::string_view text) {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
  });
  EXPECT_TRUE(console.empty());
  EXPECT_EQ(sink, (std::vector<std::string>{"a message", "a warning"}));
}

}  // namespace
}  // namespace game
