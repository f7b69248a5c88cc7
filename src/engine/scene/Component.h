#pragma once
// The base of everything attached to a node. The engine calls only the hooks a
// type overrides; a hook that throws is logged and ends that call alone.

#include <cstdint>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

class Node;
class Transform;
class World;
class Collider;
struct Collision;

// The lifecycle calls, as bits of TypeInfo::Hooks.
enum Hook : uint32_t {
  kHookCreated = 1u << 0,
  kHookEnabled = 1u << 1,
  kHookFirstFrame = 1u << 2,
  kHookFrame = 1u << 3,
  kHookPhysicsStep = 1u << 4,
  kHookAfterFrame = 1u << 5,
  kHookDisabled = 1u << 6,
  kHookDestroyed = 1u << 7,
  kHookPaused = 1u << 8,
  kHookFocusChanged = 1u << 9,
  kHookQuitting = 1u << 10,
  kHookContacts = 1u << 11,
};

class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

  // When the node is first active, after its fields are set; once.
  virtual void Created() {}
  virtual void Enabled() {}
  // Before the first Frame, once the whole scene (or clone) is created.
  virtual void FirstFrame() {}
  virtual void Frame() {}
  // Each physics step of 0.02 s of scaled time.
  virtual void PhysicsStep() {}
  // After every Frame call and the animation of the frame.
  virtual void AfterFrame() {}
  virtual void Disabled() {}
  virtual void Destroyed() {}
  virtual void Paused(bool paused) {}
  virtual void FocusChanged(bool focused) {}
  virtual void Quitting() {}
  virtual void CollisionBegan(const Collision& collision) {}
  virtual void CollisionStayed(const Collision& collision) {}
  virtual void CollisionEnded(const Collision& collision) {}
  virtual void TriggerEntered(Collider& other) {}
  virtual void TriggerStayed(Collider& other) {}
  virtual void TriggerExited(Collider& other) {}

 private:
  friend class Node;
  friend class World;
  friend class Transform;
  friend class PhysicsWorld;  // delivers the contact calls
  friend struct TypeAccess;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // Enabled has been called and Disabled has not
  bool destroying_ = false;
  bool firstFramePending_ = false;
  // Position in each of the world's per-hook lists, or kNoSlot.
  static constexpr uint32_t kNoSlot = ~0u;
  uint32_t slots_[6] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};

  BOOST_DESCRIBE_CLASS(Component, (Object), (), (), (enabled_))
};

// Reads which hooks T overrides by comparing the types of its member pointers.
struct TypeAccess {
  template <class T>
  static constexpr uint32_t Hooks() {
    uint32_t h = 0;
    auto bit = [&h](bool overridden, uint32_t b) {
      if (overridden) h |= b;
    };
    bit(!std::is_same_v<decltype(&T::Created), void (Component::*)()>, kHookCreated);
    bit(!std::is_same_v<decltype(&T::Enabled), void (Component::*)()>, kHookEnabled);
    bit(!std::is_same_v<decltype(&T::FirstFrame), void (Component::*)()>, kHookFirstFrame);
    bit(!std::is_same_v<decltype(&T::Frame), void (Component::*)()>, kHookFrame);
    bit(!std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>, kHookPhysicsStep);
    bit(!std::is_same_v<decltype(&T::AfterFrame), void (Component::*)()>, kHookAfterFrame);
    bit(!std::is_same_v<decltype(&T::Disabled), void (Component::*)()>, kHookDisabled);
    bit(!std::is_same_v<decltype(&T::Destroyed), void (Component::*)()>, kHookDestroyed);
    bit(!std::is_same_v<decltype(&T::Paused), void (Component::*)(bool)>, kHookPaused);
    bit(!std::is_same_v<decltype(&T::FocusChanged), void (Component::*)(bool)>, kHookFocusChanged);
    bit(!std::is_same_v<decltype(&T::Quitting), void (Component::*)()>, kHookQuitting);
    using C = void (Component::*)(const Collision&);
    using Tr = void (Component::*)(Collider&);
    bit(!std::is_same_v<decltype(&T::CollisionBegan), C> || !std::is_same_v<decltype(&T::CollisionStayed), C> ||
            !std::is_same_v<decltype(&T::CollisionEnded), C> || !std::is_same_v<decltype(&T::TriggerEntered), Tr> ||
            !std::is_same_v<decltype(&T::TriggerStayed), Tr> || !std::is_same_v<decltype(&T::TriggerExited), Tr>,
        kHookContacts);
    return h;
  }
};

template <class T>
  requires std::is_base_of_v<Component, T>
uint32_t EngineTypeHooks(const T*) {
  return TypeAccess::Hooks<T>();
}

}  // namespace engine
