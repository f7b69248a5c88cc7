/*
 * Gives each carried type its own named channel class, while the raising itself stays in the
 * ScriptableEvent template. The classes add no fields or behaviour; they exist so that each
 * channel is a distinct type that RegisterEvents can offer as an asset.
 */
#pragma once
// The concrete event channels: each fixes the type its raise carries.

#include <string>

#include "engine/scene/Transform.h"
#include "orvane/scriptable/ScriptableEvent.h"

namespace Orvane::Scriptable {

class ScriptableEventBool final : public ScriptableEvent<bool> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventBool, ScriptableEvent<bool>)
};
class ScriptableEventColor final : public ScriptableEvent<engine::Color> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventColor, ScriptableEvent<engine::Color>)
};
class ScriptableEventFloat final : public ScriptableEvent<float> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventFloat, ScriptableEvent<float>)
};
// Carries a Ref and not the node itself. A delayed listener keeps that Ref through its wait, so
// the node may be gone when the response runs.
class ScriptableEventSceneNode final : public ScriptableEvent<engine::Ref<engine::Node>> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventSceneNode, ScriptableEvent<engine::Ref<engine::Node>>)
};
class ScriptableEventInt final : public ScriptableEvent<int> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventInt, ScriptableEvent<int>)
};
class ScriptableEventString final : public ScriptableEvent<std::string> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventString, ScriptableEvent<std::string>)
};
// As with the node channel, the transform may have been destroyed before a delayed response uses
// it.
class ScriptableEventTransform final : public ScriptableEvent<engine::Ref<engine::Transform>> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventTransform, ScriptableEvent<engine::Ref<engine::Transform>>)
};
class ScriptableEventVector2 final : public ScriptableEvent<engine::Vec2> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventVector2, ScriptableEvent<engine::Vec2>)
};
// Separate from the Vector2 channel: the template argument differs, so listeners of one cannot be
// registered with the other.
class ScriptableEventVector2Int final : public ScriptableEvent<engine::Vec2i> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventVector2Int, ScriptableEvent<engine::Vec2i>)
};
class ScriptableEventVector3 final : public ScriptableEvent<engine::Vec3> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventVector3, ScriptableEvent<engine::Vec3>)
};

// Registers the event channels with the engine's types and the create-asset menu.
void RegisterEvents();

}  // namespace Orvane::Scriptable
