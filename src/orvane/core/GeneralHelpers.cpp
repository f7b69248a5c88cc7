/*
 * Tests layer bits and passes clipboard text and the store link to the device.
 */
#include "orvane/core/GeneralHelpers.h"

#include "engine/device/Device.h"

namespace Orvane::C {
namespace {
constexpr int kLayerBits = 31;  // the layer number is taken mod 32
constexpr std::string_view kStoreLink = "market://details?id=";
}  // namespace

// The unsigned cast keeps the shift free of sign bits. Mask 6 with layer 33 tests bit 1 and gives
// true.
bool Contains(int32_t mask, int layer) { return ((static_cast<uint32_t>(mask) >> (layer & kLayerBits)) & 1u) != 0; }

void CopyToClipboard(std::string_view data) { engine::device::Get().SetClipboard(data); }

void GotoStore() {
  engine::Device& device = engine::device::Get();
  device.OpenUrl(std::string(kStoreLink) + device.PackageId());
}

}  // namespace Orvane::C
