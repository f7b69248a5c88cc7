#pragma once
// One reward of the day's online time: reached after `minutes`, claimed once a day.

#include <vector>

#include "engine/core/Event.h"
#include "game/store/ItemSO.h"

namespace game {

class OnlineGiftMileStone final : public engine::Asset {
 public:
  static constexpr const char* kPlacement = "OnlineGift";

  float minutes = 0;
  int cash = 0;
  int energy = 0;
  // Products of which one box each is given.
  std::vector<engine::Ref<ItemSO>> items;
  // Raised after a claim.
  engine::Event<> onClaim;

  float GetTime() const { return minutes * kSecondsPerMinute; }
  bool Claimed() const { return claimed_; }
  // Sets the claim of today, as the save holds it.
  void LoadState(bool claimed) { claimed_ = claimed; }
  // Gives the reward once, doubled with `rwd`, and saves the day's progress; nothing when already claimed.
  void Claim(bool rwd);

 private:
  static constexpr float kSecondsPerMinute = 60;
  bool claimed_ = false;  // kept in memory only
  ENGINE_CLASS(OnlineGiftMileStone, engine::Asset, (minutes, cash, energy, items), (), ())
};

}  // namespace game
