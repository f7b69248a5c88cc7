/*
 * Exercises the HUD's widgets in a running game, reaching them through UIManager: indicators,
 * interaction buttons and their tips, notices, the keypad and the info popup. Buttons are
 * registered with a callback, a slot and an optional tip, then pressed by key or tap while local
 * counters record which callback ran. An open tip closes the gate in the shared InputManager, and
 * each way of ending the tip has to open it again. Slides, tips and notices run on timers, so the
 * waits between steps are part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "game/GameFixture.h"
#include "game/hud/InfoBox.h"
#include "game/hud/InteractionBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"
#include "game/tutorials/InteractionTutorial.h"

namespace game {
namespace {

class HudTest : public testing::GameTest {
 protected:
  UIManager& hud() const { return UIManager::Instance(); }
  LocalizationStringManager& messages() const { return LocalizationStringManager::Get(); }
  static std::string LabelOf(engine::Node& plate) {
    return plate.GetComponentInChildren<engine::Text>(true)->GetText();
  }
  // Slots count from 0 and the number keys from 1, so slot 0 answers to Alpha1 and slot 1 to
  // Alpha2; -1 is the free layout, which no number key presses. An empty tip registers a button
  // without one. The label is the same for each button, so the tests tell them apart by the
  // returned reference.
  engine::Ref<InteractionButton> Register(engine::Callback<> callback, int slot, const std::string& tip = {}) {
    return hud().RegisterInteraction(messages().throwString, std::move(callback), tip, slot);
  }
  InputManager& gate() const { return *InputManager::instance; }
};

TEST_F(HudTest, IndicatorsHideAtNothingAndShowTheEmptyBoxInWords) {
  hud().SetHoldIndicator(0);
  EXPECT_FALSE(hud().holdIndicator->GetNode().ActiveSelf());
  hud().SetHoldIndicator(0.001f);
  EXPECT_TRUE(hud().holdIndicator->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(hud().holdIndicator->FillAmount(), 0.001f);
  // Above 1 the fill is capped, so a hold that overshoots shows as a full ring.
  hud().SetHoldIndicator(3);
  EXPECT_FLOAT_EQ(hud().holdIndicator->FillAmount(), 1);

  engine::Node& box = *hud().boxItemIndicator;
  // Zero means an empty box here and stays shown, unlike the hold indicator; -1 is the value that
  // hides it.
  hud().SetBoxItemIndicator(0);
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(LabelOf(box), messages().boxIsEmpty.Text());
  hud().SetBoxItemIndicator(7);
  EXPECT_EQ(LabelOf(box), engine::localization::Get("Messages", "itemBoxCount", 7));
  hud().SetBoxItemIndicator(-1);
  EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(HudTest, TheNumberKeysPressTheButtonsOfTheirSlotAndAreSafeWhenAPressChangesTheButtons) {
  int first = 0, second = 0, free = 0;
  engine::Ref<InteractionButton> next;
  // Pressing the first removes it and puts another at the same slot: one key press is one press.
  engine::Ref<InteractionButton> button = Register(
      engine::Callback<>::Function(nullptr,
                                   [&] {
                                     ++first;
                                     // The callback captures the variable by reference, so by the
                                     // time of the press it holds the button that Register
                                     // returned. Removing it here changes the set of buttons while
                                     // the key press is still being handled.
                                     hud().UnregisterInteraction(button);
                                     next = Register(engine::Callback<>::Function(nullptr, [&] { ++second; }), 0);
                                   }),
      0);
  Register(engine::Callback<>::Function(nullptr, [&] { ++free; }), -1);
  Frames(2);
  Press(engine::Key::Alpha1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(free, 0) << "the free layout is no slot";
  Press(engine::Key::Alpha1);
  EXPECT_EQ(second, 1);
  // Alpha4 stands for slot 3, where nothing is registered, so no counter moves.
  Press(engine::Key::Alpha4);
  EXPECT_EQ(second, 1);
  // Three were registered in all and the first removed itself, which leaves its replacement and
  // the free one.
  EXPECT_EQ(hud().interactionButtons.size(), 2u);
  hud().UnregisterInteraction(nullptr);  // nothing for none

  // A press that removes a later button of the same slot: that one is not pressed.
  int later = 0;
  hud().UnregisterInteraction(next);
  engine::Ref<InteractionButton> victim;
  // The victim is still null here and is read at the press, after the next line has set it. The
  // remover must be registered first, so that its turn comes before the victim's.
  Register(engine::Callback<>::Function(nullptr, [&] { hud().UnregisterInteraction(victim); }), 1);
  victim = Register(engine::Callback<>::Function(nullptr, [&] { ++later; }), 1);
  Frames(2);
  Press(engine::Key::Alpha2);
  EXPECT_EQ(later, 0);
}

TEST_F(HudTest, AButtonsTipClosesTheGateAndPressingOrDestroyingItRestoresIt) {
  SaveManager& save = *SceneReferences::Get().saveManager;
  int presses = 0;
  bool gateWhenPressed = false;
  engine::Ref<InteractionButton> button = Register(engine::Callback<>::Function(nullptr,
                                                                                [&] {
                                                                                  ++presses;
                                                                                  // Samples the gate from inside the callback, the one
                                                                                  // moment that shows whether the press runs before
                                                                                  // the tip is closed.
                                                                                  gateWhenPressed = gate().disableInput;
                                                                                }),
                                                   -1, "Place");
  EXPECT_FALSE(gate().disableInput) << "the tip waits 0.3 s";
  Seconds(0.4f);
  EXPECT_TRUE(gate().disableInput);
  EXPECT_TRUE(button->tutorial->ActiveSelf());
  InteractionTutorial& panel = *hud().interactionTutorialPanel;
  auto line = [&](const char* key) { return panel.GetNode().FindChild(key)->ActiveSelf(); };
  EXPECT_TRUE(panel.GetNode().ActiveSelf());
  EXPECT_EQ(panel.button.TryGet(), button.TryGet());
  EXPECT_TRUE(line("tipPlace") && !line("tipSetPrice"));
  // The tip counts as seen once it is shown: the flag is set and already written to the
  // preferences before anything is pressed.
  EXPECT_TRUE(save.tutorialSaveData.place);
  EXPECT_NE(engine::prefs::GetString("Tutorials").find("\"place\":true"), std::string::npos);
  TapNode(button->GetNode());
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(gateWhenPressed) << "the callback runs first";
  EXPECT_FALSE(gate().disableInput);
  EXPECT_FALSE(button->tutorialOn);
  EXPECT_FALSE(panel.GetNode().ActiveSelf());

  // The empty callback will do, as this button is removed and never pressed.
  engine::Ref<InteractionButton> other = Register({}, -1, "Set Price");
  Seconds(0.4f);
  EXPECT_TRUE(gate().disableInput);
  EXPECT_TRUE(!line("tipPlace") && line("tipSetPrice"));
  hud().UnregisterInteraction(other);
  Frames(1);
  EXPECT_FALSE(gate().disableInput) << "a tip left open does not leave the gate closed";
  EXPECT_FALSE(panel.GetNode().ActiveSelf());
  EXPECT_TRUE(save.tutorialSaveData.setPrice);

  // The panel's own button closes the tip without pressing the button.
  engine::Ref<InteractionButton> third = Register({}, -1, "Place");
  Seconds(0.4f);
  ASSERT_TRUE(gate().disableInput);
  TapNode(*panel.GetNode().FindChild("skip"));
  EXPECT_FALSE(gate().disableInput);
  EXPECT_FALSE(third->tutorialOn);
  EXPECT_FALSE(third->tutorial->ActiveSelf());
  EXPECT_EQ(presses, 1);
}

TEST_F(HudTest, ANewNoticeReplacesTheOneShownAndSlidesInAgain) {
  Notification& banner = *hud().notification;
  Notification::Show(messages().cartCleared, Notification::kInfo);
  Seconds(0.3f);
  EXPECT_GT(banner.opacity->Alpha(), 0.1f);
  Notification::Show(messages().displayFull, Notification::kRefusal);
  EXPECT_EQ(banner.notiText->GetText(), messages().displayFull.Text());
  EXPECT_EQ(banner.notiText->GetColor(), Notification::kRefusal);
  // No frame runs between Show and these checks, so Show itself must put the banner back to its
  // hidden place and zero opacity before the new slide starts.
  EXPECT_FLOAT_EQ(banner.opacity->Alpha(), 0);
  EXPECT_FLOAT_EQ(banner.GetTransform().Position().y, banner.hidePos->Position().y);
  // Now 2.2 s after the first notice but 1.9 s after the second. A timer left over from the first
  // would show up here as a banner that leaves too soon.
  Seconds(1.9f);
  EXPECT_TRUE(banner.GetNode().ActiveSelf()) << "only the second notice's timer counts";
  EXPECT_FLOAT_EQ(banner.GetTransform().Position().y, banner.showPos->Position().y);
  Seconds(0.8f);
  EXPECT_FALSE(banner.GetNode().ActiveSelf());

  Notification::Show(messages().cartCleared, Notification::kInfo);
  TimeManager::instance->pause = true;
  // Longer than the 2.7 s after which the notice above was gone, so the banner stays up because
  // its timer stands still with the game.
  Seconds(3);
  EXPECT_TRUE(banner.GetNode().ActiveSelf()) << "a paused game keeps the notice up";
}

TEST_F(HudTest, TheKeypadReturnsANumberAndRefusesWhatIsNone) {
  NumpadKeyboard& keypad = *hud().numpadKeyboard;
  std::vector<float> got;
  keypad.Init(engine::Callback<float>::Function(nullptr, [&](float v) { got.push_back(v); }), "*", "Password: ");
  Seconds(0.6f);  // it slides in
  EXPECT_EQ(keypad.title->GetText(), engine::localization::Get("Literals", "Password: "));
  EXPECT_EQ(keypad.value->GetText(), "*");
  // Deleting from an empty entry must leave it empty, so the OK that follows is refused and the
  // keypad stays open.
  keypad.DeleteDigit();  // nothing to delete
  keypad.OK();
  EXPECT_TRUE(keypad.GetNode().ActiveSelf());
  EXPECT_EQ(hud().notification->notiText->GetText(), messages().syntaxError.Text());
  // The first and third can parse as floats without being finite, 1e39 exceeds the float limit of
  // about 3.4e38, and the last has a second decimal point. They are set directly, past whatever
  // the keypad lets a player type.
  for (const char* text : {"inf", "1e39", "nan", "1.2.3"}) {
    keypad.valueString = text;
    keypad.OK();
    EXPECT_TRUE(keypad.GetNode().ActiveSelf()) << text;
  }
  keypad.valueString.clear();
  // Key state and typed text arrive separately: the held key adds no character, so the entry reads
  // 12.5 and not 512.5.
  input().KeyDown(engine::Key::Alpha5);  // a keyboard types into it too, and its digit keys do nothing else
  input().Type("12.5");
  Frames(1);
  input().KeyUp(engine::Key::Alpha5);
  EXPECT_EQ(keypad.value->GetText(), "*12.5");
  EXPECT_TRUE(hud().isUIvisible) << "the 5 typed into the keypad also hid the interface";
  TapNode(*keypad.GetNode().FindChild("ok"));
  // Comparing the whole list also proves that none of the refused attempts above reached the
  // callback.
  EXPECT_EQ(got, std::vector<float>{12.5f});
  EXPECT_FALSE(keypad.GetNode().ActiveSelf());
}

TEST_F(HudTest, TheInfoPopupFitsItsIconAndHidesOnceItsObjectIsGone) {
  InfoBox& popup = *hud().infoBox;
  auto& texture = engine::assets::Store().Create<engine::Texture>("test icon");
  auto& sprite = engine::assets::Store().Create<engine::Sprite>("test icon sprite");
  sprite.Set(texture, {0, 0, 200, 100});
  engine::Node& box = engine::Node::Create("pointed box");
  popup.GetNode().SetActive(true);
  popup.ShowInfo("Tee - Basics", 12, nullptr, &sprite, &box);
  // The 200 by 100 sprite is scaled to a width of 115, a factor of 0.575, so its height becomes
  // 57.5 and the proportions hold.
  EXPECT_FLOAT_EQ(popup.icon->Rect().SizeDelta().x, 115);
  EXPECT_FLOAT_EQ(popup.icon->Rect().SizeDelta().y, 57.5f);
  // A frame with the object still alive comes first, so the hiding checked below is due to its
  // destruction.
  Frames(1);
  EXPECT_TRUE(popup.GetNode().ActiveSelf());
  engine::Destroy(box);
  Frames(2);
  EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

}  // namespace
}  // namespace game
