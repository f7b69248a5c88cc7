#pragma once
// A screen's lifecycle listeners, grouped by priority. Awaited members run group
// by group from the lowest priority, every listener of a group started before
// any is awaited; plain members are called at once, group by group in the order
// the groups were made. Every run works on a copy, so listeners may come and go
// during one.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/screens/Held.h"
#include "orvane/screens/ScreenRoutines.h"

namespace Orvane::UI {

template <class TLifecycleEvent>
class CompositeLifecycleEvent {
 public:
  using Listener = Held<TLifecycleEvent>;

  void AddItem(Listener item, int priority);
  // Takes the first occurrence out of each group in turn, and stops at the first
  // group that this empties, which is dropped.
  void RemoveItem(const TLifecycleEvent* item);
  // Empty when there is no such group.
  std::vector<Listener> GetItems(int priority) const;
  // The smallest priority, or the next one above `priority`; none past the last.
  // Fails with IndexOutOfRangeError when there is no group, and with
  // InvalidOperationError when `priority` is no group's.
  std::optional<int> FindNextPriority(std::optional<int> priority = {}) const;

  // Awaited form: `execute` maps a listener to a task. The run fails with the
  // first failure of a group in list order, once all of that group are done.
  template <class F>
    requires std::is_same_v<std::invoke_result_t<F, TLifecycleEvent&>, engine::Task<void>>
  engine::Task<void> ExecuteLifecycleEventsSequentially(F execute) const {
    return RunAwaited(groups_, std::move(execute));
  }
  // Routine form: the routines of a group start together as screen routines of
  // `owner`, and the run waits for each of them in list order.
  template <class F>
    requires std::is_same_v<std::invoke_result_t<F, TLifecycleEvent&>, engine::Routine>
  engine::Routine ExecuteLifecycleEventsSequentially(F execute, const engine::Object& owner) const {
    return RunRoutines(groups_, std::move(execute), owner.Id());
  }
  // Plain form, for the members that return nothing.
  template <class F>
    requires std::is_void_v<std::invoke_result_t<F, TLifecycleEvent&>>
  void ExecuteLifecycleEventsSequentially(F execute) const;

 private:
  struct Group {
    int priority = 0;
    std::vector<Listener> items;
  };
  // Groups by slot, in the order they were made; an emptied slot holds no group
  // and the slot freed last is taken first.
  struct Groups {
    std::vector<std::optional<Group>> slots;
    std::vector<size_t> freeSlots;
    const Group* Find(int priority) const;
  };
  using GroupsPtr = std::shared_ptr<Groups>;

  // The runs hold the groups, not the composite, since they may outlive its screen.
  static std::vector<Listener> Snapshot(const GroupsPtr& groups, int priority);
  static std::optional<int> Next(const Groups& groups, std::optional<int> priority);
  template <class F>
  static engine::Task<void> RunAwaited(GroupsPtr groups, F execute);
  template <class F>
  static engine::Routine RunRoutines(GroupsPtr groups, F execute, engine::ObjectId owner);

  GroupsPtr groups_ = std::make_shared<Groups>();
};

}  // namespace Orvane::UI

#include "orvane/screens/CompositeLifecycleEvent.inl"
