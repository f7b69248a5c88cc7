/*
 * Keeps one table of names for the whole process, searched in order by lookups and masks.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine::layers {
namespace {
std::array<std::string, kCount>& names() {
  static std::array<std::string, kCount> n = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return n;
}
}  // namespace

int NameToLayer(std::string_view name) {
  // An unnamed slot would otherwise match an empty query.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

void SetName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) names()[static_cast<size_t>(layer)] = std::move(name);
}

int32_t Mask(std::initializer_list<std::string_view> layerNames) {
  // Unsigned, so layer 31 can use the top bit; with the initial names, Water and UI give 16 + 32 =
  // 48.
  uint32_t mask = 0;
  for (auto name : layerNames)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int32_t>(mask);
}

}  // namespace engine::layers
