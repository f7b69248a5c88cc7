#pragma once
// Something that screens and containers hold without owning it alone: a plain
// object shared with its maker, or an engine object, known by its id and passed
// over once it is gone.

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace Orvane::UI {

template <class I>
class Held {
 public:
  // A plain object, kept alive by everything that holds it.
  static Held Shared(std::shared_ptr<I> listener) {
    if (!listener) throw engine::ArgumentNullError("listener");
    Held ref;
    ref.raw_ = listener.get();
    ref.shared_ = std::move(listener);
    return ref;
  }
  // An engine object (a component); anything else must come shared.
  static Held Object(I& listener) {
    auto* object = dynamic_cast<engine::Object*>(&listener);
    if (!object) throw engine::ArgumentError("An object that is no engine object must be shared.");
    Held ref;
    ref.raw_ = &listener;
    ref.object_ = object->Id();
    return ref;
  }

  // Null once an engine object listener is gone.
  I* Get() const {
    if (object_ && !engine::objects::Find(object_)) return nullptr;
    return raw_;
  }
  bool Is(const I* listener) const { return raw_ == listener; }
  friend bool operator==(const Held& a, const Held& b) { return a.raw_ == b.raw_; }

 private:
  Held() = default;
  std::shared_ptr<I> shared_;
  I* raw_ = nullptr;
  engine::ObjectId object_;
};

}  // namespace Orvane::UI
