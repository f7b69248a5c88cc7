/*
 * Of creates the module when the world has none; Find only looks, so asking through it never adds
 * one.
 */
#include "engine/render/RenderWorld.h"

namespace engine {

RenderWorld& RenderWorld::Of(World& world) {
  if (auto* w = world.FindModule<RenderWorld>()) return *w;
  return world.AddModule(std::make_unique<RenderWorld>(world));
}

RenderWorld* RenderWorld::Find() { return World::Exists() ? World::Current().FindModule<RenderWorld>() : nullptr; }

LightingSettings& render::Lighting() { return RenderWorld::Of(World::Current()).lighting; }

}  // namespace engine
