/*
 * Counts unscaled seconds while a connection is there and shows on the HUD the time left to the
 * next milestone. The probe routine writes `internet`; Frame reads it and either shows the offline
 * look or moves the clock, the label and the badge on. The clock stands still while offline, and
 * Frame stops adding to it once it has passed the last milestone.
 */
#include "game/gifts/OnlineGift.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/locale/Localization.h"
#include "engine/scene/World.h"
#include "game/hud/UIMotion.h"
#include "services/ConnectivityProbe.h"
#include "services/ServiceSettings.h"

namespace game {

// Rounds down and stops at zero: 3725.9 seconds become 3725 and read 01:02:05, and a negative span
// reads 00:00:00.
std::string OnlineGift::Countdown(float seconds) {
  int whole = std::max(0, static_cast<int>(std::floor(seconds)));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

int OnlineGift::ClaimableCount() const {
  int count = 0;
  for (const auto& milestone : giftMilestones)
    if (milestone->GetTime() <= onlineTime_ && !milestone->Claimed()) ++count;
  return count;
}

void OnlineGift::FirstFrame() {
  if (engine::Text* text = countDownTimer.TryGet()) text->SetText(engine::localization::Get("Literals", kOffline));
  engine::StartRoutine(*this, IE_Probe());
}

// A failed probe is tried once more a second later before the game counts as offline.
engine::Routine OnlineGift::IE_Probe() {
  while (true) {
    // The address is read anew each round, so a changed setting counts from the next probe.
    services::ConnectivityProbe probe(services::ReadServiceSettings().connectivityProbeUrl);
    engine::Task<bool> first = probe.Check();
    co_await engine::WaitUntil{[first] { return first.IsCompleted(); }};
    if (first.Result()) {
      internet = true;
    } else {
      co_await engine::WaitRealSeconds{kRetrySeconds};
      engine::Task<bool> second = probe.Check();
      co_await engine::WaitUntil{[second] { return second.IsCompleted(); }};
      internet = second.Result();
    }
    // The pause starts after the result is in, so rounds lie further apart than the interval by
    // the time the checks took.
    co_await engine::WaitRealSeconds{kProbeIntervalSeconds};
  }
}

void OnlineGift::Frame() {
  if (!internet) return ShowOffline();
  if (giftMilestones.empty()) return;
  // Relies on the ascending order: the last entry must be the latest milestone, or the clock would
  // stop before the others are reached.
  if (onlineTime_ > giftMilestones.back()->GetTime()) {
    if (engine::Text* text = countDownTimer.TryGet()) text->SetText(engine::localization::Get("Literals", kComplete));
  } else {
    onlineTime_ += GetWorld().GetTime().unscaledDeltaTime;
    // The label is rewritten only when a new whole second begins: going from 12.98 to 13.01 writes
    // it, 13.01 to 13.5 does not.
    if (static_cast<int>(onlineTime_) > currentSecond) WriteCountdown();
  }
  int claimable = ClaimableCount();
  ShowBadge(std::to_string(claimable), claimable > 0, claimable > 0);
}

void OnlineGift::ShowOffline() {
  if (engine::Text* text = countDownTimer.TryGet()) text->SetText(engine::localization::Get("Literals", kOffline));
  ShowBadge("!", true, false);
}

void OnlineGift::WriteCountdown() {
  for (const auto& milestone : giftMilestones) {
    // The first milestone not yet passed is the one counted down to. With milestones at 300 and
    // 600 seconds and 420.5 online, 300 is skipped and 179.5 shows as 00:02:59.
    if (milestone->GetTime() < onlineTime_) continue;
    if (engine::Text* text = countDownTimer.TryGet()) text->SetText(Countdown(milestone->GetTime() - onlineTime_));
    break;
  }
  currentSecond = static_cast<int>(onlineTime_);
}

void OnlineGift::ShowBadge(const std::string& text, bool shown, bool wiggle) {
  if (engine::Node* badge = giftCountVisual.TryGet()) badge->SetActive(shown);
  if (engine::Text* count = giftCount.TryGet(); count && shown) count->SetText(text);
  if (UIShake* shake = btn.TryGet()) shake->SetEnabled(wiggle);
}

}  // namespace game
