// The remote settings in the real game, from a file named by remoteConfigUrl: a
// new game starts with what the file says, numbers that do not fit are refused,
// and a later start whose fetch fails goes on with the cached values.

#include <filesystem>
#include <fstream>

#include "game/GameFixture.h"
#include "game/save/SaveManager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game::testing {
namespace {

class RemoteConfigTest : public GameTest {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("hemline-remote-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    remote = (folder / "remote.json").string();
    std::ofstream(remote) << Answer();
    settingsOverride.Set("remoteConfigUrl", engine::Json(remote));
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  virtual std::string Answer() const {
    return R"({"startCash": 250, "startEnergy": 1e12, "rateDayInterval": "NaN", "taichi_threshold": "0.05",
               "rewardItemBoxInterval": 45.9, "ID_Admob_Bidding": "a | b||c"})";
  }
  RemoteConfigControl& config() const { return *RemoteConfigControl::instance; }
  StoreDatabase& store() const { return *SceneReferences::Get().storeDatabase; }
  // Runs frames until this session's values are final.
  void AwaitFetch() {
    for (int i = 0; i < 600 && !config().fetchDone; ++i) Frames(1);
    ASSERT_TRUE(config().fetchDone);
    Frames(2);
  }

  std::filesystem::path folder;
  std::string remote;
};

TEST_F(RemoteConfigTest, ANewGameTakesTheFetchedValuesAndRefusesNumbersThatDoNotFit) {
  AwaitFetch();
  EXPECT_EQ(config().startCash, 250);
  EXPECT_FLOAT_EQ(store().cash, 250) << "the first session's cash waits for the fetch";
  EXPECT_EQ(config().startEnergy, RemoteConfigControl::kDefaultStartEnergy) << "too big for its field";
  EXPECT_EQ(config().rateDayInterval, RemoteConfigControl::kDefaultRateDayInterval) << "not a number";
  EXPECT_FLOAT_EQ(config().taichi_threshold, 0.05f);
  EXPECT_EQ(config().rewardItemBoxInterval, 45) << "truncated toward zero";
  EXPECT_EQ(engine::prefs::GetInt("startCash"), 250) << "cached for the next start";
  EXPECT_EQ(engine::prefs::GetString("ID_Admob_Bidding"), "a | b||c");

  // The next start cannot reach the remote side: the cache serves, and the ad units follow its text.
  std::filesystem::remove(remote);
  Restart();
  AwaitFetch();
  EXPECT_EQ(config().startCash, 250);
  EXPECT_FLOAT_EQ(config().taichi_threshold, 0.05f);
  EXPECT_EQ(RemoteConfigControl::IdsAdmobBidding, (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(engine::prefs::GetInt("startCash"), 250) << "a failed fetch writes nothing back";
}

class MalformedRemoteConfigTest : public RemoteConfigTest {
 protected:
  std::string Answer() const override { return R"({"startCash": 250)"; }
};

TEST_F(MalformedRemoteConfigTest, IsAFailedFetchAndANewGameGetsTheDefaults) {
  AwaitFetch();
  EXPECT_FLOAT_EQ(store().cash, RemoteConfigControl::kDefaultStartCash);
  EXPECT_EQ(config().startCash, RemoteConfigControl::kDefaultStartCash);
  EXPECT_FALSE(engine::prefs::HasKey("startCash"));
}

}  // namespace
}  // namespace game::testing
