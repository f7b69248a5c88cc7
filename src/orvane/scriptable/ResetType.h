#pragma once
// When a scriptable asset returns to its initial state, and how a saved
// variable's key is made. Stored as the numbers given, whatever the order.

#include <cstdint>

#include "engine/scene/World.h"

namespace Orvane {

enum class ResetType : int32_t {
  SceneLoaded = 0,          // after a scene loads in single mode
  AdditiveSceneLoaded = 2,  // after a scene loads additively
  ApplicationStarts = 1,    // only when the asset is enabled at load
};

enum class ECreationMode : int32_t {
  Auto = 0,    // filled in by the authoring tools
  Manual = 1,  // typed by the author
};

// Whether an asset with that rule listens to scene loads at all.
constexpr bool FollowsSceneLoads(ResetType rule) {
  return rule == ResetType::SceneLoaded || rule == ResetType::AdditiveSceneLoaded;
}

// Whether a load in `mode` resets an asset with that rule.
constexpr bool ResetsAfter(ResetType rule, engine::LoadMode mode) {
  return (mode == engine::LoadMode::Single && rule == ResetType::SceneLoaded) ||
         (mode == engine::LoadMode::Additive && rule == ResetType::AdditiveSceneLoaded);
}

}  // namespace Orvane
