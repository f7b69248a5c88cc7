// In Chinese no label that the player sees is left with English words in it: the shop as it
// opens, and every page of the computer.

#include <filesystem>
#include <map>
#include <string>

#include "AssetFiles.h"
#include "engine/locale/Localization.h"
#include "game/ScriptedPlayer.h"

namespace game::testing {
namespace {

// The English wording of every entry whose Chinese wording differs, with the entry it belongs to.
std::map<std::string, std::string> EnglishOnlyWordings() {
  namespace fs = std::filesystem;
  const fs::path locale = testing_assets::kAssets / "locale";
  std::map<std::string, std::string> wordings;
  for (const auto& file : fs::directory_iterator(locale / "en")) {
    engine::Json english = testing_assets::ReadJson(file.path());
    engine::Json chinese = testing_assets::ReadJson(locale / "zh-Hans" / file.path().filename());
    for (const auto& [key, text] : english.Members()) {
      const engine::Json* other = chinese.Find(key);
      if (text.IsString() && other && other->IsString() && other->AsString() != text.AsString())
        wordings.emplace(text.AsString(), file.path().stem().string() + "/" + key);
    }
  }
  return wordings;
}

class TranslationTest : public ScriptedPlayer {
 protected:
  // Every shown label of the scene whose words are an English entry's.
  void ExpectNoEnglish(const std::string& where) {
    SCOPED_TRACE(where);
    engine::World& world = engine::World::Current();
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
      for (engine::Node* root : scene->Roots())
        root->Walk([&](engine::Node& node) {
          const auto* text = node.GetComponent<engine::Text>();
          if (!text || !node.ActiveInHierarchy()) return;
          auto found = english_.find(text->GetText());
          EXPECT_EQ(found, english_.end()) << node.Name() << " under " << root->Name() << " reads \"" << text->GetText()
                                           << "\" (" << found->second << ")";
        });
  }

  std::map<std::string, std::string> english_ = EnglishOnlyWordings();
};

TEST_F(TranslationTest, InChineseNoShownLabelKeepsAnEnglishWording) {
  ASSERT_GT(english_.size(), 100u);
  ASSERT_TRUE(engine::localization::Select("zh-Hans"));
  Seconds(0.5f);
  ExpectNoEnglish("the shop");
  ASSERT_NO_FATAL_FAILURE(OpenComputer());
  for (const char* page : {"tabShop", "subProducts", "subFurniture", "subDecor", "tabManage", "subLicenses",
                           "subSections", "subServices", "tabDecor", "tabBank", "subCash", "subEnergy"}) {
    PressOnScreen(page);
    ExpectNoEnglish(page);
  }
}

}  // namespace
}  // namespace game::testing
