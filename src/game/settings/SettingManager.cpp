/*
 * Keeps the four settings in members and sends each change through the same three steps: store,
 * apply, save the whole record. Loading goes through the same setters, then puts the values into
 * the controls. The panel part scales, moves and fades the node in when it is enabled and out
 * again on Close, which deactivates it at the end. Repeated clicks on the title lead through the
 * keypad to UnlockC, whose result is kept as the active state of the cheat button.
 */
#include "game/settings/SettingManager.h"

#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/hud/Fade.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
constexpr float kPanelSeconds = 0.5f;
constexpr int kTitleClicksToUnlock = 10;
constexpr float kDefaultSensitivity = 0.5f;
// Device memory (MB) above which the graphics levels 2 and 3 are allowed.
constexpr int kHighMemory = 5000;
constexpr int kUltraMemory = 7000;

struct GraphicLevel {
  int frameRate;
  int minimumMemory;  // the level is refused at this much memory or less
};
// The index is the level and also the quality number passed on. A minimum of -1 lets levels 0 and
// 1 through whatever the memory.
constexpr GraphicLevel kLevels[] = {{30, -1}, {48, -1}, {60, kHighMemory}, {60, kUltraMemory}};

int DeviceMemory() { return engine::device::Get().SystemMemoryMb(); }

// 5000 MB or less gives level 0, up to 7000 gives 1 and more gives 2; level 3 is left to the
// player. The level chosen here passes the memory test in SetGraphicSetting.
int DefaultGraphic() {
  int memory = DeviceMemory();
  return memory <= kHighMemory ? 0 : memory <= kUltraMemory ? 1 : 2;
}
}  // namespace

void SettingManager::SetMusic(bool on) {
  music_ = on;
  SetMusicSetting();
  SaveSetting();
}

void SettingManager::SetSfx(bool on) {
  sfx_ = on;
  SetSFXSetting();
  SaveSetting();
}

void SettingManager::SetGraphic(int level) {
  graphic_ = level;
  SetGraphicSetting();
  SaveSetting();
}

void SettingManager::SetSensitivity(float value) {
  sensitivity_ = value;
  SetSensitivitySetting();
  SaveSetting();
}

void SettingManager::SetMusicSetting() const {
  if (AudioManager* audio = AudioManager::Find()) audio->SetMuteMusic(!music_);
}

void SettingManager::SetSFXSetting() const {
  AudioManager* audio = AudioManager::Find();
  if (!audio) return;
  // Muting comes first, so the confirming sound is requested under the new state. It is requested
  // only while the panel is active, which keeps loading behind a closed panel quiet.
  audio->SetMuteSfx(!sfx_);
  if (GetNode().ActiveInHierarchy()) audio->PlayAtPlayer(audio->notiSoundSuccess);
}

// A level the device's memory does not allow leaves the quality and frame rate as they are.
void SettingManager::SetGraphicSetting() {
  // The level may come from a saved record, so it is checked before it indexes the table.
  if (graphic_ < 0 || graphic_ >= static_cast<int>(std::size(kLevels))) return;
  const GraphicLevel& level = kLevels[graphic_];
  if (DeviceMemory() <= level.minimumMemory) return;
  engine::Application& app = GetWorld().App();
  if (engine::Renderer* renderer = engine::render::Find())
    renderer->SetQuality(graphic_);
  else
    app.qualityLevel = graphic_;
  app.targetFrameRate = level.frameRate;
}

void SettingManager::SetSensitivitySetting() const {
  if (InputManager* input = InputManager::instance.TryGet()) input->camsensitivity = sensitivity_;
}

void SettingManager::LoadSetting(const std::optional<SettingSaveData>& data) {
  // Set before the setters run: each of them saves, and SaveSetting reads the unlock from this
  // button, so a later change would first write the old state over the record.
  if (engine::Node* cheat = cheatBtn.TryGet()) cheat->SetActive(data && data->cheatActivated);
  if (data) {
    SetMusic(data->music);
    SetSfx(data->sfx);
    SetSensitivity(data->sensitivity);
    SetGraphic(data->graphic);
  } else {
    SetMusic(true);
    SetSfx(true);
    SetGraphic(DefaultGraphic());
    SetSensitivity(kDefaultSensitivity);
  }
  ShowValues();
}

void SettingManager::ShowValues() const {
  // Set without notifying, or the switch would call its setter, which applies and saves once more.
  if (engine::Switch* control = musicSwitch.TryGet()) control->SetIsOnWithoutNotify(music_);
  if (engine::Switch* control = sfxSwitch.TryGet()) control->SetIsOnWithoutNotify(sfx_);
  if (engine::Selector* control = graphicSelector.TryGet()) control->SetStartIndex(graphic_);
  if (engine::Slider* control = sensitivitySlider.TryGet()) control->SetValueWithoutNotify(sensitivity_);
}

void SettingManager::SaveSetting() const {
  engine::Node* cheat = cheatBtn.TryGet();
  // The button's own state is used, so an inactive parent does not make the unlock look lost.
  SettingSaveData data{music_, sfx_, graphic_, sensitivity_, cheat && cheat->ActiveSelf()};
  if (SaveManager* save = SceneReferences::Get().saveManager.TryGet()) save->SaveSetting(data);
}

void SettingManager::Enabled() {
  // Tweens of a close still under way must go first: they would pull against the opening ones, and
  // their completion would deactivate the panel just opened.
  KillTweens();
  GetTransform().SetLocalScale(engine::Vec3(0));
  GetTransform().SetPosition(hidePos->Position());
  Animate(1, showPos->Position(), 1);
  titleClickCount = 0;
}

void SettingManager::Close() {
  KillTweens();
  Animate(0, hidePos->Position(), 0);
  // Held as a reference and looked up at the end, since the node may be gone when the tween
  // completes.
  engine::Ref<engine::Node> node(GetNode());
  scaleTween_.OnComplete([node] {
    if (engine::Node* panel = node.TryGet()) panel->SetActive(false);
    AdsManager::ShowAdUnit({}, "FA_CloseSetting");
  });
}

// On real time: the panel may open over a paused game.
void SettingManager::Animate(float scale, engine::Vec3 position, float alpha) {
  scaleTween_ = engine::tween::Scale(GetTransform(), scale, kPanelSeconds).SetUnscaled();
  moveTween_ = engine::tween::Move(GetTransform(), position, kPanelSeconds).SetUnscaled();
  if (auto* group = GetComponent<engine::CanvasGroup>()) fadeTween_ = Fade(*group, alpha, kPanelSeconds).SetUnscaled();
}

void SettingManager::KillTweens() {
  scaleTween_.Kill();
  moveTween_.Kill();
  fadeTween_.Kill();
}

void SettingManager::OnTitleClick() {
  // Nine clicks only count; the tenth restarts the count and opens the keypad. Enabled zeroes the
  // count too, so the clicks must fall within one opening.
  if (++titleClickCount < kTitleClicksToUnlock) return;
  titleClickCount = 0;
  UIManager::Instance().numpadKeyboard->Init(engine::Bind<&SettingManager::UnlockC>(this), "*", "Password: ");
}

void SettingManager::UnlockC(float pass) {
  // The number is turned into text without decimals and compared as text: 1234 becomes "1234".
  if (engine::format::Fixed(pass, 0) != engine::settings::GetString("accessCode")) return;
  if (engine::Node* cheat = cheatBtn.TryGet()) cheat->SetActive(true);
  // Saved at once, so the next LoadSetting shows the button again.
  SaveSetting();
}

}  // namespace game
