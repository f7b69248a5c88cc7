#pragma once
// Rays into one shared buffer of hits, and the nearest of them.

#include <array>
#include <span>

#include "engine/physics/RaycastHit.h"

namespace game {

class CastTool {
 public:
  static constexpr int HIT_BUDGET = 16;

  // Casts against the layers, writing into the shared buffer; returns the hit count.
  static int RaycastNonAlloc(const engine::Ray& ray, float distance, int32_t layerMask);
  static int RaycastNonAlloc(engine::Vec3 origin, engine::Vec3 direction, float distance, int32_t layerMask);
  // The nearest of the first `count` hits of the shared buffer (the earlier of equals); an empty hit when none.
  static engine::RaycastHit GetClosestHit(int count);
  // The same over any buffer.
  static const engine::RaycastHit* Closest(std::span<const engine::RaycastHit> hits, int count);

 private:
  inline static std::array<engine::RaycastHit, HIT_BUDGET> hits_;
};

}  // namespace game
