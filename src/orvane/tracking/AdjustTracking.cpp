/*
 * Detaches its node from any parent before marking it to outlive scene loads, and logs unless the
 * debug switch is off.
 */
#include "orvane/tracking/AdjustTracking.h"

#include "engine/scene/World.h"
#include "orvane/core/ODebug.h"

namespace Orvane::Tracking {

void AdjustTracking::FirstFrame() {
  GetNode().SetParent(nullptr);
  GetWorld().DontDestroyOnLoad(GetNode());
  (void)InitTrackDeviceToken();
}

void AdjustTracking::DebugLog(std::string_view message) const {
  if (!isEnableDebug || isEnableDebug->Value()) ODebug::Log(message, "Adjust");
}

}  // namespace Orvane::Tracking
