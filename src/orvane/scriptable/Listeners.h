#pragma once
// The listener components of every channel shape, and the concrete listeners
// of the channels with one value. Scenes place them; channels call them.

#include <string>

#include "orvane/scriptable/EventListener.h"
#include "orvane/scriptable/Events.h"
#include "orvane/scriptable/ScriptableEventFunc.h"

namespace Orvane::Scriptable {

// An entry of a channel with arguments Args, whose response takes the raised values.
template <class Channel, class... Args>
using ResponseEntry = EventResponse<Channel, engine::AuthoredEvent<ResponseArgType<Args>...>>;

// The listener of channels that carry one value of type T.
template <class T, class Entry = ResponseEntry<ScriptableEvent<T>, T>>
using EventListenerGeneric = ResponseListener<ListenerLines::Generic, ScriptableEvent<T>, Entry, T>;

// The listeners of query channels: they react, and never answer.
template <class TResult, class Entry = ResponseEntry<ScriptableEventFunc<TResult>>>
using EventListenerFunc = ResponseListener<ListenerLines::Query, ScriptableEventFunc<TResult>, Entry>;
template <class T, class TResult, class Entry = ResponseEntry<ScriptableEventFuncT_TResult<T, TResult>, T>>
using EventListenerFuncT_TResult =
    ResponseListener<ListenerLines::Query, ScriptableEventFuncT_TResult<T, TResult>, Entry, T>;

using NoParamListener =
    ResponseListener<ListenerLines::NoParam, ScriptableEventNoParam, ResponseEntry<ScriptableEventNoParam>>;

class EventListenerNoParam final : public NoParamListener {
  ENGINE_CLASS_NOFIELDS(EventListenerNoParam, NoParamListener)
};
class EventListenerBool final : public EventListenerGeneric<bool> {
  ENGINE_CLASS_NOFIELDS(EventListenerBool, EventListenerGeneric<bool>)
};
class EventListenerColor final : public EventListenerGeneric<engine::Color> {
  ENGINE_CLASS_NOFIELDS(EventListenerColor, EventListenerGeneric<engine::Color>)
};
class EventListenerFloat final : public EventListenerGeneric<float> {
  ENGINE_CLASS_NOFIELDS(EventListenerFloat, EventListenerGeneric<float>)
};
class EventListenerSceneNode final : public EventListenerGeneric<engine::Ref<engine::Node>> {
  ENGINE_CLASS_NOFIELDS(EventListenerSceneNode, EventListenerGeneric<engine::Ref<engine::Node>>)
};
class EventListenerInt final : public EventListenerGeneric<int> {
  ENGINE_CLASS_NOFIELDS(EventListenerInt, EventListenerGeneric<int>)
};
class EventListenerString final : public EventListenerGeneric<std::string> {
  ENGINE_CLASS_NOFIELDS(EventListenerString, EventListenerGeneric<std::string>)
};
class EventListenerTransform final : public EventListenerGeneric<engine::Ref<engine::Transform>> {
  ENGINE_CLASS_NOFIELDS(EventListenerTransform, EventListenerGeneric<engine::Ref<engine::Transform>>)
};
class EventListenerVector2 final : public EventListenerGeneric<engine::Vec2> {
  ENGINE_CLASS_NOFIELDS(EventListenerVector2, EventListenerGeneric<engine::Vec2>)
};
class EventListenerVector2Int final : public EventListenerGeneric<engine::Vec2i> {
  ENGINE_CLASS_NOFIELDS(EventListenerVector2Int, EventListenerGeneric<engine::Vec2i>)
};
class EventListenerVector3 final : public EventListenerGeneric<engine::Vec3> {
  ENGINE_CLASS_NOFIELDS(EventListenerVector3, EventListenerGeneric<engine::Vec3>)
};

}  // namespace Orvane::Scriptable
