/*
 * Runs the settings screen of a full game on a fake device whose memory size the fixture picks.
 * SetUp puts that device in place before the base fixture sets up the game, so the graphics
 * defaults come from the chosen memory. The tests then change settings through the screen's
 * widgets or by direct calls, and compare the saved record with what the running game and the
 * screen show. Tests that tap or change a widget call Open first, which also waits until the
 * screen is ready.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Switch.h"
#include "game/GameFixture.h"
#include "game/developer/CheatPanel.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRecords.h"
#include "game/settings/SettingManager.h"
#include "game/settings/ToggleSwap.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {

// A device that reports the memory a test chooses.
class MemoryDevice final : public engine::Device {
 public:
  explicit MemoryDevice(int megabytes) : megabytes_(megabytes) {}
  std::string PersistentDataPath() override { return "/tmp"; }
  std::string DeviceId() override { return "test"; }
  int SystemMemoryMb() override { return megabytes_; }
  std::string PackageId() override { return engine::device::kPackageId; }
  std::string Model() override { return "test"; }
  std::string OperatingSystem() override { return "test"; }
  void OpenUrl(std::string_view) override {}
  void SetClipboard(std::string_view) override {}
  std::string Clipboard() override { return {}; }
  void SetKeepAwake(bool) override {}

 private:
  int megabytes_;
};

class SettingsTest : public testing::GameTest {
 protected:
  // The order matters: the defaults are already chosen and saved when a test body begins, so a
  // device installed after GameTest::SetUp would come too late to influence them.
  void SetUp() override {
    engine::device::Install(std::make_unique<MemoryDevice>(memory));
    GameTest::SetUp();
  }
  SettingManager& settings() const { return *SceneReferences::Get().settingManager; }
  // Reads the stored record again on each call, so a test sees what was really written and not a
  // copy held by the screen.
  static std::optional<SettingSaveData> Saved() { return records::Read<SettingSaveData>(SaveManager::kSettingsKey); }
  void Open() {
    settings().GetNode().SetActive(true);
    Seconds(0.6f);
  }

  // Read once, in SetUp, so a change inside a test body has no effect. 6000 lies between the 5000
  // and 7000 MB limits, which lets one fixture show both an accepted and a refused graphics level.
  int memory = 6000;
};

TEST_F(SettingsTest, ANewGameTakesTheDefaultsForItsMemoryAndSavesThem) {
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->music && saved->sfx);
  EXPECT_EQ(saved->graphic, 1) << "6000 MB: medium";
  EXPECT_FLOAT_EQ(saved->sensitivity, 0.5f);
  EXPECT_FALSE(saved->cheatActivated);
  EXPECT_EQ(world->App().qualityLevel, 1);
  EXPECT_EQ(world->App().targetFrameRate, 48);
  EXPECT_FLOAT_EQ(InputManager::instance->camsensitivity, 0.5f);
  EXPECT_TRUE(settings().musicSwitch->IsOn());
  EXPECT_EQ(settings().graphicSelector->Index(), 1);
}

TEST_F(SettingsTest, AGraphicsLevelTheMemoryRefusesKeepsTheQualityButIsSaved) {
  Open();
  // The selector starts at the default 1, so the two steps reach 2 and then 3. 6000 MB passes the
  // first limit and fails the second.
  settings().graphicSelector->Next();  // to 2: needs more than 5000 MB
  EXPECT_EQ(world->App().qualityLevel, 2);
  settings().graphicSelector->Next();  // to 3: needs more than 7000 MB
  EXPECT_EQ(world->App().qualityLevel, 2);
  EXPECT_EQ(world->App().targetFrameRate, 60);
  // The saved level and the applied quality may differ: the record holds the choice, 3, while the
  // game stays at 2.
  EXPECT_EQ(Saved()->graphic, 3);
  settings().sensitivitySlider->SetValue(1.5f);
  EXPECT_FLOAT_EQ(InputManager::instance->camsensitivity, 1.5f);
  settings().sfxSwitch->SetIsOn(false);
  EXPECT_FALSE(Saved()->sfx);
}

TEST_F(SettingsTest, TappingTheMusicSwitchSwapsItsIconAndSquashesIt) {
  Open();
  engine::Switch& music = *settings().musicSwitch;
  auto* swap = music.GetComponent<ToggleSwap>();
  ASSERT_NE(swap, nullptr);
  // The two icons trade places by the alpha of their canvas groups, so each needs a CanvasGroup;
  // the lambda doesn't check for one.
  auto alpha = [](const engine::Ref<engine::Image>& form) {
    return form->GetComponent<engine::CanvasGroup>()->Alpha();
  };
  EXPECT_EQ(alpha(swap->foreground), 1) << "music on: the note shows";
  EXPECT_EQ(alpha(swap->background), 0);
  TapNode(music.GetNode());
  EXPECT_FALSE(Saved()->music);
  EXPECT_EQ(alpha(swap->foreground), 0) << "off: the struck-through note instead";
  EXPECT_EQ(alpha(swap->background), 1);
  Frames(2);
  EXPECT_LT(music.GetTransform().LocalScale().x, 1) << "squashed on the change";
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(music.GetTransform().LocalScale().x, 1);
  TapNode(music.GetNode());
  EXPECT_TRUE(Saved()->music);
  EXPECT_EQ(alpha(swap->foreground), 1);
}

TEST_F(SettingsTest, TheTenthTapOnTheTitleAsksForTheCodeThatUnlocksTheDeveloperButton) {
  Open();
  engine::Node& title = *settings().GetNode().FindChild("title");
  NumpadKeyboard& keypad = *UIManager::Instance().numpadKeyboard;
  // Nine taps, a close, a reopening and nine more make eighteen. If closing kept the count, the
  // first tap after the reopening would be the tenth and bring up the keypad early.
  for (int i = 0; i < 9; ++i) TapNode(title);
  EXPECT_FALSE(keypad.GetNode().ActiveSelf());
  settings().Close();
  Seconds(0.6f);
  EXPECT_FALSE(settings().GetNode().ActiveSelf());
  Open();  // the count starts again
  for (int i = 0; i < 9; ++i) TapNode(title);
  EXPECT_FALSE(keypad.GetNode().ActiveSelf());
  TapNode(title);
  ASSERT_TRUE(keypad.GetNode().ActiveSelf());
  EXPECT_EQ(keypad.currency, "*");

  settings().UnlockC(12345);
  EXPECT_FALSE(settings().cheatBtn->ActiveSelf());
  float code = 0;
  // The code is stored as text and must be parsed before UnlockC can take it. A failed parse ends
  // the test here, since the zero left in code would prove nothing.
  ASSERT_TRUE(engine::format::ParseFloat(engine::settings::GetString("accessCode"), code));
  settings().UnlockC(code);
  EXPECT_TRUE(settings().cheatBtn->ActiveSelf());
  EXPECT_TRUE(Saved()->cheatActivated);
  // A saved unlock holds through any number of loads.
  for (int i = 0; i < 2; ++i) {
    // Checking after each of two loads catches a load that flips the button's state instead of
    // setting it.
    SceneReferences::Get().saveManager->LoadSetting();
    EXPECT_TRUE(settings().cheatBtn->ActiveSelf());
  }
  // The unlocked button opens the developer panel.
  UIManager::Instance().numpadKeyboard->GetNode().SetActive(false);
  Frames(1);
  TapNode(*settings().cheatBtn);
  Seconds(0.6f);
  EXPECT_TRUE(world->FindFirst<CheatPanel>(true)->GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace game
