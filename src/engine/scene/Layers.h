#pragma once
// The 32 named layers of physics and drawing; a layer mask has bit n for layer n.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::layers {

inline constexpr int kCount = 32;
// The layer's number, or -1 for a name no layer has.
int NameToLayer(std::string_view name);
// Content names its layers at start-up.
void SetName(int layer, std::string name);
// The mask of the named layers; unknown names add nothing.
int32_t Mask(std::initializer_list<std::string_view> layerNames);
inline constexpr int32_t kAll = -1;

}  // namespace engine::layers
