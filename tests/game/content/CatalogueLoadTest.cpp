// The catalogue loads strictly: every reference names a real asset or template, and
// a broken file stops the load with each problem's file and key on a line of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetFiles.h"
#include "content/Catalogue.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "game/store/LicenseSO.h"

namespace content {
namespace {
namespace fs = std::filesystem;
using testing_assets::kAssets;

// Loads the catalogue from disk, first the real one and then damaged copies. The BrokenCatalogue
// tests edit a temporary copy with Break, then call Load, which turns the DataError into text to
// search; the edits must come first, and the real assets stay untouched. Loaded assets land in the
// store behind engine::assets, which outlives a single load, hence the count of 8 checked again
// after the second.
TEST(CatalogueLoad, LoadsEveryAssetWithItsTemplatesAndIcons) {
  engine::World world;
  world.App().assetsPath = kAssets.string();
  ASSERT_NO_THROW(LoadCatalogue(world));
  auto* tee = engine::assets::Find<game::ItemSO>("CloudcottonTee");
  ASSERT_NE(tee, nullptr);
  EXPECT_EQ(tee->itemPrefab.Name(), "item/CloudcottonTee");
  EXPECT_NE(tee->itemIcon.TryGet(), nullptr);
  EXPECT_EQ(tee->boxData.boxSO->Name(), "boxtshirt12");
  EXPECT_EQ(tee->containerTypes.front()->Name(), "OakWallShelf");
  EXPECT_EQ(engine::assets::Store().All<game::LicenseSO>().size(), 8u);
  // A second load (another scene, another test) replaces the first instead of doubling it.
  ASSERT_NO_THROW(LoadCatalogue(world));
  EXPECT_EQ(engine::assets::Store().All<game::LicenseSO>().size(), 8u);
}

class BrokenCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; within
    // one process every test reuses the path, so it is emptied before and after.
    root = fs::temp_directory_path() / ("hemline-catalogue-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(kAssets / "catalogue", root / "catalogue", fs::copy_options::recursive);
    fs::copy(kAssets / "store", root / "store", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root); }
  // Replaces the first occurrence of `from` in a catalogue file.
  void Break(const std::string& file, const std::string& from, const std::string& to) {
    fs::path path = root / "catalogue" / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    size_t at = text.find(from);
    // With no match, replace would throw out_of_range on npos; this names the text that was not
    // found instead.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the edit is on disk before Load
    // reads it.
    std::ofstream(path) << text;
  }
  std::string Load() {
    engine::World world;
    world.App().assetsPath = root.string();
    try {
      LoadCatalogue(world);
    } catch (const engine::DataError& e) {
      return e.what();
    }
    // Empty means the load succeeded, so a search for an expected message fails.
    return {};
  }
  fs::path root;
};

TEST_F(BrokenCatalogue, StopsTheLoadNamingEachFileAndKey) {
  // Four edits in three files, two of them on the same asset, must all be reported by a single
  // load. Break changes the first match only, which in products.json belongs to CloudcottonTee.
  Break("products.json", R"("packageSize": 12,)", "");
  Break("products.json", R"("boxSO": "boxtshirt12")", R"("boxSO": "boxtshirt13")");
  Break("licenses.json", R"("DaisyCropTee")", R"("DaisyCroppedTee")");
  Break("boxes.json", R"("itemPrefab": "box/boxtshirt8")", R"("itemPrefab": "box/boxtshirt9")");
  std::string message = Load();
  std::string products = (root / "catalogue" / "products.json").string();
  // The leading newline checks that the problem starts a line of its own.
  EXPECT_NE(message.find("\n" + products + ": assets.CloudcottonTee.packageSize: missing"), std::string::npos)
      << message;
  EXPECT_NE(message.find(products + ": assets.CloudcottonTee.boxData.boxSO: no BoxSO named \"boxtshirt13\""),
            std::string::npos)
      << message;
  // List positions in a key count from 0, so items.1 is the licence's second product.
  EXPECT_NE(message.find("licenses.json: assets.LicenseEverydayBasics.items.1: no ItemSO named \"DaisyCroppedTee\""),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("boxes.json: assets.boxtshirt8.itemPrefab: no template named \"box/boxtshirt9\""),
            std::string::npos)
      << message;
}

TEST_F(BrokenCatalogue, AFileThatIsNoJsonIsNamed) {
  // The first brace opens the outermost object, so the file now starts with a bracket that a brace
  // closes.
  Break("sections.json", "{", "[");
  EXPECT_NE(Load().find("sections.json"), std::string::npos);
}

}  // namespace
}  // namespace content
