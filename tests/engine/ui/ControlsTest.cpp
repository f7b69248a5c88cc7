/*
 * Drives the controls through simulated pointer and key input as well as through their setters. A
 * test builds a control on the fixture's canvas and connects its event, by method name, to the
 * Settings component, which appends each reported value to a list. The lists then show both which
 * values were reported and how often. Pointer moves and typed text are followed by Frame, in which
 * the controls handle them. Rects are placed relative to the screen's centre at 960, 540, while
 * taps use screen pixels.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {

// Records the values the controls report, as a settings panel would.
class Settings : public Component {
 public:
  std::vector<float> floats;
  std::vector<bool> bools;
  std::vector<int> ints;
  std::vector<std::string> texts, ended;
  void OnFloat(float v) { floats.push_back(v); }
  void OnBool(bool v) { bools.push_back(v); }
  void OnInt(int v) { ints.push_back(v); }
  void OnText(const std::string& v) { texts.push_back(v); }
  void OnEnd(const std::string& v) { ended.push_back(v); }
  // AddPersistent finds its target by name, so a method must be listed here before a control can
  // be connected to it.
  ENGINE_CLASS(Settings, Component, (OnFloat, OnBool, OnInt, OnText, OnEnd), (), ())
};

namespace {

class ControlsTest : public UiTest {
 protected:
  ControlsTest() : canvas(MakeCanvas()), settings(Node::Create("settings").AddComponent<Settings>()) { Frame(); }

  // A horizontal slider 400 wide at the screen's centre, 0 to 10.
  Slider& MakeSlider() {
    RectTransform& track = MakeRect("slider", canvas.GetTransform(), {400, 40});
    track.GetNode().AddComponent<Image>();
    RectTransform& area = MakeRect("handle area", track);
    // Anchors in opposite corners and no size of its own stretch the area over the whole track, so
    // the handle's travel matches the track's 400.
    area.SetAnchorMin({0, 0});
    area.SetAnchorMax({1, 1});
    area.SetSizeDelta({0, 0});
    RectTransform& handle = MakeRect("handle", area, {40, 40});
    handle.GetNode().AddComponent<Image>();
    auto& slider = track.GetNode().AddComponent<Slider>();
    slider.SetHandleRect(handle);
    slider.SetRange(0, 10);
    slider.onValueChanged.AddPersistent(settings, "OnFloat");
    return slider;
  }

  Canvas& canvas;
  Settings& settings;
};

TEST_F(ControlsTest, SliderNotifiesOnlyRealChangesAndNeverWhenToldNotTo) {
  Slider& slider = MakeSlider();
  slider.SetValueWithoutNotify(4);
  EXPECT_EQ(slider.Value(), 4);
  EXPECT_TRUE(settings.floats.empty());
  slider.SetValue(4);
  slider.SetValue(25);  // kept within the range
  // Setting 4 again changed nothing and stayed silent; 25 was cut to 10 and is the only value
  // reported.
  EXPECT_EQ(settings.floats, std::vector<float>{10});
  slider.SetWholeNumbers(true);
  slider.SetValue(3.4f);
  EXPECT_EQ(slider.Value(), 3);
}

TEST_F(ControlsTest, SliderJumpsToATapOnItsTrackAndFollowsADrag) {
  Slider& slider = MakeSlider();
  Frame();
  // The track runs from x 760 to 1160 on screen; a tap at a quarter sets 2.5.
  input.PointerDown(0, {860, 540});
  Frame();
  EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
  // 1060 is 300 of 400 along the track, which makes 7.5; the 5 pixels of vertical drift do not
  // count.
  input.PointerMove(0, {1060, 545});
  Frame();
  EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
  input.PointerUp(0, {1060, 545});
  Frame();
  // One report for the press and one for the drag; the release adds none.
  EXPECT_EQ(settings.floats.size(), 2u);
  // Grabbed off-centre, the handle keeps its grip instead of jumping under the finger.
  float before = slider.Value();
  // At 7.5 the handle is centred on 1060 and reaches from 1040 to 1080, so this press lands on it,
  // 10 off its centre. A jump would have set 7.75.
  input.PointerDown(0, {1070, 540});
  Frame();
  EXPECT_FLOAT_EQ(slider.Value(), before);
}

TEST_F(ControlsTest, TogglesInAGroupSwitchEachOtherOff) {
  auto& group = MakeRect("group", canvas.GetTransform()).GetNode().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    RectTransform& rect = MakeRect("toggle", group.GetTransform(), {88, 88});
    rect.SetAnchoredPosition({i * 100.0f, 0});
    Image& mark = MakeRect("mark", rect).GetNode().AddComponent<Image>();
    Toggle& toggle = rect.GetNode().AddComponent<Toggle>();
    toggle.SetCheckmark(mark);
    toggle.SetGroup(group);
    toggles.push_back(&toggle);
  }
  toggles[0]->SetIsOn(true);
  // Connected to this toggle alone, so the list stays free of what the first toggle does when the
  // group switches it off.
  toggles[2]->onValueChanged.AddPersistent(settings, "OnBool");
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->Checkmark()->IsEnabled());
  EXPECT_TRUE(toggles[2]->Checkmark()->IsEnabled());
  toggles[2]->SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(toggles[2]->IsOn());
  // The refused switch-off is not reported either.
  EXPECT_EQ(settings.bools, std::vector<bool>{true});
  // The group's rule holds for the silent setter too, until switching off is allowed below.
  toggles[2]->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(toggles[2]->IsOn());
  group.SetAllowSwitchOff(true);
  toggles[2]->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(group.AnyTogglesOn());
  EXPECT_EQ(settings.bools.size(), 1u);
}

TEST_F(ControlsTest, ASwitchFlipsOnATapAndSlidesItsKnob) {
  RectTransform& track = MakeRect("music", canvas.GetTransform(), {160, 88});
  Image& trackImage = track.GetNode().AddComponent<Image>();
  RectTransform& knob = MakeRect("knob", track, {80, 80});
  auto& music = track.GetNode().AddComponent<Switch>();
  music.SetKnob(knob);
  music.SetTrack(trackImage);
  music.onValueChanged.AddPersistent(settings, "OnBool");
  music.SetIsOnWithoutNotify(true);
  EXPECT_FLOAT_EQ(music.KnobPosition(), 0) << "the knob slides over the next frames";
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FLOAT_EQ(music.KnobPosition(), 1);
  // The knob stops 4 short of the track's right edge, the same gap that its height of 80 leaves
  // above and below in a track 88 high.
  EXPECT_NEAR(knob.WorldCorners()[2].x, track.WorldCorners()[2].x - 4, 1e-3f);
  Tap(0, {960, 540});
  EXPECT_FALSE(music.IsOn());
  // Only the tap is reported; the silent switch-on before it left no entry.
  EXPECT_EQ(settings.bools, std::vector<bool>{false});
}

TEST_F(ControlsTest, SelectorStepsBetweenItsEndsAndStartsWithoutEvents) {
  RectTransform& row = MakeRect("graphics", canvas.GetTransform(), {500, 88});
  Text& label = MakeRect("label", row).GetNode().AddComponent<Text>();
  auto makeArrow = [&](float x) -> Button& {
    RectTransform& arrow = MakeRect("arrow", row, {88, 88});
    arrow.SetAnchoredPosition({x, 0});
    arrow.GetNode().AddComponent<Image>();
    return arrow.GetNode().AddComponent<Button>();
  };
  Button& previous = makeArrow(-200);
  Button& next = makeArrow(200);
  auto& selector = row.GetNode().AddComponent<Selector>();
  selector.SetOptions({"Low", "Medium", "High", "Ultra"});
  selector.SetLabel(label);
  selector.SetButtons(previous, next);
  selector.onValueChanged.AddPersistent(settings, "OnInt");
  selector.SetStartIndex(3);
  EXPECT_EQ(label.GetText(), "Ultra");
  Frame();
  // Without looping, the button that leads past the last option is disabled.
  EXPECT_FALSE(next.IsInteractable());
  // The arrow sits 200 left of the centre, at 960 - 200 = 760.
  Tap(0, {760, 540});  // previous
  selector.Next();
  selector.Next();  // at the end already
  // The tap went from 3 to 2 and the first Next back to 3; the second Next had nowhere to go, and
  // the start index was never reported.
  EXPECT_EQ(settings.ints, (std::vector<int>{2, 3}));
  selector.SetLoops(true);
  // With looping on, the step past index 3 wraps to 0.
  selector.Next();
  EXPECT_EQ(selector.Index(), 0);
  EXPECT_EQ(label.GetText(), "Low");
}

TEST_F(ControlsTest, TextFieldTypesDeletesAndRefusesLettersWhenInteger) {
  RectTransform& box = MakeRect("price", canvas.GetTransform(), {400, 88});
  box.GetNode().AddComponent<Image>();
  Text& shown = MakeRect("text", box, {380, 80}).GetNode().AddComponent<Text>();
  auto& field = box.GetNode().AddComponent<TextField>();
  field.SetTextComponent(shown);
  field.SetContentType(ContentType::IntegerNumber);
  field.SetCharacterLimit(4);
  field.onValueChanged.AddPersistent(settings, "OnText");
  field.onEndEdit.AddPersistent(settings, "OnEnd");
  input.Type("9");
  Frame();
  EXPECT_EQ(field.GetText(), "") << "nothing is typed before the field is focused";

  Tap(0, {960, 540});
  EXPECT_TRUE(field.IsFocused());
  // The letter, the minus that is not in front and the point are dropped, which leaves 12345; the
  // limit of four then cuts the 5.
  input.Type("1a2-3.45");
  Frame();
  EXPECT_EQ(field.GetText(), "1234");
  // Held for a single frame, the key removes one character.
  input.KeyDown(Key::Backspace);
  Frame();
  input.KeyUp(Key::Backspace);
  EXPECT_EQ(field.GetText(), "123");
  EXPECT_EQ(shown.GetText(), "123");
  Tap(0, {100, 100});  // elsewhere: the edit ends
  EXPECT_FALSE(field.IsFocused());
  // The typed run arrives within one frame and is reported as one change, not one per character.
  EXPECT_EQ(settings.texts, (std::vector<std::string>{"1234", "123"}));
  EXPECT_EQ(settings.ended, std::vector<std::string>{"123"});

  field.SetContentType(ContentType::DecimalNumber);
  // Zero lifts the limit: the text accepted below has five characters, one more than the old limit
  // allowed.
  field.SetCharacterLimit(0);
  // A decimal field keeps the leading minus and the first point, and drops the second point and
  // the letter.
  field.SetText("-1.5.2x");
  EXPECT_EQ(field.GetText(), "-1.52");
  field.SetContentType(ContentType::Standard);
  field.SetText("<b>Bob's</b> 店");
  EXPECT_FALSE(shown.RichText()) << "a typed name is never markup";
}

}  // namespace
}  // namespace engine::testing
