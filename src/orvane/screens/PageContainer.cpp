/*
 * Holds the container's lifetime and the public entry points, which only start routines; the stack
 * itself changes in those routines and in Destroyed.
 */
#include "orvane/screens/PageContainer.h"

#include "engine/scene/World.h"

namespace Orvane::UI {
void PageContainer::Created() { Join(); }

void PageContainer::Destroyed() {
  bool cleanup = CleansUpWhenDestroyed();
  for (const std::string& id : _orderedPageIds) {
    // A copy of the reference, so that it does not depend on the map during the release. Cleanup
    // is started but not awaited, as no later frame can be counted on here.
    engine::Ref<Page> page = _pages[id];
    if (cleanup && page) page->BeforeReleaseAndForget();
    Release(id, page);
  }
  _assetLoadHandles.clear();
  _pages.clear();
  _orderedPageIds.clear();
  Leave();
}

AsyncProcessHandlePtr PageContainer::Push(std::string resourceKey, bool playAnimation, bool stack,
                                          std::optional<std::string> pageId, bool loadAsync, OnLoad onLoad) {
  return Push(engine::TypeOf<Page>(), std::move(resourceKey), playAnimation, stack, std::move(pageId), loadAsync,
              std::move(onLoad));
}

AsyncProcessHandlePtr PageContainer::Push(const engine::TypeInfo& pageType, std::string resourceKey, bool playAnimation,
                                          bool stack, std::optional<std::string> pageId, bool loadAsync,
                                          OnLoad onLoad) {
  // The strings and the callback are moved into the routine, which runs on after this call
  // returns; the type is passed by pointer and must outlive it.
  return ScreenRoutines::Start(*this, PushRoutine(&pageType, std::move(resourceKey), playAnimation, stack,
                                                  std::move(pageId), loadAsync, std::move(onLoad)));
}

AsyncProcessHandlePtr PageContainer::Pop(bool playAnimation, int popCount) {
  return ScreenRoutines::Start(*this, PopRoutine(playAnimation, popCount));
}

AsyncProcessHandlePtr PageContainer::Pop(bool playAnimation, std::string_view destinationPageId) {
  // With pages A, B, C and destination A the count is 2. Naming the top page gives 0, which
  // PopRoutine refuses.
  return Pop(playAnimation, CountAbove(_orderedPageIds, destinationPageId, "page"));
}

Page* PageContainer::TopPage() const {
  // Relies on each id in the order list having an entry in the map, as `at` throws otherwise.
  return _orderedPageIds.empty() ? nullptr : _pages.at(_orderedPageIds.back()).TryGet();
}

}  // namespace Orvane::UI
