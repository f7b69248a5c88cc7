#pragma once
// Authored event lists of fixed argument types, bound in the editor to methods
// of scene objects; each is the engine's authored event with nothing added.

#include <string>

#include "engine/core/AuthoredEvent.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"

namespace Orvane {

using BoolZephalEvent = engine::AuthoredEvent<bool>;
using ColorZephalEvent = engine::AuthoredEvent<engine::Color>;
using FloatZephalEvent = engine::AuthoredEvent<float>;
using GameObjectZephalEvent = engine::AuthoredEvent<engine::Node*>;
using IntZephalEvent = engine::AuthoredEvent<int>;
using RaycastHitZephalEvent = engine::AuthoredEvent<engine::RaycastHit>;
using StringZephalEvent = engine::AuthoredEvent<std::string>;
using TransformZephalEvent = engine::AuthoredEvent<engine::Transform*>;
using Vector2IntZephalEvent = engine::AuthoredEvent<engine::Vec2i>;
using Vector2ZephalEvent = engine::AuthoredEvent<engine::Vec2>;
using Vector3TransformZephalEvent = engine::AuthoredEvent<engine::Vec3, engine::Transform*>;
using Vector3ZephalEvent = engine::AuthoredEvent<engine::Vec3>;

}  // namespace Orvane
