/*
 * Runs the commands of the hemline-assets tool on a small catalogue in a temporary folder and
 * checks the files they leave behind. The fixture writes the catalogue and a Context whose two
 * streams collect output and errors, so a test can read the messages as text. Import writes a CSV
 * and runs ImportProducts on it. Files that a command should not touch are compared byte for byte,
 * and the list of files shows whether a temporary one was left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AssetCommands.h"
#include "engine/core/Json.h"
#include "engine/scene/Asset.h"
#include "orvane/scriptable/Variables.h"

namespace hemline_assets {
namespace {

namespace fs = std::filesystem;

// Rail has another type and no market price, and sits between the two others on purpose: the CSV's
// ID 2 means Jeans, at index 2 of the list, not Rail.
constexpr const char* kProducts = R"({"assets": [
  {"assetType": "ItemSO", "name": "Tee", "type": 0, "marketPrice": 12.0, "packageSize": 12, "packagePrice": 7.5},
  {"assetType": "ItemSO", "name": "Rail", "type": 1, "packageSize": 1},
  {"assetType": "ItemSO", "name": "Jeans", "type": 0, "marketPrice": 30.0, "packageSize": 5, "packagePrice": 18.0}
]}
)";
// The class stands under "type" here, but under "assetType" in the products, which use "type" for
// a number of their own.
constexpr const char* kLicenses = R"({"assets": [{"type": "LicenseSO", "name": "Basics", "items": ["Tee"]}]}
)";

std::string Read(const fs::path& path) {
  // Binary mode keeps line ends as they are, which a comparison byte for byte needs on each
  // platform.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

class AssetCommands : public testing::Test {
 protected:
  AssetCommands() {
    fs::path catalogue = folder / "catalogue";
    // The path depends only on the seed and the test's name, so a run that was cut short may have
    // left files under the same path.
    fs::remove_all(folder);
    fs::create_directories(catalogue);
    Write(catalogue / "products.json", kProducts);
    Write(catalogue / "licenses.json", kLicenses);
    context.catalogue = catalogue;
  }
  ~AssetCommands() override { fs::remove_all(folder); }

  int Import(std::string_view csv) {
    // The CSV goes beside the catalogue folder, not into it, so that it is neither loaded as a
    // part of it nor listed by Files.
    Write(folder / "prices.csv", csv);
    return ImportProducts(context, folder / "prices.csv");
  }
  engine::Json Products() { return engine::Json::Parse(Read(context.catalogue / "products.json")); }
  std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(context.catalogue)) files.push_back(item.path().filename());
    // A directory is listed in no set order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    return files;
  }

  // The test's name in the path keeps tests apart when they run at the same time in separate
  // processes.
  fs::path folder = fs::temp_directory_path() /
                    ("hemline-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::ostringstream out, err;
  Context context{{}, &out, &err};
};

TEST_F(AssetCommands, ABadRowIsNamedAndLeavesTheCatalogueByteForByte) {
  int status = Import("ID,Unit Price,Market Price,Rate,Time Transport\n1,0.7,12.0,3,30\n2,4,31.5,2,40\n");
  EXPECT_EQ(status, kBadInput);
  EXPECT_EQ(err.str(),
            (folder / "prices.csv").string() + ":3: ID 2, Unit Price 4: \"Unit Price\" is 4, not a decimal number\n");
  EXPECT_EQ(Read(context.catalogue / "products.json"), kProducts);
  EXPECT_EQ(Files(), (std::vector<fs::path>{"licenses.json", "products.json"}));  // no temporary left
}

TEST_F(AssetCommands, GoodRowsRewriteOnlyTheFilesTheyChange) {
  // The package price is the unit price times the package size: 0.7 × 12 gives 8.4 for Tee, and
  // 3.6 × 5 gives 18 for Jeans.
  ASSERT_EQ(Import("ID,Unit Price,Market Price,Rate,Time Transport\n1,0.7,12.0,3,30\n2,3.6,31.5,2,40\n"), kDone)
      << err.str();
  engine::Json products = Products();
  const auto& assets = products.Find("assets")->Items();
  EXPECT_EQ(assets[0].Find("packagePrice")->Dump(), "8.4");
  EXPECT_EQ(assets[2].Find("packagePrice")->Dump(), "18");
  EXPECT_EQ(assets[2].Find("marketPrice")->Dump(), "31.5");
  EXPECT_EQ(assets[2].Find("deliveryTime")->Dump(), "40");
  EXPECT_EQ(Read(context.catalogue / "licenses.json"), kLicenses);
  EXPECT_EQ(Files(), (std::vector<fs::path>{"licenses.json", "products.json"}));
}

TEST_F(AssetCommands, AnUnreadableCatalogueStopsEveryCommand) {
  // The broken file holds neither the products nor the licences, yet it must stop the command, for
  // the catalogue is loaded as a whole.
  Write(context.catalogue / "broken.json", "{\"assets\": [");
  EXPECT_EQ(AssignLicenses(context, 1), kBadInput);
  EXPECT_NE(err.str().find("broken.json: not an asset document"), std::string::npos) << err.str();
  EXPECT_EQ(Read(context.catalogue / "licenses.json"), kLicenses);
}

TEST_F(AssetCommands, NewWritesADefaultAssetThatLoadsBack) {
  RegisterAssetTypes();
  ASSERT_EQ(ListNewAssets(context), kDone);
  EXPECT_NE(out.str().find("Orvane/Scriptable/Variables/int\tvariable_int.asset\n"), std::string::npos);

  // With no name given, the menu's "variable_int.asset" lends its stem, and the file becomes
  // variable_int.json.
  ASSERT_EQ(NewAsset(context, "Orvane/Scriptable/Variables/int", "", folder), kDone) << err.str();
  engine::AssetStore store;
  std::vector<std::string> errors;
  EXPECT_TRUE(
      store.LoadDocument(engine::Json::Parse(Read(folder / "variable_int.json")), "variable_int.json", true, errors));
  EXPECT_NE(store.Find<Orvane::Scriptable::IntVariable>("variable_int"), nullptr);

  EXPECT_EQ(NewAsset(context, "Orvane/Scriptable/Variables/int", "", folder), kBadInput);  // never overwrites
  EXPECT_EQ(NewAsset(context, "Orvane/Nothing", "x", folder), kBadInput);
}

}  // namespace
}  // namespace hemline_assets
