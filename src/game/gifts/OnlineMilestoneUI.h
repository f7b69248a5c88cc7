#pragma once
// One milestone's cell of the online-gift screen: its countdown, or that it can be
// claimed, its rewards and its claimed mark.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gifts/OnlineGiftMileStone.h"

namespace game {

class OnlineGiftUI;
class UIShake;

class OnlineMilestoneUI : public engine::Component {
 public:
  static constexpr const char* kTapToClaim = "Tap to claim!";
  static constexpr float kColorSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.1f;
  static constexpr float kWhiteSeconds = 0.3f;

  engine::Ref<OnlineGiftMileStone> data;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Image> line;
  engine::Ref<engine::Text> value1, value2;
  engine::Ref<engine::Node> claimed;
  engine::Color availableColor = engine::Color::White();
  engine::Ref<OnlineGiftUI> onlineGiftUI;
  bool hiding = false;
  engine::Ref<engine::Image> bg;
  engine::Ref<UIShake> uIShake;
  bool changedColor = false;

  void OnClick();
  void OnClaim();
  // The look of the copy in the claim panel: only the rewards stay, in white.
  void HideUI();

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void SetWiggle(bool on);
  bool Reached() const;

  ENGINE_CLASS(OnlineMilestoneUI, engine::Component,
               (data, timeText, line, value1, value2, claimed, availableColor, onlineGiftUI, hiding, bg, uIShake,
                changedColor, OnClick),
               (), ())
};

}  // namespace game
