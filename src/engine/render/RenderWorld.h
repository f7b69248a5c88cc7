#pragma once
// What the render components register while they are enabled, so that the
// renderer (and Camera::Main) reach them without walking the scene each frame.

#include <vector>

#include "engine/render/Light.h"
#include "engine/render/RendererRegistry.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class MeshRenderer;
class Occluder;
class Outline;
class ParticleSystem;
class SpriteRenderer;

// Enabled components of one type; each keeps its own slot, so removal is constant time.
template <class T>
class Registry {
 public:
  void Add(T& item) {
    if (item.renderSlot_ >= 0) return;
    item.renderSlot_ = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void Remove(T& item) {
    int slot = item.renderSlot_;
    if (slot < 0) return;
    T* last = items_.back();
    items_[static_cast<size_t>(slot)] = last;
    last->renderSlot_ = slot;
    items_.pop_back();
    item.renderSlot_ = -1;
  }
  const std::vector<T*>& Items() const { return items_; }

 private:
  std::vector<T*> items_;
};

class RenderWorld final : public WorldModule {
 public:
  explicit RenderWorld(World& world) : renderers(world) {}
  // The world's registries, made on first use.
  static RenderWorld& Of(World& world);
  // The current world's, or null when nothing registered yet (or there is no world).
  static RenderWorld* Find();

  RendererRegistry renderers;
  Registry<Camera> cameras;
  Registry<Light> lights;
  Registry<SpriteRenderer> sprites;
  Registry<ParticleSystem> particles;
  Registry<Outline> outlines;
  Registry<Occluder> occluders;
  LightingSettings lighting;
};

// The enable and disable hooks of every registered component.
template <class T>
void RegisterEnabled(T& component, Registry<T> RenderWorld::* registry) {
  (RenderWorld::Of(component.GetWorld()).*registry).Add(component);
}
template <class T>
void UnregisterDisabled(T& component, Registry<T> RenderWorld::* registry) {
  if (auto* w = component.GetWorld().template FindModule<RenderWorld>()) (w->*registry).Remove(component);
}

}  // namespace engine

// Defines the hooks of ENGINE_RENDER_REGISTERED: T is in `registry` while enabled.
#define ENGINE_RENDER_REGISTRY(T, registry)                             \
  void T::Enabled() { RegisterEnabled(*this, &RenderWorld::registry); } \
  void T::Disabled() { UnregisterDisabled(*this, &RenderWorld::registry); }
