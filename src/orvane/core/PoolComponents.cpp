/*
 * Connects components to the pools: one fills pools on creation, the others schedule the return of
 * their object through App::Delay each time they are enabled.
 */
#include "orvane/core/PoolComponents.h"

#include "orvane/core/App.h"
#include "orvane/core/PoolHelper.h"

namespace Orvane {

void PoolInstaller::PoolContainer::Populate() const { PoolHelper::Populate(*prefab, size, persistent); }

void PoolInstaller::Created() {
  for (const PoolContainer& pool : pools) pool.Populate();
}

void ReturnPoolByTime::Enabled() {
  delayHandle_ = App::Delay(time, [this] { PoolHelper::Return(GetNode()); });
}

void ReturnPoolByTime::Destroyed() {
  // The callback captures this, so it must not fire once the component is destroyed.
  if (delayHandle_) delayHandle_->Cancel();
}

void ParticleReturnPool::Enabled() {
  // Looked up at the first enabling and kept for later reuses of the copy.
  if (!particle_) particle_ = GetComponent<engine::ParticleSystem>();
  particle_->Play();
  handle_ = App::Delay(particle_->Lifetime(), [this] { PoolHelper::Return(GetNode()); });
}

void ParticleReturnPool::Destroyed() {
  if (handle_ && !handle_->IsCompleted()) handle_->Cancel();
}

}  // namespace Orvane
