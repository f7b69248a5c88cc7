// The save across restarts: a full shop comes back as it was left, and damaged
// records never stop the load nor lose the only copy of what they held.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/storage/SqlitePreferences.h"
#include "game/GameFixture.h"
#include "game/delivery/Deliverer.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemBox.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRecords.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game::testing {
namespace {

class SaveTest : public GameTest {
 protected:
  SceneReferences& Refs() { return SceneReferences::Get(); }
  StoreDatabase& Store() { return *Refs().storeDatabase; }

  // The world as the next save writes it, its poses rounded to the centimetre and degree.
  std::string World() {
    Refs().saveManager->SaveWorld();
    std::optional<WorldSaveData> saved = records::Read<WorldSaveData>(SaveManager::kWorldKey);
    if (!saved) {
      ADD_FAILURE() << "no world record";
      return {};
    }
    WorldSaveData& world = *saved;
    auto round = [](engine::Vec3& v) { v = glm::round(v * 10.0f) / 10.0f; };
    // Whole degrees, where 360 is 0.
    auto turn = [](engine::Vec3& v) { v = glm::mod(glm::round(v), engine::Vec3(360)); };
    for (ContainerSaveData& c : world.containerList) round(c.position), turn(c.rotation);
    for (ItemBoxSaveData& b : world.itemBoxList) round(b.position), turn(b.rotation);
    engine::JsonContext context;
    return engine::field::WriteMembers(world, context).Dump();
  }

  // A shelf with two areas stocked, decor, an open box half emptied, an empty box, and orders to come.
  void FillShop() {
    ItemSO& shelfData = *Store().allContainerData.front();
    auto& shelf = *shelfData.Spawn1({-3, 0, 3}, engine::QuatIdentity()).GetComponent<Container>();
    Frames(2);
    ItemSO& tee = *Store().allProductsData.front();
    shelf.itemAreas[0]->Restore(tee, {0, 1, 2});
    shelf.itemAreas[1]->Restore(tee, {1});
    if (!Store().alldecorData.empty()) Store().alldecorData.front()->Spawn1({-4, 0, 1}, engine::QuatIdentity());
    ItemBoxFactory& factory = *Refs().itemBoxFactory;
    auto* open = dynamic_cast<ItemBox*>(factory.SpawnBox(tee));
    open->Open();
    open->itemList.pop_back();
    engine::Destroy(open->itemList.back()->GetNode());
    open->itemList.pop_back();
    factory.SpawnBox(nullptr, BoxType::BoxShoe, {-2, 0.3f, 1}, {0, 30, 0}, 0);
    Refs().deliverer->AddOders({Order(tee, 2), Order(*Store().allProductsData[1], 1)}, false);
    Seconds(1);
  }

  // The damaged record's text is kept, the game starts and saves again.
  void ExpectKept(const char* key, const std::string& text) {
    EXPECT_EQ(engine::prefs::GetString(records::DamagedKey(key)), text) << key;
    EXPECT_TRUE(Refs().saveManager->worldDataLoaded);
  }
};

TEST_F(SaveTest, SaveRestartAndSaveAgainGiveTheSameWorld) {
  FillShop();
  std::string before = World();
  float cash = Store().cash;
  Restart();
  Seconds(0.5f);
  EXPECT_EQ(World(), before);
  EXPECT_FLOAT_EQ(Store().cash, cash);
  EXPECT_FALSE(Refs().saveManager->isFirstSession);
  Restart();
  EXPECT_EQ(World(), before);
}

struct Damage {
  const char* name;
  const char* key;
  std::string text;
  bool kept;  // the text is kept aside under the key + ".damaged"
};

TEST_F(SaveTest, DamagedSavesNeverStopTheLoadNorLoseTheirText) {
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  const std::vector<Damage> cases{
      {"cut short", SaveManager::kWorldKey, R"({"containerList":[{"containerData":0,"posi)", true},
      {"no object", SaveManager::kWorldKey, "[1,2,3]", true},
      {"deep nesting", SaveManager::kWorldKey, deep, true},
      {"wrong types", SaveManager::kWorldKey, R"({"containerList":"shelves","orders":{"a":1},"rated":3})", true},
      {"huge numbers", SaveManager::kWorldKey, R"({"itemBoxList":[{"itemDataID":1e300,"itemLeft":-1e300}]})", true},
      {"bad indices", SaveManager::kWorldKey,
       R"({"containerList":[{"containerData":999},{"containerData":0,"areas":[{"itemData":-7,"itemPosIndex":[0]}]}],
           "itemBoxList":[{"itemDataID":12345,"packageSize":12}],"orders":[{"itemDataindex":-3,"amount":1},
           {"itemDataindex":0,"amount":-5},{"itemDataindex":0,"amount":2147483647}]})",
       true},
      {"damaged settings", SaveManager::kSettingsKey, "{\"music\":", true},
      {"damaged user record", "DataUser", R"({"indexLanguage":99,"idfloor":-4})", false},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    world.reset();
    engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
    engine::prefs::SetInt(SaveManager::kFirstSessionKey, 1);
    engine::prefs::SetString(damage.key, damage.text);
    engine::prefs::SetFloat(SaveManager::kMoneyKey, std::numeric_limits<float>::infinity());
    engine::prefs::SetInt(SaveManager::kLevelKey, -3);
    int errors = engine::log::ErrorCount();
    Boot();
    Seconds(6);
    EXPECT_EQ(engine::log::ErrorCount() - errors, damage.kept ? 1 : 0);
    errorsBefore += engine::log::ErrorCount() - errors;
    if (damage.kept) ExpectKept(damage.key, damage.text);
    EXPECT_EQ(Store().storeLevel, 1);
    EXPECT_FLOAT_EQ(Store().cash, 100);
    EXPECT_TRUE(Store().spawnedContainers.size() <= 1);
    for (const Order& order : Refs().deliverer->PendingOrders()) EXPECT_GT(order.amount, 0);
  }
}

// The game on the real database in a data folder whose disk fills up: no file may grow.
class FullDiskTest : public SaveTest {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("hemline-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::prefs::SetBackend(engine::storage::OpenPreferences(folder.string()));
    Boot();
  }
  void TearDown() override {
    Fill(false);
    SaveTest::TearDown();
    engine::prefs::SetBackend(nullptr);
    std::filesystem::remove_all(folder);
  }
  // A file may not grow past what it holds now (the disk is full), or again grows freely.
  void Fill(bool full) {
    static rlimit unlimited{};
    if (full) {
      getrlimit(RLIMIT_FSIZE, &unlimited);
      std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
      rlimit limit = unlimited;
      limit.rlim_cur = std::filesystem::file_size(folder / engine::storage::kPreferencesFile);
      setrlimit(RLIMIT_FSIZE, &limit);
    } else if (unlimited.rlim_max) {
      setrlimit(RLIMIT_FSIZE, &unlimited);
    }
  }
  std::filesystem::path folder;
};

TEST_F(FullDiskTest, APurchaseOnAFullDiskIsLoggedOnceKeptAndSavedWhenThereIsRoomAgain) {
  Seconds(1);
  ASSERT_FLOAT_EQ(Store().cash, 100);
  engine::prefs::Backend().CommitDurably();  // the log is folded into the database and emptied
  std::vector<std::string> errors;
  int token = engine::log::AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  Fill(true);
  Store().AddCash(-40, "OrderItems", false, false);
  Refs().saveManager->SaveWorld();
  Seconds(6);  // frames, an autosave and a pause all fail to write, and the game goes on
  world->SendPause(true);
  world->SendPause(false);
  Frames(2);
  // The analytics journal, which shares the disk, says so once too.
  auto aboutPreferences = [&] {
    return std::count_if(errors.begin(), errors.end(),
                         [](const std::string& e) { return e.find("preferences") != std::string::npos; });
  };
  EXPECT_EQ(aboutPreferences(), 1) << "one error for the whole spell";
  EXPECT_FLOAT_EQ(Store().cash, 60) << "the game still sees its own writes";

  Fill(false);
  Frames(2);
  engine::log::RemoveSink(token);
  EXPECT_EQ(aboutPreferences(), 1);
  errorsBefore += static_cast<int>(errors.size());
  world->SendQuit();
  world.reset();
  engine::prefs::SetBackend(nullptr);
  engine::prefs::SetBackend(engine::storage::OpenPreferences(folder.string()));
  Boot();
  EXPECT_FLOAT_EQ(Store().cash, 60) << "what waited was written once there was room";
}

}  // namespace
}  // namespace game::testing
