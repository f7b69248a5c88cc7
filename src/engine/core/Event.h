#pragma once
// Callbacks and events. A callback is a target and a member function, so it can
// be compared, removed and named; an event calls its callbacks in order over a
// snapshot, and skips those whose target is gone.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// "Player::OnJump" from the signature of a function templated on &Player::OnJump.
template <auto Method>
constexpr std::string_view MethodName() {
  std::string_view s = __PRETTY_FUNCTION__;
  auto start = s.find("Method = &");
  if (start == std::string_view::npos) return "callback";
  start += 10;
  auto end = s.find_first_of("];", start);
  std::string_view full = s.substr(start, end - start);
  // Keep "Class::Method" without the namespaces.
  auto method = full.rfind("::");
  if (method == std::string_view::npos || method == 0) return full;
  auto cls = full.rfind("::", method - 1);
  return cls == std::string_view::npos ? full : full.substr(cls + 2);
}

template <class M>
struct MemberTraits;
template <class C, class... A>
struct MemberTraits<void (C::*)(A...)> {
  using Class = C;
};
template <class C, class... A>
struct MemberTraits<void (C::*)(A...) const> {
  using Class = C;
};
}  // namespace detail

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // A member function of an engine object: Bind<&Player::OnJump>(player).
  template <auto Method, class T>
  static Callback Bind(T* target) {
    using C = typename detail::MemberTraits<decltype(Method)>::Class;
    Callback cb;
    cb.target_ = static_cast<Object*>(static_cast<C*>(target))->Id();
    cb.invoke_ = [](Object* object, void*, Args... args) {
      (static_cast<C*>(object)->*Method)(std::forward<Args>(args)...);
    };
    cb.name_ = detail::MethodName<Method>();
    return cb;
  }

  // A function owned by `owner` (skipped once the owner is gone; null owner: always
  // alive). Two such callbacks are equal only when one is a copy of the other.
  template <class F>
  static Callback Function(const Object* owner, F&& function, std::string_view name = "function") {
    Callback cb;
    cb.target_ = owner ? owner->Id() : ObjectId{};
    cb.function_ = std::make_shared<std::function<void(Args...)>>(std::forward<F>(function));
    cb.invoke_ = [](Object*, void* fn, Args... args) { (*static_cast<std::function<void(Args...)>*>(fn))(args...); };
    cb.name_ = name;
    cb.ownerless_ = owner == nullptr;
    return cb;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  bool IsAlive() const { return invoke_ && (ownerless_ || objects::Find(target_) != nullptr); }
  ObjectId Target() const { return target_; }
  std::string_view Name() const { return name_; }

  // Calls it when its target lives; returns whether it was called.
  bool operator()(Args... args) const {
    Object* object = objects::Find(target_);
    if (!invoke_ || (!object && !ownerless_)) return false;
    invoke_(object, function_.get(), std::forward<Args>(args)...);
    return true;
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.function_ == b.function_;
  }

 private:
  ObjectId target_;
  void (*invoke_)(Object*, void*, Args...) = nullptr;
  std::shared_ptr<std::function<void(Args...)>> function_;
  std::string_view name_;
  bool ownerless_ = false;
};

// An ordered list of comparable callbacks, copied on write, so that a walk over
// a snapshot goes on unchanged while callbacks subscribe and unsubscribe.
template <class C>
class CallbackList {
 public:
  using CallbackType = C;
  using Snapshot = std::shared_ptr<const std::vector<C>>;

  void Add(C callback) { Mutable().push_back(std::move(callback)); }
  // Removes the last equal callback; returns whether one was found.
  bool Remove(const C& callback) {
    if (!list_) return false;
    for (size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == callback) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  bool Contains(const C& callback) const {
    if (!list_) return false;
    for (const auto& c : *list_)
      if (c == callback) return true;
    return false;
  }
  void Clear() { list_.reset(); }
  size_t Count() const { return list_ ? list_->size() : 0; }
  const C& At(size_t i) const { return (*list_)[i]; }
  // The list as it is now (null when empty); taking it allocates nothing.
  Snapshot Current() const { return list_; }

 private:
  std::vector<C>& Mutable() {
    if (!list_)
      list_ = std::make_shared<std::vector<C>>();
    else if (list_.use_count() > 1)
      list_ = std::make_shared<std::vector<C>>(*list_);
    return *list_;
  }
  std::shared_ptr<std::vector<C>> list_;
};

template <class... Args>
class Event : public CallbackList<Callback<Args...>> {
 public:
  using CallbackType = Callback<Args...>;

  Event& operator+=(CallbackType callback) {
    this->Add(std::move(callback));
    return *this;
  }
  Event& operator-=(const CallbackType& callback) {
    this->Remove(callback);
    return *this;
  }

  // Calls every callback of the list as it was when the call began. The arguments are
  // its own copies, so that a callback that changes what the caller passed changes
  // nothing for the callbacks after it.
  void Invoke(Args... args) const {  // NOLINT(performance-unnecessary-value-param)
    if (auto snapshot = this->Current())
      for (const CallbackType& callback : *snapshot) callback(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
};

namespace detail {
template <class M>
struct CallbackFor;
template <class C, class... A>
struct CallbackFor<void (C::*)(A...)> {
  using type = Callback<A...>;
};
}  // namespace detail

// Bind<&Player::OnJump>(player): the callback type follows from the method.
template <auto Method, class T>
auto Bind(T* target) {
  return detail::CallbackFor<decltype(Method)>::type::template Bind<Method>(target);
}

}  // namespace engine
