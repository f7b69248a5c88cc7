#pragma once
// The bases of the framework's components: one that names its scene object and
// transform, and one that also caches its transform and a sibling component.

#include "engine/scene/Node.h"

namespace Orvane {

// Something with a scene object and a transform.
class IGameObjectSource {
 public:
  virtual engine::Node& SceneNode() const = 0;
  virtual engine::Transform& Transform() const = 0;

 protected:
  ~IGameObjectSource() = default;
};

class IComponent : public IGameObjectSource {
 protected:
  ~IComponent() = default;
};

class GameComponent : public engine::Component, public IComponent {
 public:
  engine::Node& SceneNode() const override { return GetNode(); }
  engine::Transform& Transform() const override { return GetTransform(); }

  ENGINE_CLASS_NOFIELDS(GameComponent, engine::Component)
};

// T: the sibling component that subclasses work with.
template <class T>
class CacheGameComponent : public GameComponent {
 public:
  using EngineBase = GameComponent;
  static constexpr std::string_view kTypeName = "CacheGameComponent";

  engine::Transform* CachedTransform() const { return cachedTransform_.TryGet(); }

 protected:
  CacheGameComponent() = default;

  // Fills what is still unset. Subclasses that override it call it first.
  void Created() override {
    if (!cachedTransform_) cachedTransform_ = &GetTransform();
    GetReference();
  }
  // The first T on the same object, unless one is set already (an authored one stays).
  virtual void GetReference() {
    if (!component) component = GetComponent<T>();
  }

  engine::Ref<T> component;

 private:
  friend struct ::engine::TypeAccess;
  engine::Ref<engine::Transform> cachedTransform_;
  BOOST_DESCRIBE_CLASS(CacheGameComponent, (GameComponent), (), (component), (cachedTransform_))
};

}  // namespace Orvane
