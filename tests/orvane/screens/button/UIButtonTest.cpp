/*
 * Plays presses on a button frame by frame and checks which events each click type raises and
 * when. The fixture's listeners turn every event into a journal line stamped with a frame number,
 * while hold times go into a list of their own. Tests either compare the plain names through Said
 * or read the frame out of the line to check a delay. Input only takes effect as frames run, so
 * every pointer call is followed by at least one frame.
 */
#include "engine/ui/Image.h"
#include "orvane/screens/ScreenFixture.h"
#include "orvane/screens/button/UIButton.h"

namespace Orvane::UI::testing {
namespace {

constexpr float kFrame = 1 / 60.0f;
// The middle of the canvas, where Button places its buttons. They are 300 by 120, so a point more
// than 150 to the side is off the button.
const engine::Vec2 kCentre{960, 540};

class UIButtonTest : public ScreenFixture {
 protected:
  UIButtonTest() : play(engine::assets::Store().Create<Sound::ScriptableEventAudio>("play")) {
    // The tween system has to be in the world before a button plays its motion; the pulse on
    // release is checked below.
    engine::tween::Install(world);
    play.AddOnRaised(Sound::ScriptableEventAudio::Callback::Function(nullptr, [this](engine::Ref<Sound::Audio>) {
      Say("sound");
      return Sound::AudioHandle{};
    }));
  }
  // The setup callback runs after the common fields are set, so it can override any of them, and
  // while the component is still being added. The listeners are attached afterwards, and one frame
  // runs before the button is handed to the test.
  UIButton& Button(EButtonClickType type, const std::function<void(UIButton&)>& setup = {}) {
    engine::Node& node = engine::Node::Create<engine::RectTransform>("button", &Canvas().GetTransform());
    static_cast<engine::RectTransform&>(node.GetTransform()).SetSizeDelta({300, 120});
    node.AddComponent<engine::Image>();
    UIButton& button = node.AddComponent<UIButton>([&](UIButton& b) {
      b.clickType = type;
      b.enabledSound = true;
      b.audioClick = &engine::assets::Store().Create<Sound::Audio>("click");
      b.audioPlayEvent = &play;
      if (setup) setup(b);
    });
    Listen(button.onClick, "click");
    Listen(button.onDoubleClick, "double");
    Listen(button.onLongClick, "long");
    Listen(button.onPointerDown, "down");
    Listen(button.onPointerUp, "up");
    button.onHold.AddListener(engine::Callback<float>::Function(nullptr, [this](float t) { holds.push_back(t); }));
    Frames(1, kFrame);
    return button;
  }
  // The name is taken by value and captured by copy, because the listener outlives this call.
  void Listen(engine::AuthoredEvent<>& event, std::string what) {
    event.AddListener(engine::Callback<>::Function(nullptr, [this, what] { Say(what); }));
  }
  // Gives lines such as "click@14". Tests that need the frame cut the text after the "@", which is
  // character 6 for "click" and "sound".
  void Say(const std::string& what) { journal.lines.push_back(what + "@" + std::to_string(Tick())); }
  int Tick() const { return static_cast<int>(world.GetTime().frameCount - start); }
  // A press held for `frames` frames, then released where it went down.
  void Press(int frames = 1) {
    // Takes frames + 1 frames in all, as the release needs a frame of its own to be handled.
    input.PointerDown(0, kCentre);
    Frames(frames, kFrame);
    input.PointerUp(0, kCentre);
    Frames(1, kFrame);
  }
  // Rounds to the nearest whole frame: 0.05 s is 3 frames and 0.3 s is 18.
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // What was said, without the frames.
  std::vector<std::string> Said() {
    std::vector<std::string> plain;
    for (const std::string& line : journal.Take()) plain.push_back(line.substr(0, line.find('@')));
    // Presses and releases are dropped so that a test compares only clicks and sounds. Taking the
    // lines also empties the journal, so a second call sees only what came later.
    std::erase_if(plain, [](const std::string& s) { return s == "down" || s == "up"; });
    return plain;
  }
  void Restart() { start = world.GetTime().frameCount; }

  Sound::ScriptableEventAudio& play;
  std::vector<float> holds;
  long start = 0;
};

using Lines = std::vector<std::string>;

TEST_F(UIButtonTest, ASingleClickPausesTheButtonAgainstARepeatedTap) {
  Button(EButtonClickType::OnlySingleClick);
  Press();
  Wait(0.05f);
  Press();
  EXPECT_EQ(Said(), (Lines{"sound", "click"})) << "the second tap comes while the button rests";
  // Long enough for the pause to run out, so the third tap counts again.
  Wait(0.3f);
  Press();
  EXPECT_EQ(Said(), (Lines{"sound", "click"}));
}

TEST_F(UIButtonTest, ADoubleClickNeedsTwoTapsInsideTheWindow) {
  Button(EButtonClickType::OnlyDoubleClick);
  Press();
  Wait(0.05f);
  Press();
  Wait(0.1f);
  EXPECT_EQ(Said(), (Lines{"sound", "double"})) << "no single click";
  Press();
  Wait(0.3f);
  Press();
  // The last tap also waits alone until its window has passed, so that a late event would still be
  // caught by the check.
  Wait(0.3f);
  EXPECT_TRUE(Said().empty()) << "two taps too far apart";
}

TEST_F(UIButtonTest, ADelayedClickWaitsForTheWindowAndAnInstantOneDoesNot) {
  Button(EButtonClickType::Delayed);
  Restart();
  Press();
  Wait(0.3f);
  Lines lines = journal.Take();
  ASSERT_EQ(lines.size(), 4u) << "down, up, the sound and the click";
  EXPECT_EQ(lines[3].substr(0, 5), "click");
  int at = std::stoi(lines[3].substr(6));
  // The window is 0.2 s, or 12 frames, and the tap itself takes about 2 more. That puts the click
  // near frame 14, with 3 frames allowed either way.
  EXPECT_NEAR(at * kFrame, 0.2f + 2 * kFrame, 3 * kFrame) << "about the window after the tap";
  Press();
  Wait(0.05f);
  Press();
  Wait(0.3f);
  EXPECT_EQ(Said(), (Lines{"sound", "double"}));

  UIButton& instant = Button(EButtonClickType::Instant);
  // The Delayed button still stands in the centre, so this one moves 300 up and is pressed there
  // with another pointer, which keeps the two apart.
  static_cast<engine::RectTransform&>(instant.GetTransform()).SetAnchoredPosition({0, 300});
  input.PointerDown(1, kCentre + engine::Vec2(0, 300));
  Frames(1, kFrame);
  input.PointerUp(1, kCentre + engine::Vec2(0, 300));
  Frames(3, kFrame);
  input.PointerDown(1, kCentre + engine::Vec2(0, 300));
  Frames(1, kFrame);
  input.PointerUp(1, kCentre + engine::Vec2(0, 300));
  Wait(0.3f);
  // Each tap clicks at once, and the second also completes a double click, with a sound of its
  // own.
  EXPECT_EQ(Said(), (Lines{"sound", "click", "sound", "click", "sound", "double"}));
}

TEST_F(UIButtonTest, ALongPressGivesALongClickAndNoClick) {
  Button(EButtonClickType::LongClick);
  Restart();
  // 36 frames are 0.6 s, past the 0.5 s that a long click takes, so it fires at about frame 30
  // while the pointer is still down. The release then adds only "up".
  Press(36);
  Lines lines = journal.Take();
  ASSERT_EQ(lines.size(), 4u) << "down, long click with its sound, up";
  EXPECT_EQ(lines[1].substr(0, 5), "sound");
  EXPECT_NEAR(std::stoi(lines[1].substr(6)) * kFrame, 0.5f, 2 * kFrame);
  EXPECT_EQ(lines[3].substr(0, 2), "up");
  // 18 frames are 0.3 s, short of a long click.
  Press(18);
  EXPECT_EQ(Said(), (Lines{"sound", "click"})) << "a short press clicks on release";
}

TEST_F(UIButtonTest, AHoldTellsItsTimeEveryFrameAfterTheDelay) {
  Button(EButtonClickType::Hold);
  Press(60);
  ASSERT_FALSE(holds.empty());
  EXPECT_NEAR(holds.front(), kFrame, 1e-4f);
  // The button is held for 1 s, and the time told starts at 0 once the 0.2 s delay is over, so it
  // ends near 0.8. At one report a frame that makes about 48.
  EXPECT_NEAR(holds.back(), 0.8f, 2 * kFrame);
  EXPECT_GT(holds.size(), 45u);
  EXPECT_TRUE(std::is_sorted(holds.begin(), holds.end()));
  EXPECT_TRUE(Said().empty()) << "no click on release";
  // 6 frames are 0.1 s, still inside the delay, so this press counts as a click.
  Press(6);
  EXPECT_EQ(Said(), (Lines{"sound", "click"}));
}

TEST_F(UIButtonTest, APressThatLeavesTheButtonClicksNothing) {
  Button(EButtonClickType::OnlySingleClick);
  input.PointerDown(0, kCentre);
  Frames(1, kFrame);
  // Moves 400 to the right, well beyond the half width of 150, with the pointer still down.
  input.PointerMove(0, kCentre + engine::Vec2(400, 0));
  Frames(1, kFrame);
  Lines lines = journal.Take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 2), "up") << "up as the pointer leaves";
  // Coming back with the same press must not revive it: the button has already had its up.
  input.PointerMove(0, kCentre);
  Frames(1, kFrame);
  input.PointerUp(0, kCentre);
  Frames(1, kFrame);
  EXPECT_TRUE(journal.Take().empty()) << "nor up again nor a click at the release";
}

TEST_F(UIButtonTest, AButtonThatTakesNoInputStillTellsOfThePressAndPulsesOnRelease) {
  UIButton& button = Button(EButtonClickType::OnlySingleClick, [](UIButton& b) { b.isMotionUnableInteract = true; });
  button.SetInteractable(false);
  engine::Transform& target = button.GetTransform();
  input.PointerDown(0, kCentre);
  Frames(3, kFrame);
  EXPECT_EQ(target.LocalScale(), engine::Vec3(1)) << "nothing on press";
  input.PointerUp(0, kCentre);
  float largest = 0;
  // The pulse is sampled once a frame for a third of a second, enough to see it rise to its peak
  // and settle back to 1. A sample may miss the exact peak, hence the tolerance of 0.01.
  for (int i = 0; i < 20; ++i) {
    Frames(1, kFrame);
    largest = std::max(largest, target.LocalScale().x);
  }
  EXPECT_NEAR(largest, 1.15f, 0.01f);
  EXPECT_NEAR(target.LocalScale().x, 1, 1e-4f);
  std::vector<std::string> heard = journal.Take();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().substr(0, 4), "down");
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](auto& l) { return l.starts_with("click"); }), 0);
}

TEST_F(UIButtonTest, CodeHearsTheButtonThroughItsCallbackVariable) {
  auto& variable = engine::assets::Store().Create<ScriptableButtonCallbackVariable>("shop button");
  Button(EButtonClickType::OnlySingleClick, [&](UIButton& b) {
    b.useVariableListener = true;
    b.callbackVariable = &variable;
  });
  // The button puts its callback object into the variable when it is set up, so code that knows
  // only the asset can add a listener. That listener is told before those of the button's own
  // event.
  ASSERT_TRUE(variable.Value());
  variable.Value()->AddListenerClick(engine::Callback<>::Function(nullptr, [this] { Say("variable"); }));
  Press();
  EXPECT_EQ(Said(), (Lines{"sound", "variable", "click"}));

  // Must come before the button is made, because the error is raised during its setup: the
  // listener is switched on but there is no variable to fill.
  ExpectErrors(1);
  Button(EButtonClickType::OnlySingleClick, [](UIButton& b) { b.useVariableListener = true; });
}

}  // namespace
}  // namespace Orvane::UI::testing
