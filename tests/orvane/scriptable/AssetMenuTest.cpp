/*
 * Goes through the asset creation menu and checks that each entry can produce a new document which
 * loads and saves back unchanged. The fixture registers the sound and tracking types first, so
 * that their entries are in the list too. Entries are then looked up by path, and one default
 * document is compared as text.
 */
#include "ScriptableFixture.h"
#include "orvane/scriptable/AssetMenu.h"
#include "orvane/scriptable/Variables.h"
#include "orvane/sound/SoundTypes.h"
#include "orvane/tracking/ScriptableTracking.h"

namespace Orvane {
namespace {

class AssetMenuTest : public testing::ScriptableFixture {
 protected:
  AssetMenuTest() {
    Sound::RegisterTypes();
    Tracking::RegisterTypes();
  }
};

TEST_F(AssetMenuTest, EveryEntryWritesANewAssetThatLoadsBack) {
  // A lower bound, so new entries do not break the test, while an empty list cannot pass the loop
  // unnoticed.
  ASSERT_GE(AssetMenu::Entries().size(), 42u);
  for (const AssetMenuEntry& entry : AssetMenu::Entries()) {
    SCOPED_TRACE(entry.menuPath);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(entry.menuPath.rfind("Orvane/", 0), 0u);
    EXPECT_FALSE(entry.fileName.empty());
    engine::Json document = AssetMenu::NewDocument(entry, "fresh");
    std::vector<std::string> errors;
    // A new store for each entry keeps the count at 1 although all the assets are named "fresh".
    engine::AssetStore loaded;
    EXPECT_TRUE(loaded.LoadDocument(document, "new.json", true, errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(loaded.Count(), 1u);
    EXPECT_EQ(loaded.Save(*loaded.Find(*entry.type, "fresh")), document.Find("assets")->At(0));
  }
}

TEST_F(AssetMenuTest, EntriesAreFoundByPathAndRegisteredOnce) {
  size_t count = AssetMenu::Entries().size();
  // Registering the types once more must leave the number of entries as it was.
  Scriptable::RegisterTypes();
  EXPECT_EQ(AssetMenu::Entries().size(), count);
  const AssetMenuEntry* entry = AssetMenu::Find("Orvane/Scriptable/Variables/int");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fileName, "variable_int.asset");
  EXPECT_EQ(entry->type, &engine::TypeOf<Scriptable::IntVariable>());
  EXPECT_EQ(engine::types::Find("IntVariable"), entry->type);
  // The adjacent literals join into one string. The comparison is exact, so the order of the
  // fields matters as much as their default values.
  EXPECT_EQ(AssetMenu::NewDocument(*entry, "hp").Dump(),
            R"({"assets":[{"type":"IntVariable","name":"hp","categoryIndex":0,"description":"","initialValue":0,)"
            R"("value":0,"debugLogEnabled":false,"saved":false,"guidCreateMode":0,"guid":"","resetOn":0,)"
            R"("isClamped":false,"minMax":{"x":0,"y":100}}]})");
  EXPECT_EQ(AssetMenu::Find("Orvane/Nothing"), nullptr);
}

}  // namespace
}  // namespace Orvane
