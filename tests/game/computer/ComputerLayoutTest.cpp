// Every page of the computer keeps its words on the screen and inside their boxes, on a 4:3,
// a 16:9 and a 21:9 screen, in every language.

#include <string>
#include <utility>

#include "engine/locale/Localization.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScriptedPlayer.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"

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

// A notice that answers a tap on the computer stands under the screen's top bar, where the shop's
// name and its cash and energy chips stay readable.
TEST_F(ComputerLayoutTest, ANoticeKeepsClearOfTheScreensTopBar) {
  ASSERT_NO_FATAL_FAILURE(OpenComputer());
  auto box = [](const engine::Node& node) {
    auto corners = static_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
    return std::pair{engine::Vec2(corners[0]), engine::Vec2(corners[2])};
  };
  for (engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    input().SetScreenSize(screen);
    if (engine::Renderer* renderer = engine::render::Find()) renderer->Resize(engine::Vec2i(screen));
    Frames(2);
    Notification::Show(LocalizationStringManager::Get().notEnoughMoney, Notification::kRefusal);
    Seconds(0.7f);  // slid into place
    auto [noticeLow, noticeHigh] = box(refs().uiManager->notification->GetNode());
    auto [barLow, barHigh] = box(Named(Screen(), "top bar"));
    EXPECT_LE(noticeHigh.y, barLow.y) << "the notice reaches into the top bar";
    EXPECT_GE(noticeLow.y, 0) << "the notice leaves the screen";
    EXPECT_GE(noticeLow.x, 0);
    EXPECT_LE(noticeHigh.x, screen.x);
    Seconds(3);  // gone again
  }
}

}  // namespace
}  // namespace game::testing
