#pragma once
// The online gift: seconds of the day spent online, milestones reached by them,
// and the HUD button with its countdown and its badge of claimable milestones.
// Whether the game is online is probed every few seconds of real time.

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/ui/Text.h"
#include "game/gifts/OnlineGiftMileStone.h"

namespace game {

class UIShake;

class OnlineGift : public engine::Component {
 public:
  static constexpr float kRetrySeconds = 1;
  static constexpr float kProbeIntervalSeconds = 5;
  static constexpr const char* kOffline = "Offline!";
  static constexpr const char* kComplete = "Complete!";

  engine::Ref<engine::Text> countDownTimer;
  engine::Ref<engine::Text> giftCount;
  engine::Ref<engine::Node> giftCountVisual;
  engine::Ref<UIShake> btn;
  // The day's milestones, in ascending order of minutes.
  std::vector<engine::Ref<OnlineGiftMileStone>> giftMilestones;
  // The last probe found a working connection.
  bool internet = false;
  // The whole second at which the countdown was last written.
  int currentSecond = 0;

  float OnlineTime() const { return onlineTime_; }
  void SetOnlineTimer(float time) { onlineTime_ = time; }
  // Milestones reached and not yet claimed.
  int ClaimableCount() const;
  // "hh:mm:ss" of a span of seconds.
  static std::string Countdown(float seconds);

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  engine::Routine IE_Probe();
  void ShowOffline();
  void WriteCountdown();
  void ShowBadge(const std::string& text, bool shown, bool wiggle);

  float onlineTime_ = 0;

  ENGINE_CLASS(OnlineGift, engine::Component,
               (countDownTimer, giftCount, giftCountVisual, btn, giftMilestones, internet, currentSecond), (), ())
};

}  // namespace game
