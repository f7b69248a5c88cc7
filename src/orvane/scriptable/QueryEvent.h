#pragma once
// Callbacks that answer, for the channels whose raise returns a value: like the
// engine's callbacks a target and a member function, comparable and named, and
// skipped once their target is gone; the list answers with the last answer.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Orvane::Scriptable {

namespace detail {
template <class M>
struct AnswerTraits;
template <class C, class R, class... A>
struct AnswerTraits<R (C::*)(A...)> {
  using Class = C;
};
}  // namespace detail

template <class Signature>
class QueryCallback;

template <class R, class... Args>
class QueryCallback<R(Args...)> {
 public:
  QueryCallback() = default;

  // A member function of an engine object: Bind<&AudioManager::PlaySfx>(manager).
  template <auto Method, class T>
  static QueryCallback Bind(T* target) {
    using C = typename detail::AnswerTraits<decltype(Method)>::Class;
    QueryCallback cb;
    cb.target_ = static_cast<engine::Object*>(static_cast<C*>(target))->Id();
    cb.invoke_ = [](engine::Object* object, void*, Args... args) -> R {
      return (static_cast<C*>(object)->*Method)(args...);
    };
    cb.name_ = engine::detail::MethodName<Method>();
    return cb;
  }
  // A function owned by `owner` (null: always alive).
  template <class F>
  static QueryCallback Function(const engine::Object* owner, F&& function, std::string_view name = "function") {
    QueryCallback cb;
    cb.target_ = owner ? owner->Id() : engine::ObjectId{};
    cb.function_ = std::make_shared<std::function<R(Args...)>>(std::forward<F>(function));
    cb.invoke_ = [](engine::Object*, void* fn, Args... args) -> R {
      return (*static_cast<std::function<R(Args...)>*>(fn))(args...);
    };
    cb.name_ = name;
    cb.ownerless_ = owner == nullptr;
    return cb;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  engine::ObjectId Target() const { return target_; }
  // "Class::Method", or the name a function was given.
  std::string_view Name() const { return name_; }

  // The answer; nothing when the target is gone.
  std::optional<R> operator()(Args... args) const {
    engine::Object* object = engine::objects::Find(target_);
    if (!invoke_ || (!object && !ownerless_)) return std::nullopt;
    return invoke_(object, function_.get(), args...);
  }

  friend bool operator==(const QueryCallback& a, const QueryCallback& b) {
    return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.function_ == b.function_;
  }

 private:
  engine::ObjectId target_;
  R (*invoke_)(engine::Object*, void*, Args...) = nullptr;
  std::shared_ptr<std::function<R(Args...)>> function_;
  std::string_view name_;
  bool ownerless_ = false;
};

template <class Signature>
class QueryEvent;

template <class R, class... Args>
class QueryEvent<R(Args...)> : public engine::CallbackList<QueryCallback<R(Args...)>> {
 public:
  // Asks every callback subscribed when the call began, in order; the answer
  // of the last one that answered, or R's default when none did.
  R Invoke(Args... args) const {
    R answer{};
    if (auto snapshot = this->Current())
      for (const auto& callback : *snapshot)
        if (std::optional<R> a = callback(args...)) answer = std::move(*a);
    return answer;
  }
};

}  // namespace Orvane::Scriptable
