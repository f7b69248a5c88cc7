/*
 * Checks how LocalRemoteConfig fetches a JSON object of settings from a server or a file, and
 * which source a value then comes from. The order is SetDefaults, then a fetch, then
 * ActivateAsync: fetched values stay out of sight until they are activated, and a failed fetch
 * leaves the defaults in force. The fixture's loopback server holds one good answer and several
 * bad ones, and its Fetch helper checks the status before and after each fetch it runs.
 */
#include <cmath>
#include <fstream>

#include "engine/net/LoopbackServer.h"
#include "services/ServicesFixture.h"
#include "services/local/LocalRemoteConfig.h"

namespace services::local {
namespace {

constexpr size_t kMaxAnswerBytes = 256;
// Mixes a plain number, a number written as a string and a text that is no number, so that the
// conversions of RemoteValue can be checked on one answer.
constexpr const char* kGoodAnswer = R"({"startCash": 250, "taichi_threshold": "0.05", "ID_Admob_Bidding": "a | b"})";

class LocalRemoteConfigTest : public ServicesFixture {
 protected:
  // The short timeout keeps the case of the late answer quick, and the small limit lets a short
  // text count as too large.
  LocalRemoteConfig::Options At(std::string url) {
    return {.url = std::move(url), .timeoutSeconds = 0.5f, .maxAnswerBytes = kMaxAnswerBytes};
  }
  // Fetches and runs frames until the fetch is over; true when it succeeded.
  bool Fetch(LocalRemoteConfig& config, double cacheExpiration = 0) {
    engine::Task<void> fetch = config.FetchAsync(cacheExpiration);
    EXPECT_FALSE(fetch.IsCompleted()) << "a fetch never ends inside the call";
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    EXPECT_TRUE(WaitFor([&] { return fetch.IsCompleted(); }));
    EXPECT_EQ(config.Info().lastFetchStatus, fetch.IsFaulted() ? LastFetchStatus::Failure : LastFetchStatus::Success);
    return !fetch.IsFaulted();
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    std::filesystem::path path = folder / name;
    // The stream is a temporary, closed at the end of the statement, so the text is complete on
    // disk before a fetch reads it.
    std::ofstream(path) << text;
    return path.string();
  }

  // Each bad answer fails for one reason: a missing closing brace, an array as a value, a list at
  // the top, a body too long, or the status 404. The oversized body is well-formed JSON of 273
  // bytes: 256 nines and 17 characters around them, against a limit of 256.
  engine::testing::LoopbackServer server{{
      {"/good", engine::testing::Reply("200 OK", kGoodAnswer)},
      {"/malformed", engine::testing::Reply("200 OK", R"({"startCash": 250)")},
      {"/nested", engine::testing::Reply("200 OK", R"({"startCash": [250]})")},
      {"/list", engine::testing::Reply("200 OK", "[250]")},
      {"/oversized",
       engine::testing::Reply("200 OK", R"({"startCash": ")" + std::string(kMaxAnswerBytes, '9') + "\"}")},
      {"/missing", engine::testing::Reply("404 Not Found", "{}")},
  }};  // any other path is held without an answer: a late one
};

TEST_F(LocalRemoteConfigTest, OnlyAWellFormedAnswerInTimeIsAGoodFetch) {
  struct Case {
    const char* path;
    bool good;
  };
  for (Case c : {Case{"/good", true}, Case{"/malformed", false}, Case{"/nested", false}, Case{"/list", false},
                 Case{"/oversized", false}, Case{"/missing", false}, Case{"/late", false}}) {
    SCOPED_TRACE(c.path);
    LocalRemoteConfig config(At(server.Url(c.path)));
    config.SetDefaults(engine::Json::Parse(R"({"startCash": 100})"));
    EXPECT_EQ(Fetch(config), c.good);
    auto activated = config.ActivateAsync();
    ASSERT_TRUE(RunUntil([&] { return activated.IsCompleted(); }));
    // Activation itself completes after a bad fetch as well; its result tells whether there was
    // anything new, and the value stays at the default 100.
    EXPECT_EQ(activated.Result(), c.good);
    EXPECT_EQ(config.GetValue("startCash").AsDouble(), c.good ? 250 : 100);
  }
}

TEST_F(LocalRemoteConfigTest, ValuesComeFromTheActivatedFetchThenTheDefaults) {
  LocalRemoteConfig config(At(server.Url("/good")));
  // startCash is in both the defaults and the answer, rateDayInterval only in the defaults, so
  // after activation one comes from each source. A key in neither is still answered, with the
  // source Static.
  config.SetDefaults(engine::Json::Parse(R"({"startCash": 100, "rateDayInterval": 20})"));
  ASSERT_TRUE(Fetch(config));
  EXPECT_EQ(config.GetValue("startCash").Source(), ValueSource::Default) << "fetched, not yet activated";
  auto activated = config.ActivateAsync();
  ASSERT_TRUE(RunUntil([&] { return activated.IsCompleted(); }));

  RemoteValue cash = config.GetValue("startCash");
  EXPECT_EQ(cash.Source(), ValueSource::Remote);
  EXPECT_EQ(cash.AsString(), "250");
  EXPECT_EQ(config.GetValue("taichi_threshold").AsDouble(), 0.05);
  EXPECT_EQ(config.GetValue("ID_Admob_Bidding").AsString(), "a | b");
  // A text that does not read as a number gives no value rather than 0, so a caller can tell the
  // two apart.
  EXPECT_EQ(config.GetValue("ID_Admob_Bidding").AsDouble(), std::nullopt);
  EXPECT_EQ(config.GetValue("rateDayInterval").Source(), ValueSource::Default);
  EXPECT_EQ(config.GetValue("rateDayInterval").AsDouble(), 20);
  EXPECT_EQ(config.GetValue("unknown").Source(), ValueSource::Static);
  EXPECT_GT(config.Info().fetchTime, 0);

  // The server's count of connections shows whether the next fetch went out. The last one is
  // moments old, well within 3600 seconds, so the task succeeds without a new request.
  int asked = server.Accepted();
  auto cached = config.FetchAsync(3600);
  ASSERT_TRUE(RunUntil([&] { return cached.IsCompleted(); }));
  EXPECT_FALSE(cached.IsFaulted());
  EXPECT_EQ(server.Accepted(), asked) << "a young fetch serves";
  auto again = config.ActivateAsync();
  ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
  EXPECT_FALSE(again.Result()) << "nothing new to activate";
}

TEST_F(LocalRemoteConfigTest, FileSourceAndNoSource) {
  struct Case {
    std::string url;
    bool good;
  };
  const Case cases[] = {
      {WriteFile("good.json", kGoodAnswer), true},
      {"file://" + WriteFile("good.json", kGoodAnswer), true},
      {WriteFile("oversized.json", std::string(kMaxAnswerBytes + 1, ' ')), false},
      {(folder / "absent.json").string(), false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LocalRemoteConfig config(At(c.url));
    EXPECT_EQ(Fetch(config), c.good);
  }
}

TEST_F(LocalRemoteConfigTest, ANumberThatIsNotFiniteIsPassedOnForTheGameToRefuse) {
  // JSON has no literal for these values, so they come as strings and pass through the same
  // conversion as "0.05".
  LocalRemoteConfig config(At(WriteFile("infinite.json", R"({"startCash": "NaN", "startEnergy": "inf"})")));
  ASSERT_TRUE(Fetch(config));
  auto activated = config.ActivateAsync();
  ASSERT_TRUE(RunUntil([&] { return activated.IsCompleted(); }));
  // The dereference needs a value to be there: AsDouble must return NaN itself here, not an empty
  // optional.
  EXPECT_TRUE(std::isnan(*config.GetValue("startCash").AsDouble()));
  EXPECT_TRUE(std::isinf(*config.GetValue("startEnergy").AsDouble()));
}

}  // namespace
}  // namespace services::local
