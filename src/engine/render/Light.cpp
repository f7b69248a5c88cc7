/*
 * Finds the scene's sun by scanning the render world's registered lights afresh on each call.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

Vec3 Light::Direction() const { return GetTransform().Forward(); }

Light* Light::Sun() {
  RenderWorld* w = RenderWorld::Find();
  if (!w) return nullptr;
  Light* best = nullptr;
  // Among equally bright lights the first one listed stays.
  for (Light* l : w->lights.Items())
    if (!best || l->intensity_ > best->intensity_) best = l;
  return best;
}

ENGINE_RENDER_REGISTRY(Light, lights)

}  // namespace engine
