/*
 * Plays fingers, wheel and keys against a small interface and checks who reacts: the widgets
 * themselves, or a Listener component wired to their events by method name. Input is reported
 * through `input` and handled in the next Frame(), so a test runs a frame before it reads a
 * result. The listener's counters are not reset within a test, so a later check includes the
 * earlier clicks. The screen is 1920x1080 at scale 1 with y growing upward, so a canvas unit is a
 * pixel and a rect left at its default anchors is centred on (960, 540).
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {

// Counts what the scene wired to it, as a game component would.
class Listener : public Component {
 public:
  int clicks = 0;
  std::vector<int> presses;
  Vec2 dragged{0};
  void Clicked() { ++clicks; }
  void Pressed(PointerEventData& data) { presses.push_back(data.fingerId); }
  void Dragged(PointerEventData& data) { dragged += data.delta; }
  // The method names listed here are the strings the tests hand to AddPersistent, so renaming a
  // method means changing this list and those strings too.
  ENGINE_CLASS(Listener, Component, (Clicked, Pressed, Dragged), (), ())
};

namespace {

class EventSystemTest : public UiTest {
 protected:
  // The canvas and listener can be made here because the UiTest base has already installed the
  // interface and set the screen size. The closing frame lets both settle before a test adds
  // widgets.
  EventSystemTest() : canvas(MakeCanvas()), listener(Node::Create("listener").AddComponent<Listener>()) { Frame(); }

  Button& MakeButton(Transform& parent, Vec2 size) {
    RectTransform& rect = MakeRect("button", parent, size);
    // The Image gives the button an area for a finger to hit. At 300x100 in the middle of the
    // canvas it covers x 810 to 1110 and y 490 to 590.
    rect.GetNode().AddComponent<Image>();
    auto& button = rect.GetNode().AddComponent<Button>();
    button.onClick.AddPersistent(listener, "Clicked");
    return button;
  }
  // Moves a held finger by `step` pixels each frame, `frames` times.
  void Move(int finger, Vec2& at, Vec2 step, int frames) {
    // One frame per step makes each step a separate move for the drag code. `at` is updated in
    // place, so the caller can lift the finger where it ended: five steps of {0, 30} from y 650
    // end at 800.
    for (int i = 0; i < frames; ++i) {
      at += step;
      input.PointerMove(finger, at);
      Frame();
    }
  }

  Canvas& canvas;
  Listener& listener;
};

TEST_F(EventSystemTest, ATapClicksAButtonOnceAndIsOverTheInterface) {
  MakeButton(canvas.GetTransform(), {300, 100});
  input.PointerDown(0, {960, 540});
  Frame();
  EXPECT_TRUE(EventSystem::Get().IsPointerOverInterface(0));
  input.PointerUp(0, {960, 540});
  Frame();
  EXPECT_EQ(listener.clicks, 1);
  EXPECT_TRUE(EventSystem::Get().IsPointerOverInterface(0)) << "the release frame still belongs to the interface";
  // A further frame without input shows that one release gives one click, not one for each frame
  // that follows.
  Frame();
  EXPECT_EQ(listener.clicks, 1);

  Tap(1, {200, 200});  // beside the button: the world's touch
  EXPECT_EQ(listener.clicks, 1);
  input.PointerDown(1, {200, 200});
  Frame();
  EXPECT_FALSE(EventSystem::Get().IsPointerOverInterface(1));
}

// The first two taps share one check, since the count would keep a click from either. With
// blocksRaycasts off the button drops out of the hit test altogether, so the finger also stops
// counting as over the interface.
TEST_F(EventSystemTest, ButtonsThatCannotBeUsedOrLetTapsThroughDoNotClick) {
  Button& button = MakeButton(canvas.GetTransform(), {300, 100});
  button.SetInteractable(false);
  Tap(0, {960, 540});
  button.SetInteractable(true);
  auto& group = button.GetNode().AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap(0, {960, 540});
  EXPECT_EQ(listener.clicks, 0);
  group.SetInteractable(true);
  group.SetBlocksRaycasts(false);
  input.PointerDown(0, {960, 540});
  Frame();
  EXPECT_FALSE(EventSystem::Get().IsPointerOverInterface(0));
  input.PointerUp(0, {960, 540});
  Frame();
  EXPECT_EQ(listener.clicks, 0);
}

TEST_F(EventSystemTest, ADragThatStartsOnAButtonScrollsTheListAndClicksNothing) {
  RectTransform& view = MakeRect("view", canvas.GetTransform(), {400, 300});
  view.GetNode().AddComponent<Image>();
  view.GetNode().AddComponent<RectMask>();
  RectTransform& content = MakeRect("content", view, {0, 0});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0.5f, 1});
  // Without forced expansion the rows keep their preferred 80 units. Ten of them make the content
  // 800 high in a 300 high view, which leaves 500 to scroll.
  content.GetNode().AddComponent<VerticalLayout>().SetChildForceExpand(RectAxis::Vertical, false);
  content.GetNode().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < 10; ++i)
    MakeButton(content, {400, 80}).GetNode().AddComponent<LayoutElement>().SetPreferredSize({-1, 80});
  auto& scroll = view.GetNode().AddComponent<ScrollView>();
  scroll.SetContent(content);
  Frame();
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

  // The view spans y 390 to 690 and the first row 610 to 690, so the press lands on a button and
  // must turn from a possible click into a drag.
  Vec2 at{960, 650};  // on the first row
  input.PointerDown(0, at);
  Frame();
  // Five steps of 30 bring the finger to y 800, above the view's top edge at 690, and the drag
  // still follows it. The normalized position falls from 1 to about 1 - 150 / 500 = 0.7.
  Move(0, at, {0, 30}, 5);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 150) << "the content follows the finger";
  EXPECT_LT(scroll.VerticalNormalizedPosition(), 1);
  input.PointerUp(0, at);
  Frame();
  EXPECT_EQ(listener.clicks, 0);

  // Let go, it glides a little further, then stops; a tap on a row then clicks it.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_GT(content.AnchoredPosition().y, 150);
  EXPECT_EQ(scroll.Velocity(), Vec2(0));
  // Where the glide ends isn't fixed, so this tap may land on one row or another. It doesn't
  // matter which, as all ten rows call the same listener.
  Tap(0, {960, 500});
  EXPECT_EQ(listener.clicks, 1);

  // Dragged past the top it springs back to the edge.
  scroll.SetVerticalNormalizedPosition(1);
  at = {960, 600};
  input.PointerDown(0, at);
  Frame();
  // The finger travels 4 x 40 = 160 units down from the top edge. Content that followed it fully
  // would stand at -160, so a value between that and 0 shows the resistance.
  Move(0, at, {0, -40}, 4);
  EXPECT_LT(content.AnchoredPosition().y, 0);
  EXPECT_GT(content.AnchoredPosition().y, -160) << "the rubber band holds an overdrag back";
  input.PointerUp(0, at);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

TEST_F(EventSystemTest, TheWheelScrollsTheListUnderTheLastPointer) {
  RectTransform& view = MakeRect("view", canvas.GetTransform(), {400, 300});
  view.GetNode().AddComponent<Image>();
  RectTransform& content = MakeRect("content", view, {400, 1000});
  content.SetPivot({0.5f, 1});
  content.SetAnchorMin({0.5f, 1});
  content.SetAnchorMax({0.5f, 1});
  auto& scroll = view.GetNode().AddComponent<ScrollView>();
  scroll.SetContent(content);
  // The wheel has no position of its own. This tap leaves the last pointer over the view, which
  // decides what the wheel scrolls.
  Tap(0, {960, 540});
  input.Scroll(-2);  // towards the player: further down the list
  Frame();
  // Two notches move the content 120 units, 60 for each. The 50 notches back would be 3000 units,
  // so the content must stop at 0.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 120);
  input.Scroll(50);
  Frame();
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0) << "the wheel stops at the edge";
}

TEST_F(EventSystemTest, TwoFingersDriveTheJoystickAndTheLookDragIndependently) {
  RectTransform& look = MakeRect("look", canvas.GetTransform());
  look.SetAnchorMin({0, 0});
  look.SetAnchorMax({1, 1});
  look.SetSizeDelta({0, 0});
  // A fully clear image still takes touches, so the look area can cover the whole screen unseen.
  // The stick is created after it and lies on top, which is why finger 0 never reaches the
  // trigger.
  look.GetNode().AddComponent<Image>().SetColor(Color::Clear());
  auto& trigger = look.GetNode().AddComponent<EventTrigger>();
  trigger.onPointerDown.AddPersistent(listener, "Pressed");
  trigger.onDrag.AddPersistent(listener, "Dragged");
  RectTransform& base = MakeRect("stick", canvas.GetTransform(), {300, 300});
  base.SetAnchoredPosition({-600, -250});  // centre at (360, 290)
  base.GetNode().AddComponent<Image>();
  RectTransform& handle = MakeRect("handle", base, {120, 120});
  auto& stick = base.GetNode().AddComponent<Joystick>();
  stick.SetHandle(handle);
  Frame();

  Vec2 thumb{360, 290}, eye{1400, 500};
  input.PointerDown(0, thumb);
  input.PointerDown(1, eye);
  Frame();
  for (int i = 0; i < 5; ++i) {
    thumb += Vec2(30, 0);
    eye += Vec2(-20, 10);
    input.PointerMove(0, thumb);
    input.PointerMove(1, eye);
    Frame();
  }
  // The thumb ends 150 units right of the stick's centre, half the width of its 300 unit base.
  // That is full deflection, and the handle sits at the same 150.
  EXPECT_NEAR(stick.Horizontal(), 1, 1e-4f);
  EXPECT_NEAR(stick.Vertical(), 0, 1e-4f);
  EXPECT_NEAR(handle.AnchoredPosition().x, 150, 1e-3f);
  EXPECT_EQ(listener.presses, std::vector<int>{1});
  EXPECT_GT(listener.dragged.y, 0);
  // The look finger moves -100 in x altogether. If the thumb's +150 leaked in, the sum would be
  // about +50 and this check would fail.
  EXPECT_LT(listener.dragged.x, -60) << "only the look finger turns the view";

  stick.Release();  // the input gate closed: the thumb no longer counts
  input.PointerMove(0, thumb + Vec2(0, 100));
  Frame();
  EXPECT_EQ(stick.Direction(), Vec2(0));
  input.PointerUp(0, thumb);
  input.PointerUp(1, eye);
  Frame();

  input.KeyDown(Key::W);
  input.KeyDown(Key::A);
  Frame();
  // W and A together point diagonally, and the direction is kept at length 1: 1 / sqrt(2) = 0.7071
  // on each axis. Both keys are still down when the stick is hidden, yet its direction drops to
  // zero.
  EXPECT_NEAR(stick.Horizontal(), -0.7071f, 1e-3f);
  EXPECT_NEAR(stick.Vertical(), 0.7071f, 1e-3f);
  stick.SetShown(false);
  EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(EventSystemTest, ButtonsMadeFromATemplateLineUpAndClickTheirOwner) {
  // An interaction button's template, as the HUD copies it for each registered action.
  Node& prefab = world.CreateTemplate("InteractionButton");
  Node& body = Node::Create<RectTransform>("button", &prefab.GetTransform());
  static_cast<RectTransform&>(body.GetTransform()).SetSizeDelta({240, 88});
  Image& face = body.AddComponent<Image>();
  auto& button = body.AddComponent<Button>();
  button.SetTargetGraphic(face);
  button.onClick.AddPersistent(listener, "Clicked");
  RectTransform& column = MakeRect("interaction box", canvas.GetTransform(), {240, 400});
  auto& lineUp = column.GetNode().AddComponent<VerticalLayout>();
  lineUp.SetSpacing(12);
  lineUp.SetChildControlsSize(RectAxis::Vertical, false);
  lineUp.SetChildForceExpand(RectAxis::Vertical, false);
  for (int i = 0; i < 3; ++i) world.Instantiate(body, &column);
  Frame();
  auto& second = static_cast<RectTransform&>(column.GetNode().Child(1).GetTransform());
  // The copies keep their own 88 unit height because the column doesn't control it, so the second
  // starts 88 + 12 = 100 below the column's top.
  EXPECT_FLOAT_EQ(column.WorldCorners()[1].y - second.WorldCorners()[1].y, 100);
  // A reference inside the template must point into the copy, while the listener outside it stays
  // shared. Otherwise a copied button would go on using the template's image.
  EXPECT_EQ(second.GetNode().GetComponent<Button>()->TargetGraphic(), second.GetNode().GetComponent<Image>());
  Tap(0, Vec2(second.Position()));
  EXPECT_EQ(listener.clicks, 1);
}

TEST_F(EventSystemTest, LosingFocusLetsGoOfHeldFingersAndKeys) {
  MakeButton(canvas.GetTransform(), {300, 100});
  input.PointerDown(0, Vec2(640, 360));
  input.KeyDown(Key::W);
  Frame();
  ASSERT_TRUE(input.GetKey(Key::W));
  // Letting go takes two frames. The first reports the key as just released and the touch as
  // Canceled, so game code can react; the second has neither.
  input.ReleaseAll();
  Frame();
  EXPECT_TRUE(input.GetKeyUp(Key::W));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(listener.clicks, 0) << "a canceled finger clicks nothing";
  Frame();
  EXPECT_FALSE(input.GetKey(Key::W));
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(EventSystemTest, TheTopmostCanvasTakesTheTap) {
  MakeButton(canvas.GetTransform(), {300, 100});
  Canvas& popup = MakeCanvas();
  popup.SetSortingOrder(10);
  RectTransform& backdrop = MakeRect("backdrop", popup.GetTransform());
  backdrop.SetAnchorMin({0, 0});
  backdrop.SetAnchorMax({1, 1});
  backdrop.SetSizeDelta({0, 0});
  // The backdrop is invisible but covers the screen on a canvas with a higher sorting order, so it
  // takes the tap from the button below. Deactivating its canvas gives the button its taps back.
  backdrop.GetNode().AddComponent<Image>().SetColor(Color::Clear());
  Frame();
  Tap(0, {960, 540});
  EXPECT_EQ(listener.clicks, 0);
  popup.GetNode().SetActive(false);
  Tap(0, {960, 540});
  EXPECT_EQ(listener.clicks, 1);
}

}  // namespace
}  // namespace engine::testing
