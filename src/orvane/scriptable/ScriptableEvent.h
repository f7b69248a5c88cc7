#pragma once
// Event channel assets: a raiser calls Raise, and the asset calls every listener
// component registered with it, newest first, then its code subscribers in
// subscription order. A raise does anything only while the engine plays.

#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "orvane/scriptable/EventListenerBase.h"
#include "orvane/scriptable/Interfaces.h"
#include "orvane/scriptable/ListenerList.h"
#include "orvane/scriptable/ScriptableBase.h"

namespace Orvane::Scriptable {

class ScriptableEventBase : public ScriptableBase {
 public:
  bool DebugLogEnabled() const { return debugLogEnabled; }

 protected:
  ScriptableEventBase() = default;
  // Raises outside play mode are ignored.
  static bool IsPlaying() { return engine::World::Exists() && engine::World::Current().App().isPlaying; }

  // Enable console logs when this event is raised.
  bool debugLogEnabled = false;

  ENGINE_CLASS(ScriptableEventBase, ScriptableBase, (), (debugLogEnabled), ())
};

// What every channel shares: its listeners and its subscribers. Subscribers is
// the list type of the code subscribers (an engine event, or a query event).
template <class Listener, class Subscribers>
class EventChannel : public ScriptableEventBase, public IDrawObjectsInInspector {
 public:
  using Callback = typename Subscribers::CallbackType;

  // A listener is registered at most once.
  void RegisterListener(Listener& listener) { listeners_.Register(listener); }
  void UnregisterListener(Listener& listener) { listeners_.Unregister(listener); }

  // A callback may be subscribed more than once; its target is listed once.
  void AddOnRaised(const Callback& callback) {
    onRaised_.Add(callback);
    objects_.Add(callback.Target());
  }
  // Removes the last occurrence; the target leaves the list even if it has others.
  void RemoveOnRaised(const Callback& callback) {
    onRaised_.Remove(callback);
    objects_.Remove(callback.Target());
  }

  // The registered listeners, then the subscribers' objects.
  std::vector<engine::Ref<engine::Object>> GetAllObjects() const override {
    std::vector<engine::Ref<engine::Object>> all;
    listeners_.AppendTo(all);
    all.insert(all.end(), objects_.List().begin(), objects_.List().end());
    return all;
  }

 protected:
  EventChannel() = default;

  ListenerList<Listener> listeners_;
  SubscriberObjects objects_;
  Subscribers onRaised_;

  ENGINE_CLASS_NOFIELDS(EventChannel, ScriptableEventBase)
};

template <class T>
class ScriptableEvent : public EventChannel<ChannelListener<ScriptableEvent<T>, T>, engine::Event<T>> {
  using Base = EventChannel<ChannelListener<ScriptableEvent<T>, T>, engine::Event<T>>;

 public:
  void Raise(T value) {
    if (!this->IsPlaying()) return;
    this->listeners_.ForEachNewestFirst(
        [&](auto& listener) { listener.OnEventRaised(*this, value, this->debugLogEnabled); });
    this->onRaised_.Invoke(value);
  }

  const std::type_info* GetGenericType() const override { return &typeid(T); }
  void Reset() override {
    this->debugLogEnabled = false;
    debugValue = T{};
  }
  // The value editor tools raise the channel with; the game never reads it.
  const T& DebugValue() const { return debugValue; }

 protected:
  ScriptableEvent() = default;

 private:
  T debugValue{};
  ENGINE_CLASS(ScriptableEvent, Base, (), (), (debugValue))
};

class ScriptableEventNoParam;
using NoParamChannel = EventChannel<ChannelListener<ScriptableEventNoParam>, engine::Event<>>;

class ScriptableEventNoParam : public NoParamChannel {
 public:
  void Raise();
  const std::type_info* GetGenericType() const override { return &typeid(void); }
  void Reset() override { debugLogEnabled = false; }

  ENGINE_CLASS_NOFIELDS(ScriptableEventNoParam, NoParamChannel)
};

}  // namespace Orvane::Scriptable
