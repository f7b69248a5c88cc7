/*
 * Works out the corners from the node's transform at each call, and keeps enabled occluders listed
 * in RenderWorld.
 */
#include "engine/render/Occluder.h"

#include "engine/render/RenderWorld.h"

namespace engine {

std::array<Vec3, 4> Occluder::Corners() const {
  const Transform& t = GetTransform();
  Vec2 h = size_ * 0.5f;
  return {t.TransformPoint({-h.x, -h.y, 0}), t.TransformPoint({-h.x, h.y, 0}), t.TransformPoint({h.x, h.y, 0}),
          t.TransformPoint({h.x, -h.y, 0})};
}

ENGINE_RENDER_REGISTRY(Occluder, occluders)

}  // namespace engine
