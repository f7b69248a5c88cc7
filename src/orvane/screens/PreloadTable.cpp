/*
 * Keeps one load handle per key, from the preload request until the release, so a key counts as
 * requested while it loads, after it succeeds and after it fails.
 */
#include "orvane/screens/PreloadTable.h"

namespace Orvane::UI {
namespace {
std::string Quoted(std::string_view key) { return "The resource with key \"$" + std::string(key) + "\""; }
}  // namespace

engine::Routine PreloadTable::PreloadRoutine(const ScreenContainer& container, std::string resourceKey,
                                             bool loadAsync) {
  // Checked before the load starts, so a second request for a key starts no second load, even
  // while the first is still running.
  if (handles_.contains(resourceKey))
    throw engine::InvalidOperationError(Quoted(resourceKey) + " has already been preloaded.");
  TemplateHandle handle = container.StartLoad(resourceKey, loadAsync);
  // Recorded before the first wait, and the container is not used after that wait.
  handles_.emplace(resourceKey, handle);
  while (!handle->IsDone()) co_await engine::NextFrame{};
  if (handle->Status() == AssetLoader::AssetLoadStatus::Failed) std::rethrow_exception(handle->OperationException());
}

bool PreloadTable::IsPreloaded(std::string_view resourceKey) const {
  auto it = handles_.find(resourceKey);
  return it != handles_.end() && it->second->Status() == AssetLoader::AssetLoadStatus::Success;
}

void PreloadTable::ReleasePreloaded(const ScreenContainer& container, std::string_view resourceKey) {
  auto it = handles_.find(resourceKey);
  if (it == handles_.end()) throw engine::InvalidOperationError(Quoted(resourceKey) + " is not preloaded.");
  // Moved out first because erasing destroys the entry. The status is not checked, so a running or
  // failed load can be released too.
  TemplateHandle handle = std::move(it->second);
  handles_.erase(it);
  container.AssetLoader().Release(*handle);
}

}  // namespace Orvane::UI
