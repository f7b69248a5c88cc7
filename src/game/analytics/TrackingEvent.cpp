/*
 * Compares counters with fixed milestone lists and sends the matching token from the service
 * settings. Session milestones are checked at the first frame and guarded by a stored flag each;
 * rewards rely on a stored count that moves past each milestone.
 */
#include "game/analytics/TrackingEvent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/ads/Constants.h"
#include "game/analytics/Attribution.h"
#include "game/session/DaysAndSessionsCounter.h"
#include "services/ServiceSettings.h"

namespace game {
namespace {
// The rewards counted before this one that have a milestone (the first reward is count 0).
constexpr int kRewardCountsWithMilestone[] = {0, 1, 2, 3, 4, 9, 14, 19};
}  // namespace

void TrackingEvent::Created() {
  if (!instance) instance = this;
}

void TrackingEvent::AdjustTracking(std::string_view token) {
  attribution::Track(token, {});
  engine::log::Message("Event_Adjust" + std::string(token));
}

void TrackingEvent::CountSession() {
  DaysAndSessionsCounter* counter = DaysAndSessionsCounter::instance.TryGet();
  // Days 1 to 7 count; from day 8 on no session milestone is sent.
  if (!counter || counter->days > kMilestoneDays) return;
  services::ServiceSettings settings = services::ReadServiceSettings();
  for (int n : kSessionMilestones) {
    std::string key = std::to_string(n) + kSentSuffix;
    // The flag's key is the number plus the suffix, such as "3SessionSended". A third start on a
    // later day finds it set and sends nothing.
    if (engine::prefs::GetInt(key) != 0 || counter->todaySession != n) continue;
    AdjustTracking(settings.sessionMilestoneEventTokens[n]);
    engine::prefs::SetInt(key, 1);
    engine::prefs::Save();
  }
}

void TrackingEvent::CountRewardAds() {
  int count = engine::prefs::GetInt(Constants::CPA_COUNT_REWARDADS);
  engine::log::Message(std::to_string(count));
  engine::prefs::SetInt(Constants::CPA_COUNT_REWARDADS, count + 1);
  for (int milestone : kRewardCountsWithMilestone) {
    if (count != milestone) continue;
    if (count == 0) engine::log::Message("fs_reward_ad_success_1");
    // count excludes the current reward: a stored 4 means this is the fifth, so token 5 is sent.
    AdjustTracking(services::ReadServiceSettings().rewardedAdMilestoneEventTokens[count + 1]);
  }
}

}  // namespace game
