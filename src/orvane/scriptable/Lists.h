#pragma once
// The concrete list assets: each fixes the item type.

#include "engine/scene/Transform.h"
#include "orvane/scriptable/ScriptableList.h"

namespace Orvane::Scriptable {

class ListAction final : public ScriptableList<engine::Callback<>> {
  ENGINE_CLASS_NOFIELDS(ListAction, ScriptableList<engine::Callback<>>)
};
class ListSceneNode final : public ScriptableList<engine::Ref<engine::Node>> {
  ENGINE_CLASS_NOFIELDS(ListSceneNode, ScriptableList<engine::Ref<engine::Node>>)
};
class ListTransform final : public ScriptableList<engine::Ref<engine::Transform>> {
  ENGINE_CLASS_NOFIELDS(ListTransform, ScriptableList<engine::Ref<engine::Transform>>)
};
class ListVector2 final : public ScriptableList<engine::Vec2> {
  ENGINE_CLASS_NOFIELDS(ListVector2, ScriptableList<engine::Vec2>)
};
class ListVector3 final : public ScriptableList<engine::Vec3> {
  ENGINE_CLASS_NOFIELDS(ListVector3, ScriptableList<engine::Vec3>)
};

// Registers the list assets with the engine's types and the create-asset menu.
void RegisterLists();

}  // namespace Orvane::Scriptable
