// The composite's members; included by CompositeLifecycleEvent.h only.

namespace Orvane::UI {

template <class I>
const typename CompositeLifecycleEvent<I>::Group* CompositeLifecycleEvent<I>::Groups::Find(int priority) const {
  for (const auto& slot : slots)
    if (slot && slot->priority == priority) return &*slot;
  return nullptr;
}

template <class I>
void CompositeLifecycleEvent<I>::AddItem(Listener item, int priority) {
  if (auto* group = const_cast<Group*>(groups_->Find(priority))) return group->items.push_back(std::move(item));
  Group made{priority, {std::move(item)}};
  if (groups_->freeSlots.empty()) return groups_->slots.emplace_back(std::move(made)), void();
  groups_->slots[groups_->freeSlots.back()] = std::move(made);
  groups_->freeSlots.pop_back();
}

template <class I>
void CompositeLifecycleEvent<I>::RemoveItem(const I* item) {
  for (size_t i = 0; i < groups_->slots.size(); ++i) {
    auto& slot = groups_->slots[i];
    if (!slot) continue;
    auto found = std::find_if(slot->items.begin(), slot->items.end(), [&](const Listener& l) { return l.Is(item); });
    if (found == slot->items.end()) continue;
    slot->items.erase(found);
    if (!slot->items.empty()) continue;
    slot.reset();
    groups_->freeSlots.push_back(i);
    return;
  }
}

template <class I>
std::vector<typename CompositeLifecycleEvent<I>::Listener> CompositeLifecycleEvent<I>::GetItems(int priority) const {
  return Snapshot(groups_, priority);
}

template <class I>
std::vector<typename CompositeLifecycleEvent<I>::Listener> CompositeLifecycleEvent<I>::Snapshot(const GroupsPtr& groups,
                                                                                                int priority) {
  const Group* group = groups->Find(priority);
  return group ? group->items : std::vector<Listener>{};
}

template <class I>
std::optional<int> CompositeLifecycleEvent<I>::FindNextPriority(std::optional<int> priority) const {
  return Next(*groups_, priority);
}

template <class I>
std::optional<int> CompositeLifecycleEvent<I>::Next(const Groups& groups, std::optional<int> priority) {
  std::vector<int> priorities;
  for (const auto& slot : groups.slots)
    if (slot) priorities.push_back(slot->priority);
  std::sort(priorities.begin(), priorities.end());
  if (!priority) {
    if (priorities.empty()) throw engine::IndexOutOfRangeError();
    return priorities.front();
  }
  auto at = std::find(priorities.begin(), priorities.end(), *priority);
  if (at == priorities.end())
    throw engine::InvalidOperationError(fmt::format("The priority {} does not exist.", *priority));
  if (++at == priorities.end()) return std::nullopt;
  return *at;
}

template <class I>
template <class F>
engine::Task<void> CompositeLifecycleEvent<I>::RunAwaited(GroupsPtr groups, F execute) {
  for (std::optional<int> priority = Next(*groups, {}); priority; priority = Next(*groups, priority)) {
    std::vector<engine::Task<void>> tasks;
    for (const Listener& listener : Snapshot(groups, *priority))
      if (I* target = listener.Get()) tasks.push_back(execute(*target));
    std::exception_ptr first;
    for (engine::Task<void>& task : tasks) {
      try {
        co_await task;
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
  }
}

template <class I>
template <class F>
engine::Routine CompositeLifecycleEvent<I>::RunRoutines(GroupsPtr groups, F execute, engine::ObjectId owner) {
  for (std::optional<int> priority = Next(*groups, {}); priority; priority = Next(*groups, priority)) {
    std::vector<AsyncProcessHandlePtr> handles;
    for (const Listener& listener : Snapshot(groups, *priority))
      if (I* target = listener.Get())
        handles.push_back(ScreenRoutines::Start(*engine::objects::Find(owner), execute(*target)));
    for (const AsyncProcessHandlePtr& handle : handles)
      while (!handle->IsTerminated()) co_await engine::NextFrame{};
  }
}

template <class I>
template <class F>
  requires std::is_void_v<std::invoke_result_t<F, I&>>
void CompositeLifecycleEvent<I>::ExecuteLifecycleEventsSequentially(F execute) const {
  std::vector<std::optional<Group>> slots = groups_->slots;
  for (const auto& slot : slots)
    if (slot)
      for (const Listener& listener : slot->items)
        if (I* target = listener.Get()) execute(*target);
}

}  // namespace Orvane::UI
