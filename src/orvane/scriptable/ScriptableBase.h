#pragma once
// The root of every scriptable data asset: variables, constants, event channels
// and lists. An asset is enabled when the engine has loaded it, and may follow
// the world's scene loads to return to its initial state.

#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"

namespace Orvane::Scriptable {

class ScriptableBase : public engine::Asset {
 public:
  // The type a family is about; none for the root itself.
  virtual const std::type_info* GetGenericType() const { return genericType_; }
  // The editor's reset of the asset.
  virtual void Reset() {}

  // The engine enables an asset once it has loaded it, and disables it before it unloads.
  virtual void Enable() {}
  virtual void Disable() {}

  // After each scene load, while the asset follows them.
  virtual void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) {}

  // For the authoring tools to ask for a repaint of the inspector; nothing at run time raises it.
  engine::Callback<> repaintRequest;

 protected:
  ScriptableBase() = default;
  void Loaded() override { Enable(); }

  // Subscribes OnSceneLoaded to the current world's scene loads, or withdraws it.
  // Without a world (an authoring tool loading assets) there are no loads to follow.
  void FollowSceneLoads(bool follow);

  int categoryIndex = 0;
  std::string description;

 private:
  const std::type_info* genericType_ = nullptr;

  ENGINE_CLASS(ScriptableBase, engine::Asset, (), (categoryIndex, description), ())
};

}  // namespace Orvane::Scriptable
