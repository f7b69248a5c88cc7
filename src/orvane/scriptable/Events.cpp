/*
 * Raises the channel that carries no value and registers the channel types for asset creation. A
 * raise reaches the registered listeners first and the `onRaised_` callbacks after them.
 */
#include "orvane/scriptable/Events.h"

#include "orvane/scriptable/AssetMenu.h"
#include "orvane/scriptable/ScriptableEventFunc.h"

namespace Orvane::Scriptable {

void ScriptableEventNoParam::Raise() {
  // Outside play a raise does nothing: neither listeners nor callbacks hear it.
  if (!IsPlaying()) return;
  // The channel passes itself along because a listener may serve several channels and finds its
  // response by the channel's id.
  listeners_.ForEachNewestFirst([&](auto& listener) { listener.OnEventRaised(*this, debugLogEnabled); });
  onRaised_.Invoke();
}

// Each line pairs a channel type with its menu path and asset file name; a new channel class needs
// its own line to appear in the menu.
void RegisterEvents() {
  AssetMenu::Add<ScriptableEventBool>("Orvane/Scriptable/Events/bool", "event_bool.asset");
  AssetMenu::Add<ScriptableEventColor>("Orvane/Scriptable/Events/color", "event_color.asset");
  AssetMenu::Add<ScriptableEventFloat>("Orvane/Scriptable/Events/float", "event_float.asset");
  AssetMenu::Add<ScriptableEventSceneNode>("Orvane/Scriptable/Events/scenenode", "event_scenenode.asset");
  AssetMenu::Add<ScriptableEventInt>("Orvane/Scriptable/Events/int", "event_int.asset");
  AssetMenu::Add<ScriptableEventString>("Orvane/Scriptable/Events/string", "event_string.asset");
  AssetMenu::Add<ScriptableEventTransform>("Orvane/Scriptable/Events/transform", "event_transform.asset");
  AssetMenu::Add<ScriptableEventVector2>("Orvane/Scriptable/Events/vector2", "event_vector2.asset");
  AssetMenu::Add<ScriptableEventVector2Int>("Orvane/Scriptable/Events/vector2int", "event_vector2int.asset");
  AssetMenu::Add<ScriptableEventVector3>("Orvane/Scriptable/Events/vector3", "event_vector3.asset");
  AssetMenu::Add<ScriptableEventNoParam>("Orvane/Scriptable/Events/no param", "event_noparam.asset");
  // This channel comes from ScriptableEventFunc.h, not from the value channels in Events.h.
  AssetMenu::Add<ScriptableEventGetSceneNode>("Orvane/Scriptable/Events/func scenenode", "event_get_scenenode.asset");
}

}  // namespace Orvane::Scriptable
