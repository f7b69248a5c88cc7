/*
 * Switches between normal and double speed by setting the time manager's target scale, and swaps
 * the speed and stop buttons to match.
 */
#include "game/day/GameSpeedManager.h"

#include "engine/async/Routine.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.TryGet()) n->SetActive(shown);
}
}  // namespace

void GameSpeedManager::SpeedUp(float speed) {
  // Without a time manager the request is dropped, though the buttons still swap.
  if (TimeManager* time = TimeManager::instance.TryGet()) time->expectedTimeScale = speed;
}

void GameSpeedManager::SpeedUpForrever() {
  SpeedUp(kFastSpeed);
  Show(speedUpBtn, false);
  Show(stopBtn, true);
}

void GameSpeedManager::OnStopClick() {
  engine::StopAllRoutines(*this);
  SpeedUp(1);
  Show(speedUpBtn, true);
  Show(stopBtn, false);
}

void GameSpeedManager::LoadiconAds() { Show(inconads, false); }

}  // namespace game
