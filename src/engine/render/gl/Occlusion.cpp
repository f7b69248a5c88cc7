#include "engine/render/gl/Occlusion.h"

#include <algorithm>

namespace engine::gl {
namespace {
// Only the occluders that cover the most of the view are tried; a box is tested against each.
constexpr size_t kMaxVolumes = 24;
// An occluder seen this close to edge-on hides too little to be worth its tests.
constexpr float kMinFacing = 0.05f;

Vec4 PlaneThrough(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  return {n, -glm::dot(n, a)};
}

// Whether the whole box lies on the positive side of the plane.
bool Beyond(const Vec4& p, const Bounds& box) {
  Vec3 n(p);
  return glm::dot(n, box.center) + p.w - glm::dot(glm::abs(n), box.extents) > 0.0f;
}

}  // namespace

void Occlusion::Prepare(std::span<Occluder* const> occluders, const Frustum& frustum, Vec3 eye) {
  volumes_.clear();
  for (const Occluder* o : occluders) {
    std::array<Vec3, 4> c = o->Corners();
    Vec3 center = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    Bounds box = Bounds::FromMinMax(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                                    glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
    if (!frustum.Intersects(box)) continue;
    Vec4 face = PlaneThrough(c[0], c[1], c[2]);
    float side = glm::dot(Vec3(face), eye) + face.w;
    float distance = glm::distance(eye, center);
    if (std::abs(side) < kMinFacing * distance) continue;
    if (side > 0) {  // the eye is on the normal's side: turn the corners round so "behind" is positive
      std::swap(c[1], c[3]);
      face = -face;
    }
    Volume v;
    v.planes[0] = face;
    for (size_t i = 0; i < 4; ++i) v.planes[i + 1] = PlaneThrough(eye, c[i], c[(i + 1) % 4]);
    float area = glm::length(glm::cross(c[1] - c[0], c[3] - c[0]));
    v.weight = area * std::abs(side) / (distance * distance * distance);
    volumes_.push_back(v);
  }
  std::sort(volumes_.begin(), volumes_.end(), [](const Volume& a, const Volume& b) { return a.weight > b.weight; });
  if (volumes_.size() > kMaxVolumes) volumes_.resize(kMaxVolumes);
}

bool Occlusion::Hides(const Bounds& box) const {
  for (const Volume& v : volumes_)
    if (std::all_of(v.planes.begin(), v.planes.end(), [&](const Vec4& p) { return Beyond(p, box); })) return true;
  return false;
}

}  // namespace engine::gl
