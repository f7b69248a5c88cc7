/*
 * Builds a page holding a 600-high list with 3000-high content and checks when a drag on the list
 * also reaches the drag handlers of the page around it. The fixture wires the nodes for each test,
 * Drag plays one finger gesture through the input, and the recorder on the outer node shows what
 * was passed on. Position 1 is the top of the list, so a test sets the position first, drags, and
 * then reads the record.
 */
#include "engine/ui/Image.h"
#include "orvane/screens/ScreenFixture.h"
#include "orvane/screens/list/ScrollViewDragPropagation.h"

namespace Orvane::UI::testing {
namespace {

// The draggable view around the list: it writes down the drags it is handed.
class DragRecorder final : public engine::Component,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { heard.push_back("begin"); }
  void OnDrag(engine::PointerEventData&) override {
    // A run of drag calls collapses into one entry, so the expected record does not depend on how
    // many moves a gesture has.
    if (heard.empty() || heard.back() != "drag") heard.push_back("drag");
  }
  void OnEndDrag(engine::PointerEventData&) override { heard.push_back("end"); }
  std::vector<std::string> heard;
  ENGINE_CLASS_NOFIELDS(DragRecorder, engine::Component)
};

class ScrollViewDragPropagationTest : public ScreenFixture {
 protected:
  ScrollViewDragPropagationTest() {
    engine::Node& outer =
        engine::Node::Create<engine::RectTransform>("page", &world.ActiveScene().Roots()[0]->GetTransform());
    static_cast<engine::RectTransform&>(outer.GetTransform()).SetSizeDelta({1920, 1080});
    recorder = &outer.AddComponent<DragRecorder>();
    engine::Node& view = engine::Node::Create<engine::RectTransform>("list", &outer.GetTransform());
    static_cast<engine::RectTransform&>(view.GetTransform()).SetSizeDelta({600, 600});
    view.AddComponent<engine::Image>();
    engine::Node& content = engine::Node::Create<engine::RectTransform>("content", &view.GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(content.GetTransform());
    // Anchored to the top edge and stretched along it, the content takes the list's width and
    // leaves 3000 - 600 = 2400 units to scroll.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 3000});
    list = &view.AddComponent<engine::ScrollView>();
    list->SetContent(&rect);
    // Without inertia the list does not glide on after the release, so the checks see the gesture
    // alone.
    list->SetInertia(false);
    view.AddComponent<ScrollViewDragPropagation>();
    Frames(1, 1 / 60.0f);
  }
  // A finger drags from the middle by `dy` screen pixels (negative: down) in a few steps.
  void Drag(float dy) {
    engine::Vec2 at{960, 540};
    input.PointerDown(0, at);
    Frames(1, 1 / 60.0f);
    for (int step = 1; step <= 4; ++step) {
      // For a dy of -120 the finger stands at -30, -60, -90 and -120, with a frame after each
      // move.
      input.PointerMove(0, at + engine::Vec2(0, dy * static_cast<float>(step) / 4));
      Frames(1, 1 / 60.0f);
    }
    input.PointerUp(0, at + engine::Vec2(0, dy));
    Frames(1, 1 / 60.0f);
  }

  DragRecorder* recorder = nullptr;
  engine::ScrollView* list = nullptr;
};

TEST_F(ScrollViewDragPropagationTest, ADragPastTheTopIsHandedToTheViewAround) {
  EXPECT_EQ(list->VerticalNormalizedPosition(), 1);
  Drag(-120);
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"begin", "drag", "end"}));
  recorder->heard.clear();
  list->SetVerticalNormalizedPosition(1);
  Drag(120);
  EXPECT_TRUE(recorder->heard.empty()) << "an upward drag at the top scrolls the list alone";
  EXPECT_LT(list->VerticalNormalizedPosition(), 1);
  // Half way down, about 1200 units remain above, so this drag cannot reach the top edge.
  list->SetVerticalNormalizedPosition(0.5f);
  Drag(-120);
  EXPECT_TRUE(recorder->heard.empty()) << "in the middle nothing is handed on";
}

}  // namespace
}  // namespace Orvane::UI::testing
