#pragma once
// The settings panel and the applied settings: music, effects, graphics level
// and look sensitivity, each saved at once, and a hidden unlock of the developer panel.

#include <optional>

#include "engine/async/Tween.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "game/settings/SettingSaveData.h"

namespace game {

class SettingManager : public engine::Component {
 public:
  engine::Ref<engine::Switch> musicSwitch, sfxSwitch;
  // The levels 0 to 3.
  engine::Ref<engine::Selector> graphicSelector;
  engine::Ref<engine::Slider> sensitivitySlider;
  // Opens the developer panel; hidden until unlocked.
  engine::Ref<engine::Node> cheatBtn;
  engine::Ref<engine::Transform> hidePos, showPos;
  int titleClickCount = 0;

  bool music() const { return music_; }
  bool sfx() const { return sfx_; }
  int graphic() const { return graphic_; }
  float sensitivity() const { return sensitivity_; }
  // Each stores the value, applies it and saves the settings (the controls call them).
  void SetMusic(bool on);
  void SetSfx(bool on);
  void SetGraphic(int level);
  void SetSensitivity(float value);

  // Applies the saved settings, or the defaults when there are none, and shows them.
  void LoadSetting(const std::optional<SettingSaveData>& data);
  void SaveSetting() const;
  void Close();
  void OnTitleClick();
  // The keypad's answer to the access-code prompt.
  void UnlockC(float pass);

 protected:
  void Enabled() override;

 private:
  void SetMusicSetting() const;
  void SetSFXSetting() const;
  void SetGraphicSetting();
  // Applies the sensitivity (named apart from the setter, which the slider calls).
  void SetSensitivitySetting() const;
  void ShowValues() const;
  void KillTweens();
  void Animate(float scale, engine::Vec3 position, float alpha);

  bool music_ = true;
  bool sfx_ = true;
  int graphic_ = 0;
  float sensitivity_ = 0.5f;
  engine::Tween scaleTween_, moveTween_, fadeTween_;

  ENGINE_CLASS(SettingManager, engine::Component,
               (musicSwitch, sfxSwitch, graphicSelector, sensitivitySlider, cheatBtn, hidePos, showPos, titleClickCount,
                SetMusic, SetSfx, SetGraphic, SetSensitivity, SaveSetting, Close, OnTitleClick, UnlockC),
               (), (music_, sfx_, graphic_, sensitivity_))
};

}  // namespace game
