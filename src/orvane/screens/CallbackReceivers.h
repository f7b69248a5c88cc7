#pragma once
// A container's observers, called in the order they were added over a copy of
// the list, so that an observer may add or remove observers while it is called.

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "orvane/screens/Held.h"

namespace Orvane::UI {

template <class TReceiver>
class CallbackReceivers {
 public:
  void Add(Held<TReceiver> receiver) { receivers_.push_back(std::move(receiver)); }
  // The first occurrence.
  void Remove(const TReceiver* receiver) {
    auto it = std::find_if(receivers_.begin(), receivers_.end(), [&](const auto& r) { return r.Is(receiver); });
    if (it != receivers_.end()) receivers_.erase(it);
  }
  // Every component of the node that is a receiver, in component order.
  void AddComponentsOf(const engine::Node& node) {
    for (const auto& component : node.Components())
      if (auto* receiver = dynamic_cast<TReceiver*>(component.get())) Add(Held<TReceiver>::Object(*receiver));
  }
  template <class... Params, class... Args>
  void Notify(void (TReceiver::*member)(Params...), Args... args) const {
    std::vector<Held<TReceiver>> snapshot = receivers_;
    for (const Held<TReceiver>& held : snapshot)
      if (TReceiver* receiver = held.Get()) (receiver->*member)(args...);
  }
  size_t Count() const { return receivers_.size(); }

 private:
  std::vector<Held<TReceiver>> receivers_;
};

}  // namespace Orvane::UI
