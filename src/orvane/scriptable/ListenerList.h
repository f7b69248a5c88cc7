#pragma once
// The bookkeeping every channel shares: the listener components registered with
// it, walked newest first by a raise, and the engine objects of its code
// subscribers, listed once each for tools.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace Orvane::Scriptable {

// A response may register or unregister listeners, also inside nested raises:
// each walk keeps its place, so every listener that is still registered when
// its turn comes is called once, those registered meanwhile wait for the next
// raise, and no walk reads past the list. Walking allocates nothing.
template <class Listener>
class ListenerList {
 public:
  // Appends a listener that is not registered yet; returns whether it did.
  bool Register(Listener& listener) {
    engine::Ref<Listener> ref(listener);
    if (std::find(listeners_.begin(), listeners_.end(), ref) != listeners_.end()) return false;
    listeners_.push_back(ref);
    return true;
  }
  bool Unregister(Listener& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), engine::Ref<Listener>(listener));
    if (it == listeners_.end()) return false;
    std::ptrdiff_t index = it - listeners_.begin();
    listeners_.erase(it);
    for (Walk* walk = walks_; walk; walk = walk->outer)
      if (index <= walk->next) --walk->next;
    return true;
  }

  // Calls `call` with each registered listener, the newest registration first.
  template <class F>
  void ForEachNewestFirst(F&& call) {
    Walk walk{static_cast<std::ptrdiff_t>(listeners_.size()) - 1, walks_};
    Scope scope(*this, walk);
    while (walk.next >= 0)
      if (Listener* listener = listeners_[static_cast<size_t>(walk.next--)].TryGet()) call(*listener);
  }

  size_t Count() const { return listeners_.size(); }
  void AppendTo(std::vector<engine::Ref<engine::Object>>& out) const {
    out.insert(out.end(), listeners_.begin(), listeners_.end());
  }

 private:
  // One raise in progress: the index of the next listener it calls.
  struct Walk {
    std::ptrdiff_t next;
    Walk* outer;
  };
  struct Scope {
    Scope(ListenerList& list, Walk& walk) : list_(list), walk_(walk) { list_.walks_ = &walk_; }
    ~Scope() { list_.walks_ = walk_.outer; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ListenerList& list_;
    Walk& walk_;
  };

  std::vector<engine::Ref<Listener>> listeners_;
  Walk* walks_ = nullptr;
};

// The engine objects that own subscriptions, each once.
class SubscriberObjects {
 public:
  // Lists a target that is a live engine object not listed yet.
  void Add(engine::ObjectId target) {
    engine::Ref<engine::Object> ref = engine::Ref<engine::Object>::FromId(target);
    if (ref && std::find(objects_.begin(), objects_.end(), ref) == objects_.end()) objects_.push_back(ref);
  }
  void Remove(engine::ObjectId target) { std::erase(objects_, engine::Ref<engine::Object>::FromId(target)); }
  void Clear() { objects_.clear(); }
  const std::vector<engine::Ref<engine::Object>>& List() const { return objects_; }

 private:
  std::vector<engine::Ref<engine::Object>> objects_;
};

}  // namespace Orvane::Scriptable
