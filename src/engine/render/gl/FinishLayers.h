#pragma once
// A surface material's floor and wall finishes as the two layers of one texture, so that each
// pixel of a floor or a wall reads one texel block instead of one from each finish.

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::gl {

class FinishLayers {
 public:
  FinishLayers() = default;
  FinishLayers(const FinishLayers&) = delete;
  FinishLayers& operator=(const FinishLayers&) = delete;
  ~FinishLayers();
  // The layered texture of the material's _FloorTex (layer 0) and _WallTex (layer 1), made again
  // whenever either changes; 0 when the two can't share one (no wall finish, different sizes,
  // formats or sampling), and the finishes are then read apart.
  uint32_t For(const Material& material);

 private:
  struct Entry {
    const Material* material;
    uint64_t floorRevision, wallRevision;
    uint32_t texture;
  };
  static uint32_t Make(const Texture* floor, const Texture& wall);
  std::vector<Entry> entries_;
  uint32_t readFramebuffer_ = 0;
};

}  // namespace engine::gl
