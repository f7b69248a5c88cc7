/*
 * Asks the engine's device layer on each call, keeping no copy.
 */
#include "orvane/tracking/DeviceIdentifier.h"

#include "engine/device/Device.h"

namespace Orvane::Tracking {

std::string DeviceIdentifier::GetDeviceId() { return engine::device::Get().DeviceId(); }

}  // namespace Orvane::Tracking
