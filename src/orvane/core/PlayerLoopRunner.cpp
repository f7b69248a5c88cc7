/*
 * Runs a list of callbacks from a snapshot, while changes go through Mutable, which first copies
 * the list if a run still shares it; the set of targets mirrors the list to reject duplicates.
 */
#include "orvane/core/PlayerLoopRunner.h"

#include <algorithm>

namespace Orvane::PlayerLoop {

void PlayerLoopRunner::Run() {
  // This second owner raises use_count to 2, so the first change during the run copies the list;
  // an item unregistered meanwhile is still visited.
  std::shared_ptr<const std::vector<PlayerLoopItem>> snapshot = items_;
  for (const PlayerLoopItem& item : *snapshot)
    if (item.action) item.action();
  // The snapshot goes first, so that clearing reuses the list instead of copying it.
  snapshot.reset();
  if (autoClear_) Clear();
}

void PlayerLoopRunner::Register(engine::ObjectId target, engine::Callback<> action) {
  if (!targets_.insert(target).second) return;
  Mutable().push_back({target, std::move(action)});
}

void PlayerLoopRunner::Unregister(engine::ObjectId target) {
  if (!targets_.erase(target)) return;
  auto& items = Mutable();
  // The set held the target, so the list has its item and find_if cannot yield end(), which erase
  // must not get.
  items.erase(std::find_if(items.begin(), items.end(), [&](const PlayerLoopItem& i) { return i.target == target; }));
}

void PlayerLoopRunner::Clear() {
  if (!items_->empty()) Mutable().clear();
  targets_.clear();
}

std::vector<PlayerLoopItem>& PlayerLoopRunner::Mutable() {
  if (items_.use_count() > 1) items_ = std::make_shared<std::vector<PlayerLoopItem>>(*items_);
  return *items_;
}

}  // namespace Orvane::PlayerLoop
