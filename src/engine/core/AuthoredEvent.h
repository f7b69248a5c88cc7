#pragma once
// An event whose calls are authored data: each names a target object and one of
// its described methods. Cloning a subtree points the calls inside it at the copies.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string method;
  BOOST_DESCRIBE_STRUCT(PersistentCall, (), (target, method))
};

template <class... Args>
class AuthoredEvent {
 public:
  AuthoredEvent() = default;
  // Copies carry the authored calls only, as a cloned object does.
  AuthoredEvent(const AuthoredEvent& other) : calls_(other.calls_) {}
  AuthoredEvent& operator=(const AuthoredEvent& other) {
    calls_ = other.calls_;
    return *this;
  }

  // An authored call of `method` (taking Args..., or nothing) on `target`.
  void AddPersistent(Object& target, std::string method) { calls_.push_back({Ref<Object>(target), std::move(method)}); }
  size_t PersistentCount() const { return calls_.size(); }
  const PersistentCall& Persistent(size_t i) const { return calls_.at(i); }
  std::vector<PersistentCall>& PersistentCalls() { return calls_; }

  // Listeners added by code at run time.
  Event<Args...>& Listeners() { return listeners_; }
  void AddListener(Callback<Args...> cb) { listeners_.Add(std::move(cb)); }
  void RemoveListener(const Callback<Args...>& cb) { listeners_.Remove(cb); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // The authored calls in order, then the listeners; calls on gone targets are skipped.
  // The arguments are its own copies, as Event::Invoke's are.
  void Invoke(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
    for (const PersistentCall& call : calls_) {
      Object* target = call.target.TryGet();
      if (!target) continue;
      const TypeInfo& type = target->GetType();
      if (auto* method = type.template FindMethod<Args...>(call.method)) {
        (*method)(*target, args...);
      } else if constexpr (sizeof...(Args) > 0) {
        if (auto* plain = type.template FindMethod<>(call.method))
          (*plain)(*target);
        else
          log::Errorf("{} has no method {} for an authored call", type.Name(), call.method);
      } else {
        log::Errorf("{} has no method {} for an authored call", type.Name(), call.method);
      }
    }
    listeners_.Invoke(args...);
  }

 private:
  std::vector<PersistentCall> calls_;
  Event<Args...> listeners_;
};

template <class... A>
void Remap(AuthoredEvent<A...>& e, const RefMap& map) {
  for (auto& call : e.PersistentCalls()) field::Remap(call.target, map);
}
template <class... A>
void Read(AuthoredEvent<A...>&, const Json&, JsonContext&) {}
template <class... A>
Json Write(const AuthoredEvent<A...>&, JsonContext&) {
  return Json();
}

}  // namespace engine
