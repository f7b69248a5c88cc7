/*
 * Ties an asset to the current world's scene loads.
 */
#include "orvane/scriptable/ScriptableBase.h"

namespace Orvane::Scriptable {

void ScriptableBase::FollowSceneLoads(bool follow) {
  if (!engine::World::Exists()) return;
  auto& loads = engine::World::Current().sceneLoaded;
  auto handler = engine::Bind<&ScriptableBase::OnSceneLoaded>(this);
  // Removed first, so following twice still leaves one subscription.
  loads.Remove(handler);
  if (follow) loads.Add(handler);
}

}  // namespace Orvane::Scriptable
