#pragma once
// The six planes of a view-projection, for culling boxes.

#include <array>

#include "engine/core/Math.h"

namespace engine::gl {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    Mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));
  }
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const {
    for (const Vec4& p : planes_) {
      Vec3 n(p);
      float reach = glm::dot(glm::abs(n), box.extents);
      if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine::gl
