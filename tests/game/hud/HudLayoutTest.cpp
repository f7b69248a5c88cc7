// The HUD's texts keep clear of one another and of the screen's edges on a 4:3 and a
// 21:9 screen, in every language, with the widgets that come and go shown together.

#include <string>
#include <vector>

#include "content/Theme.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/OpenShopFixture.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/tutorials/InteractionTutorial.h"

namespace game {
namespace {

struct TextBox {
  std::string path;
  const engine::Node* widget;  // the HUD part the text belongs to
  engine::Vec2 min, max;       // screen pixels
  bool fits;                   // the words stay inside their own rectangle
  bool icon;
};

// A glyph of the icon font (one private-use character, stored in three bytes from 0xEE): it fills its
// square, so its line reaches past the square's edges by design.
bool IsIcon(const std::string& text) {
  return text.size() == 3 && (static_cast<unsigned char>(text[0]) & 0xFE) == 0xEE;
}

std::string PathOf(const engine::Node& node, const engine::Node& root) {
  std::string path = node.Name();
  for (const engine::Node* up = node.Parent(); up && up != &root; up = up->Parent()) {
    path.insert(0, "/");
    path.insert(0, up->Name());
  }
  return path;
}

// Whether a canvas group at or above the node has faded it out.
bool FadedOut(const engine::Node& node) {
  for (const engine::Transform* t = &node.GetTransform(); t; t = t->Parent())
    if (const auto* group = t->GetNode().GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0) return true;
  return false;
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
        if (!text || !node.ActiveInHierarchy() || text->GetText().empty() || FadedOut(node)) return;
        auto* rect = dynamic_cast<const engine::RectTransform*>(&node.GetTransform());
        if (!rect) return;
        auto corners = rect->WorldCorners();
        boxes.push_back({PathOf(node, *layer),
                         widget,
                         {corners[0].x, corners[0].y},
                         {corners[2].x, corners[2].y},
                         text->Layout().fits,
                         IsIcon(text->GetText())});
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
  hud().RegisterInteraction(messages().rotateString, nothing, "Place", 2);  // its tip and the tip's panel too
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
      // The banner is one line high: its words shrink only as far as their width needs.
      EXPECT_GE(hud().notification->notiText->ShownSize(), content::theme::kText);
      std::vector<TextBox> boxes = ShownTexts(hud());
      ASSERT_GT(boxes.size(), 8u);
      ASSERT_TRUE(hud().interactionTutorialPanel->GetNode().ActiveInHierarchy());
      for (size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max.x <= screen.x + 0.5f && a.max.y <= screen.y + 0.5f)
            << a.path << " leaves the screen: " << a.min.x << "," << a.min.y << " " << a.max.x << "," << a.max.y;
        EXPECT_TRUE(a.fits || a.icon) << a.path << " spills out of its rectangle";
        for (size_t j = i + 1; j < boxes.size(); ++j)
          if (a.widget != boxes[j].widget)
            EXPECT_FALSE(Overlap(a, boxes[j])) << a.path << " overlaps " << boxes[j].path;
      }
    }
}

// The clock's digits are not all as wide: the widest day and times stay on one line inside the chip.
TEST_F(HudLayoutTest, TheClockShowsItsWidestValuesOnOneLine) {
  struct Case {
    engine::Text* label;
    const char* value;
  };
  for (const Case& c : {Case{hud().day.TryGet(), "00"}, Case{hud().day.TryGet(), "888"},
                        Case{hud().time.TryGet(), "08:40"}, Case{hud().time.TryGet(), "20:48"}}) {
    ASSERT_NE(c.label, nullptr);
    c.label->SetText(c.value);
    const engine::TextLayoutResult& layout = c.label->Layout();
    EXPECT_TRUE(layout.fits) << c.value;
    EXPECT_LT(layout.extent.y, 1.5f * c.label->ShownSize()) << c.value << " takes more than one line";
  }
}

// A notice that comes while the rate dialog is open, at its tallest, stands clear of its card and
// of the HUD's top bar, whose cash and clock stay in sight over the shaded shop.
TEST_F(HudLayoutTest, ANoticeOverTheRateDialogKeepsClearOfItsCard) {
  RateBox& rate = *hud().rateBox;
  rate.OpenRateBox();
  rate.SetStar(5);  // the card grows to hold the text box
  for (engine::Vec2 screen : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    input().SetScreenSize(screen);
    Seconds(0.6f);
    Notification::Show(messages().giftBoxAppeared, Notification::kSuccess);
    Seconds(0.7f);
    auto box = [](const engine::Node& node) {
      auto corners = static_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
      return TextBox{node.Name(), &node, {corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}, true, false};
    };
    TextBox notice = box(hud().notification->GetNode());
    for (const engine::Node* covered :
         {&rate.GetNode(), hud().overlay->GetNode().FindChild("currency bar"), &hud().endDayPanel->GetNode()}) {
      ASSERT_NE(covered, nullptr);
      TextBox under = box(*covered);
      EXPECT_FALSE(Overlap(notice, under)) << "the notice " << notice.min.y << "-" << notice.max.y << " covers the "
                                           << under.path << " " << under.min.y << "-" << under.max.y;
    }
    EXPECT_TRUE(notice.min.y >= 0 && notice.max.y <= screen.y);
  }
}

class CounterViewTest : public testing::OpenShopTest {
 protected:
  // The window and the renderer at that size, laid out and drawn for it.
  void ShowAt(engine::Vec2 size) {
    input().SetScreenSize(size);
    if (engine::Renderer* renderer = engine::render::Find()) renderer->Resize(engine::Vec2i(size));
    Frames(2);
  }
  // The till's screen: the world canvas that its title is written on.
  engine::RectTransform* TillScreen() const {
    engine::Node* canvas = &counter().title->GetNode();
    while (canvas && !canvas->GetComponent<engine::Canvas>()) canvas = canvas->Parent();
    return canvas ? dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()) : nullptr;
  }
  // Widens a box of screen pixels to hold where the point shows in the view.
  static void Include(TextBox& box, const engine::Camera& eye, engine::Vec3 point) {
    engine::Vec3 pixel = eye.WorldToScreenPoint(point);
    box.min = glm::min(box.min, engine::Vec2(pixel));
    box.max = glm::max(box.max, engine::Vec2(pixel));
  }
};

// At the counter the till's screen, which shows the total and the change, is wholly in view and
// no text or icon of the HUD lies over it: while the till waits, and beside the cash drawer or the
// card keypad, whose card keeps clear of it too.
TEST_F(CounterViewTest, TheTillScreenIsInViewAndClearOfTheHud) {
  WorkTheCounter();
  ASSERT_TRUE(counter().cashierCam->ActiveInHierarchy());
  const engine::Camera& eye = *counter().cashierCam->GetComponent<engine::Camera>();
  engine::RectTransform* till = TillScreen();
  ASSERT_NE(till, nullptr);
  engine::RectTransform& screen = *till;
  struct Case {
    const char* what;
    engine::Node* panel;  // the card shown beside the till, if any
  };
  const Case cases[] = {{"waiting", nullptr}, {"cash drawer", &Drawer()}, {"card keypad", &Keypad()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.panel == &Drawer()) {
      CustomerAtCounter({});
      counter().totalPrice = 12;
      counter().ReceiveCash(20);
    } else if (c.panel == &Keypad()) {
      counter().ReceiveCard();
    }
    Seconds(0.6f);  // the card has slid in
    if (c.panel) ASSERT_TRUE(c.panel->ActiveInHierarchy());
    for (engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
      ShowAt(size);
      TextBox till{"till screen", nullptr, engine::Vec2(1e9f), engine::Vec2(-1e9f), true, false};
      // The screen's plate and every line written on it.
      screen.GetNode().Walk([&](engine::Node& node) {
        auto* rect = dynamic_cast<const engine::RectTransform*>(&node.GetTransform());
        if (!rect) return;
        for (engine::Vec3 corner : rect->WorldCorners()) Include(till, eye, corner);
      });
      EXPECT_TRUE(till.min.x >= 0 && till.min.y >= 0 && till.max.x <= size.x && till.max.y <= size.y)
          << "the till's screen reaches out of view: " << till.min.x << "," << till.min.y << " " << till.max.x << ","
          << till.max.y;
      for (const TextBox& text : ShownTexts(*refs().uiManager))
        EXPECT_FALSE(Overlap(text, till)) << text.path << " covers the till's screen";
      if (!c.panel) continue;
      auto corners = static_cast<const engine::RectTransform&>(c.panel->GetTransform()).WorldCorners();
      TextBox card{c.what, c.panel, {corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}, true, false};
      EXPECT_FALSE(Overlap(card, till)) << "the " << c.what << " covers the till's screen: " << card.min.x << "-"
                                        << card.max.x << " against " << till.min.x << "-" << till.max.x;
    }
  }
}

// A customer's speech line over the counter stays in the counter's view and clear of the HUD's
// top bar, where a line over a near head would otherwise be cut off or lie under the bar.
TEST_F(CounterViewTest, ASpeechLineAtTheCounterStaysInView) {
  WorkTheCounter();
  const engine::Camera& eye = *counter().cashierCam->GetComponent<engine::Camera>();
  CustomerFSM& customer = CustomerAtCounter({});
  engine::Text& words = *customer.speechText;
  auto& line = static_cast<engine::RectTransform&>(words.GetTransform());
  for (const engine::Locale& locale : engine::localization::Locales())
    for (engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
      SCOPED_TRACE(locale.code + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                   std::to_string(static_cast<int>(size.y)));
      ASSERT_TRUE(engine::localization::Select(locale.code));
      customer.Say(engine::localization::Get("Hud", "givingUp"));
      ShowAt(size);
      TextBox said{"speech line", nullptr, engine::Vec2(1e9f), engine::Vec2(-1e9f), true, false};
      // The words themselves, centred in their rectangle: corners lower left, upper left, upper right, lower right.
      auto corners = line.WorldCorners();
      engine::Vec2 share = words.Layout().extent / line.Size() / 2.0f;
      engine::Vec3 centre = (corners[0] + corners[2]) / 2.0f, across = corners[3] - corners[0],
                   up = corners[1] - corners[0];
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) Include(said, eye, centre + across * (sx * share.x) + up * (sy * share.y));
      EXPECT_LE(said.max.y, size.y) << "the speech line's top is cut off";
      // The top bar's texts and the objective card's, at the left below it.
      for (const TextBox& text : ShownTexts(*refs().uiManager))
        EXPECT_FALSE(Overlap(text, said)) << text.path << " covers the speech line";
    }
}

// From the counter the whole queue is in sight: a customer's head at each of its nine spots lies
// in the view, clear of the HUD's texts and of the till's screen in front of the queue.
TEST_F(CounterViewTest, EverySpotOfTheQueueIsInSight) {
  WorkTheCounter();
  const engine::Camera& eye = *counter().cashierCam->GetComponent<engine::Camera>();
  engine::RectTransform* screen = TillScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(counter().queuePos.size(), 9u);
  for (engine::Vec2 size : {engine::Vec2{1024, 768}, engine::Vec2{1280, 720}, engine::Vec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    ShowAt(size);
    TextBox till{"till screen", nullptr, engine::Vec2(1e9f), engine::Vec2(-1e9f), true, false};
    for (engine::Vec3 corner : screen->WorldCorners()) Include(till, eye, corner);
    // The HUD's texts and the clock's plate, which stays in sight at the counter.
    std::vector<TextBox> hud = ShownTexts(*refs().uiManager);
    auto clock = static_cast<const engine::RectTransform&>(*refs().uiManager->endDayPanel).WorldCorners();
    hud.push_back({"clock", nullptr, {clock[0].x, clock[0].y}, {clock[2].x, clock[2].y}, true, false});
    for (size_t i = 0; i < counter().queuePos.size(); ++i) {
      constexpr float kHead = 1.6f, kHalfHead = 0.12f;
      TextBox head{"head at spot " + std::to_string(i), nullptr, engine::Vec2(1e9f), engine::Vec2(-1e9f), true, false};
      for (float dy : {-kHalfHead, kHalfHead})
        for (float dx : {-kHalfHead, kHalfHead})
          Include(head, eye, counter().queuePos[i]->Position() + engine::Vec3(dx, kHead + dy, 0));
      EXPECT_TRUE(head.min.x >= 0 && head.min.y >= 0 && head.max.x <= size.x && head.max.y <= size.y)
          << head.path << " is out of view: " << head.min.x << "," << head.min.y;
      EXPECT_FALSE(Overlap(head, till)) << head.path << " is behind the till's screen";
      for (const TextBox& text : hud) EXPECT_FALSE(Overlap(text, head)) << text.path << " covers the " << head.path;
    }
  }
}

}  // namespace
}  // namespace game
