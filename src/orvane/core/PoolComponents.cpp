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
  if (delayHandle_) delayHandle_->Cancel();
}

}  // namespace Orvane
