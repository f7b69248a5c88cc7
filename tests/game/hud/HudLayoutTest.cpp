// The HUD's texts keep clear of one another and of the screen's edges on a 4:3 and a
// 21:9 screen, in every language, with the widgets that come and go shown together.

#include <string>
#include <vector>

#include "engine/locale/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"

namespace game {
namespace {

struct TextBox {
  std::string path;
  const engine::Node* widget;  // the HUD part the text belongs to
  engine::Vec2 min, max;       // screen pixels
};

std::string PathOf(const engine::Node& node, const engine::Node& root) {
  std::string path = node.Name();
  for (const engine::Node* up = node.Parent(); up && up != &root; up = up->Parent()) {
    path.insert(0, "/");
    path.insert(0, up->Name());
  }
  return path;
}

// Every shown text with words in it, tagged with the part of the HUD (a child of one of
// its two layers) that holds it.
std::vector<TextBox> ShownTexts(const UIManager& hud) {
  std::vector<TextBox> boxes;
  for (engine::Node* layer : {&hud.overlay->GetNode(), hud.consistentUI.TryGet()})
    for (engine::Node* widget : layer->Children()) {
      if (!widget->ActiveInHierarchy()) continue;
      widget->Walk([&](engine::Node& node) {
        auto* text = node.GetComponent<engine::Text>();
        if (!text || !node.ActiveInHierarchy() || text->GetText().empty()) return;
        auto* rect = dynamic_cast<const engine::RectTransform*>(&node.GetTransform());
        if (!rect) return;
        auto corners = rect->WorldCorners();
        boxes.push_back({PathOf(node, *layer), widget, {corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}});
      });
    }
  return boxes;
}

bool Overlap(const TextBox& a, const TextBox& b) {
  constexpr float kTouching = 0.5f;  // pixels that edges may share
  return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
         b.min.y < a.max.y - kTouching;
}

class HudLayoutTest : public testing::GameTest {
 protected:
  UIManager& hud() const { return UIManager::Instance(); }
  LocalizationStringManager& messages() const { return LocalizationStringManager::Get(); }
};

TEST_F(HudLayoutTest, NoTextOfOnePartOverlapsAnotherOrLeavesTheScreen) {
  auto nothing = engine::Callback<>::Function(nullptr, [] {});
  hud().RegisterInteraction(messages().throwString, nothing, {}, 0);
  hud().RegisterInteraction(messages().setPriceString, nothing, {}, 1);
  hud().RegisterInteraction(messages().rotateString, nothing);
  hud().SetBoxItemIndicator(12);
  hud().ShowInteractHint(messages().pickableString);
  const engine::Vec2 screens[] = {{1024, 768}, {2560, 1080}, {1280, 720}};
  for (engine::Vec2 screen : screens)
    for (const engine::Locale& locale : engine::localization::Locales()) {
      SCOPED_TRACE(locale.code + " at " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      ASSERT_TRUE(engine::localization::Select(locale.code));
      input().SetScreenSize(screen);
      Frames(1);  // laid out for the screen before the notice takes its place
      Notification::Show(messages().giftBoxAppeared, Notification::kSuccess);
      Seconds(0.7f);  // the notice has slid into place
      std::vector<TextBox> boxes = ShownTexts(hud());
      ASSERT_GT(boxes.size(), 8u);
      for (size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max.x <= screen.x + 0.5f && a.max.y <= screen.y + 0.5f)
            << a.path << " leaves the screen: " << a.min.x << "," << a.min.y << " " << a.max.x << "," << a.max.y;
        for (size_t j = i + 1; j < boxes.size(); ++j)
          if (a.widget != boxes[j].widget)
            EXPECT_FALSE(Overlap(a, boxes[j])) << a.path << " overlaps " << boxes[j].path;
      }
    }
}

// Every time of day stays on the clock's one line, whatever the width of its digits.
TEST_F(HudLayoutTest, TheClockShowsEveryTimeOfDayOnOneLine) {
  engine::Text& time = *hud().time;
  for (int hour = 0; hour < 24; ++hour)
    for (int minute = 0; minute < 60; minute += 5) {
      std::string words =
          (hour < 10 ? "0" : "") + std::to_string(hour) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
      time.SetText(words);
      EXPECT_LT(time.Layout().extent.y, 1.5f * time.ShownSize()) << words << " takes two lines";
    }
}

}  // namespace
}  // namespace game
