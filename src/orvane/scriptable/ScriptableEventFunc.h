#pragma once
// Query channels: event channels whose raise returns a value. Listener
// components react to a raise but never answer; the answer is that of the last
// code subscriber, or the default of the result type when none answers.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "orvane/scriptable/QueryEvent.h"
#include "orvane/scriptable/ScriptableEvent.h"

namespace Orvane::Scriptable {

// What both query channels share: asking the subscribers, and the log of who answered.
template <class Listener, class Signature>
class QueryChannel : public EventChannel<Listener, QueryEvent<Signature>> {
  using Base = EventChannel<Listener, QueryEvent<Signature>>;

 public:
  // A subscriber's target leaves the list only while it still exists.
  void RemoveOnRaised(const typename Base::Callback& callback) {
    this->onRaised_.Remove(callback);
    if (engine::objects::Find(callback.Target())) this->objects_.Remove(callback.Target());
  }

 protected:
  QueryChannel() = default;

  // Raises to the listeners, then asks the subscribers; `tell` calls one listener.
  template <class Tell, class... Args>
  auto Ask(Tell&& tell, Args... args) {
    using Result = decltype(this->onRaised_.Invoke(args...));
    if (!this->IsPlaying()) return Result{};
    this->listeners_.ForEachNewestFirst(tell);
    Result answer = this->onRaised_.Invoke(args...);
    if (this->debugLogEnabled) LogSubscribers();
    return answer;
  }

 private:
  void LogSubscribers() const {
    for (size_t i = 0; i < this->onRaised_.Count(); ++i) {
      std::string_view method = this->onRaised_.At(i).Name();
      if (auto scope = method.rfind("::"); scope != std::string_view::npos) method.remove_prefix(scope + 2);
      engine::log::Message(kEventTag + this->Name() + " => " + std::string(method) + "()");
    }
  }

  ENGINE_CLASS_NOFIELDS(QueryChannel, Base)
};

template <class TResult>
class ScriptableEventFunc : public QueryChannel<ChannelListener<ScriptableEventFunc<TResult>>, TResult()> {
  using Base = QueryChannel<ChannelListener<ScriptableEventFunc<TResult>>, TResult()>;

 public:
  TResult Raise() {
    return this->Ask([&](auto& listener) { listener.OnEventRaised(*this, this->debugLogEnabled); });
  }

 protected:
  ScriptableEventFunc() = default;
  ENGINE_CLASS_NOFIELDS(ScriptableEventFunc, Base)
};

template <class T, class TResult>
class ScriptableEventFuncT_TResult
    : public QueryChannel<ChannelListener<ScriptableEventFuncT_TResult<T, TResult>, T>, TResult(T)> {
  using Base = QueryChannel<ChannelListener<ScriptableEventFuncT_TResult<T, TResult>, T>, TResult(T)>;

 public:
  TResult Raise(T param) {
    return this->Ask([&](auto& listener) { listener.OnEventRaised(*this, param, this->debugLogEnabled); }, param);
  }
  const std::type_info* GetGenericType() const override { return &typeid(T); }
  // The value editor tools raise the channel with; a reset keeps it.
  const T& DebugValue() const { return debugValue; }

 protected:
  ScriptableEventFuncT_TResult() = default;

 private:
  T debugValue{};
  ENGINE_CLASS(ScriptableEventFuncT_TResult, Base, (), (), (debugValue))
};

class ScriptableEventGetSceneNode final : public ScriptableEventFunc<engine::Ref<engine::Node>> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventGetSceneNode, ScriptableEventFunc<engine::Ref<engine::Node>>)
};

}  // namespace Orvane::Scriptable
