#include "game/gifts/RewardedItemBoxSpawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Constants.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/session/RemoteConfigControl.h"

namespace game {

// The values as they stand now: before the remote settings of this start are final.
void RewardedItemBoxSpawner::FirstFrame() {
  spawnInterval = static_cast<float>(RemoteConfigControl::RewardItemBoxInterval());
  stayTime = static_cast<float>(RemoteConfigControl::RewardItemBoxStayTime());
  StartWait();
}

void RewardedItemBoxSpawner::StartWait() {
  spawning = true;
  engine::StartRoutine(*this, IE_Spawn());
}

engine::Routine RewardedItemBoxSpawner::IE_Spawn() {
  co_await engine::WaitSeconds{spawnInterval};
  Spawn();
}

void RewardedItemBoxSpawner::Spawn() {
  spawning = false;
  if (productDatas.empty()) return;
  int drawn = engine::Random::Shared().Range(0, static_cast<int>(productDatas.size()));
  engine::Node& node = productDatas[static_cast<size_t>(drawn)]->Spawn(spawnPoint->Position(), spawnPoint->Rotation());
  auto* box = node.GetComponent<ItemBox>();
  if (!box) return engine::Destroy(node);
  node.AddComponent<RewardedItemBoxAddOn>();
  box->canSave = false;
  if (engine::Node* template_ = effect.TryGet()) {
    engine::Node& shown = GetWorld().Instantiate(*template_, &node.GetTransform());
    shown.SetActive(true);
    timerText = shown.GetComponentInChildren<engine::Text>(true);
  }
  spawnedGiftBox = box;
  box->boxPicked.Add(engine::Bind<&RewardedItemBoxSpawner::BoxPicked>(this));
  Notification::Show(LocalizationStringManager::Get().giftBoxAppeared, Notification::kSuccess);
}

void RewardedItemBoxSpawner::Frame() {
  ItemBox* box = spawnedGiftBox.TryGet();
  if (!box) {
    if (!spawning) StartWait();
    return;
  }
  stayTimer += GetWorld().GetTime().deltaTime;
  int left = std::max(0, static_cast<int>(std::floor(stayTime - stayTimer)));
  if (engine::Text* text = timerText.TryGet()) text->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
  if (stayTimer < stayTime) return;
  engine::Destroy(box->GetNode());
  spawnedGiftBox = {};
  timerText = {};
  stayTimer = 0;
}

// The picked box stays in the store, and the next wait begins.
void RewardedItemBoxSpawner::BoxPicked(ItemBox& box) {
  ItemBox* current = spawnedGiftBox.TryGet();
  if (!current) return;
  current->boxPicked.Remove(engine::Bind<&RewardedItemBoxSpawner::BoxPicked>(this));
  spawnedGiftBox = {};
  timerText = {};
  stayTimer = 0;
}

void RewardedItemBoxAddOn::FirstFrame() {
  itemBox = GetNode().GetComponent<ItemBox>();
  if (auto* effect = GetNode().GetComponentInChildren<engine::ParticleSystem>(true)) particle = effect->GetNode();
  if (ItemBox* box = itemBox.TryGet()) box->boxPicked.Add(engine::Bind<&RewardedItemBoxAddOn::OnPickedUp>(this));
}

// Without the reward nothing changes: the box stays unsaved and the next pick asks again.
void RewardedItemBoxAddOn::OnPickedUp(ItemBox& box) {
  AdsManager::ShowRewardVideo(engine::Bind<&RewardedItemBoxAddOn::Kept>(this), Constants::RW_RewardedItemBox);
}

// The whole effect goes, not only its sparkles: the countdown plate is a sibling of the
// particle system under the effect's root, and a plate left behind would show a frozen time.
engine::Node* RewardedItemBoxAddOn::EffectRoot() const {
  engine::Node* effect = particle.TryGet();
  if (!effect) return nullptr;
  const engine::Transform* box = &GetTransform();
  engine::Transform* t = &effect->GetTransform();
  while (t->Parent() && t->Parent() != box) t = t->Parent();
  return t->Parent() ? &t->GetNode() : effect;
}

void RewardedItemBoxAddOn::Kept() {
  if (ItemBox* box = itemBox.TryGet()) {
    box->canSave = true;
    box->boxPicked.Remove(engine::Bind<&RewardedItemBoxAddOn::OnPickedUp>(this));
  }
  if (engine::Node* effect = EffectRoot()) engine::Destroy(*effect);
  engine::Destroy(*this);
}

}  // namespace game
