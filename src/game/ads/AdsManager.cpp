#include "game/ads/AdsManager.h"

#include "game/session/Manager.h"

namespace game {

// No rewarded unit loads before the mediation is in place, so no video is ever ready.
void AdsManager::ShowRewardVideo(const engine::Callback<>& actionDone, std::string_view position) {
  Manager::ShowMessage("Failed to load Reward Ad!");
}

}  // namespace game
