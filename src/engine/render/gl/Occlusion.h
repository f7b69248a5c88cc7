#pragma once
// The volumes that the occluders nearest a view hide: each is the rectangle's
// plane and the four planes through the eye and its edges.

#include <array>
#include <span>
#include <vector>

#include "engine/render/Occluder.h"
#include "engine/render/gl/Frustum.h"

namespace engine::gl {

class Occlusion {
 public:
  // Keeps the occluders in the frustum that cover the most of the view.
  void Prepare(std::span<Occluder* const> occluders, const Frustum& frustum, Vec3 eye);
  bool Hides(const Bounds& box) const;

 private:
  struct Volume {
    std::array<Vec4, 5> planes;  // a point is hidden when it lies on the positive side of all five
    float weight;
  };
  std::vector<Volume> volumes_;
};

}  // namespace engine::gl
