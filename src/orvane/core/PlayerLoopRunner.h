#pragma once
// The callables that one of the framework's frame-loop systems runs each frame:
// at most one per target object, in registration order.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"

namespace Orvane::PlayerLoop {

struct PlayerLoopItem {
  engine::ObjectId target;
  engine::Callback<> action;
};

class PlayerLoopRunner {
 public:
  // A runner that clears itself drops its items after every run.
  explicit PlayerLoopRunner(bool autoClear = false) : autoClear_(autoClear) {}

  // Calls the items as they were when the run began, so they may register and
  // unregister; an item whose target is gone is skipped.
  void Run();
  // Ignored when the target has an item here already.
  void Register(engine::ObjectId target, engine::Callback<> action);
  void Unregister(engine::ObjectId target);
  void Clear();
  int ItemCount() const { return static_cast<int>(items_->size()); }

 private:
  // Copy on write: a run in progress keeps its snapshot.
  std::vector<PlayerLoopItem>& Mutable();

  std::shared_ptr<std::vector<PlayerLoopItem>> items_ = std::make_shared<std::vector<PlayerLoopItem>>();
  std::unordered_set<engine::ObjectId> targets_;
  bool autoClear_;
};

}  // namespace Orvane::PlayerLoop
