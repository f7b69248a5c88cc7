#pragma once
// The timed gift box: a product box that shows up at a fixed interval, stays for a
// while with a countdown over it, and is kept only after a rewarded ad (its add-on).

#include <vector>

#include "engine/async/Routine.h"
#include "engine/ui/Text.h"
#include "game/inventory/ItemBox.h"

namespace game {

class RewardedItemBoxSpawner : public engine::Component {
 public:
  std::vector<engine::Ref<ItemSO>> productDatas;
  engine::Ref<engine::Transform> spawnPoint;
  // Shown on the box; holds the countdown label.
  engine::Ref<engine::Node> effect;
  // Seconds of game time between a box's end and the next, and that a box stays.
  float spawnInterval = 0;
  float stayTime = 0;
  engine::Ref<ItemBox> spawnedGiftBox;
  float stayTimer = 0;
  bool spawning = false;
  engine::Ref<engine::Text> timerText;

  void BoxPicked(ItemBox& box);

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  engine::Routine IE_Spawn();
  void Spawn();
  void StartWait();

  ENGINE_CLASS(RewardedItemBoxSpawner, engine::Component,
               (productDatas, spawnPoint, effect, spawnInterval, stayTime, spawnedGiftBox, stayTimer, spawning,
                timerText),
               (), ())
};

// On a gift box: a pick asks for a rewarded ad, after which the box is saved like any other.
class RewardedItemBoxAddOn : public engine::Component {
 public:
  engine::Ref<ItemBox> itemBox;
  engine::Ref<engine::Node> particle;

  void OnPickedUp(ItemBox& box);

 protected:
  void FirstFrame() override;

 private:
  void Kept();
  engine::Node* EffectRoot() const;

  ENGINE_CLASS(RewardedItemBoxAddOn, engine::Component, (itemBox, particle), (), ())
};

}  // namespace game
