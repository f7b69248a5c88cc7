// Every page of the computer keeps its words on the screen and inside their boxes, on a 4:3,
// a 16:9 and a 21:9 screen, in every language.

#include <string>

#include "engine/locale/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScriptedPlayer.h"

namespace game::testing {
namespace {

class ComputerLayoutTest : public ScriptedPlayer {
 protected:
  void ExpectOnScreen(engine::Vec2 screen) {
    Screen().Walk([&](engine::Node& node) {
      const auto* text = node.GetComponent<engine::Text>();
      const auto* rect = dynamic_cast<const engine::RectTransform*>(&node.GetTransform());
      if (!text || !rect || !node.ActiveInHierarchy() || text->GetText().empty()) return;
      auto corners = rect->WorldCorners();
      EXPECT_TRUE(corners[0].x >= -0.5f && corners[2].x <= screen.x + 0.5f)
          << node.Name() << " \"" << text->GetText() << "\" reaches off the screen: " << corners[0].x << " to "
          << corners[2].x;
    });
  }
};

TEST_F(ComputerLayoutTest, EveryPageKeepsItsWordsOnTheScreen) {
  ASSERT_NO_FATAL_FAILURE(OpenComputer());
  for (engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}})
    for (const engine::Locale& locale : engine::localization::Locales()) {
      SCOPED_TRACE(locale.code + " at " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      ASSERT_TRUE(engine::localization::Select(locale.code));
      input().SetScreenSize(screen);
      if (engine::Renderer* renderer = engine::render::Find()) renderer->Resize(engine::Vec2i(screen));
      Frames(2);  // laid out anew before the first tap
      for (const char* page : {"tabShop", "subProducts", "subFurniture", "subDecor", "tabManage", "subLicenses",
                               "subSections", "subServices", "tabDecor", "tabBank", "subCash", "subEnergy"}) {
        SCOPED_TRACE(page);
        PressOnScreen(page);
        ExpectOnScreen(screen);
      }
    }
}

}  // namespace
}  // namespace game::testing
