#pragma once
// Base of scene components that exist once and are reached through a static instance.

#include "engine/scene/World.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance; else the first T in the scene; else a new object named after T.
  static T& Instance() {
    if (T* t = instance_.TryGet()) return *t;
    engine::World& world = engine::World::Current();
    T* found = world.FindFirst<T>(true);
    if (!found) found = &engine::Node::Create(std::string(T::kTypeName)).template AddComponent<T>();
    instance_ = found;
    return *found;
  }
  // The registered instance or null, without finding or making one.
  static T* TryInstance() { return instance_.TryGet(); }

 protected:
  // A second instance destroys its own scene object; subclasses call this first.
  void Created() override {
    T* self = static_cast<T*>(this);
    if (T* registered = instance_.TryGet(); registered && registered != self) {
      engine::Destroy(GetNode());
      return;
    }
    instance_ = self;
  }
  void Destroyed() override {
    if (instance_.TryGet() == static_cast<T*>(this)) instance_ = nullptr;
  }
  bool IsRegisteredInstance() const { return instance_.TryGet() == static_cast<const T*>(this); }

 private:
  // Only T itself derives from its singleton base.
  Singleton() = default;
  friend T;
  friend struct engine::TypeAccess;
  inline static engine::Ref<T> instance_;
  BOOST_DESCRIBE_CLASS(Singleton, (engine::Component), (), (), ())
};

}  // namespace game
