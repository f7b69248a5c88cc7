#pragma once
// The attribution milestones: starts of the game on one day within the first week
// of play, and rewarded videos that granted their reward. Each is sent once.

#include <string_view>

#include "engine/scene/World.h"

namespace game {

class TrackingEvent : public engine::Component {
 public:
  inline static engine::Ref<TrackingEvent> instance;

  static constexpr int kMilestoneDays = 7;
  static constexpr const char* kSentSuffix = "SessionSended";
  static constexpr int kSessionMilestones[] = {3, 5, 6, 7, 8, 9, 10, 15, 20};

  // One more rewarded video granted its reward.
  void CountRewardAds();
  // A plain attribution event of the token.
  static void AdjustTracking(std::string_view token);

 protected:
  void Created() override;
  void FirstFrame() override { CountSession(); }

 private:
  void CountSession();

  ENGINE_CLASS_NOFIELDS(TrackingEvent, engine::Component)
};

}  // namespace game
