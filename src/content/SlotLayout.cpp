#include "content/SlotLayout.h"

namespace content {
namespace {
using engine::Vec3;

// The offset of step `i` of `count` steps of `spacing`, centred on zero.
float Centred(int i, int count, float spacing) {
  return (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

// A point of a straight row carried onto the arc of `radius` whose front is the frame's origin.
engine::Placement Bent(Vec3 straight, float radius) {
  if (radius <= 0) return {straight};
  float angle = straight.x / radius;
  float r = radius - straight.z;
  return {{std::sin(angle) * r, straight.y, radius - std::cos(angle) * r}, {0, -angle * engine::kRad2Deg, 0}};
}

}  // namespace

std::vector<engine::Placement> SlotPlacements(const game::AreaData& grid, float bend) {
  std::vector<engine::Placement> slots;
  for (int y = 0; y < grid.y; ++y)
    for (int z = 0; z < grid.z; ++z)
      for (int x = 0; x < grid.x; ++x)
        slots.push_back(Bent({Centred(x, grid.x, grid.spacingX), static_cast<float>(y) * grid.spacingY,
                              Centred(z, grid.z, grid.spacingZ)},
                             bend));
  return slots;
}

}  // namespace content
