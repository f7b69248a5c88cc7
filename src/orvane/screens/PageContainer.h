#pragma once
// A stack of full-screen pages, loaded from templates by key. A push shows a new
// page over the current one, which exits and stays beneath (unless it was pushed
// as one that is not kept); a pop takes pages off the top and brings back the
// one beneath. One push or pop runs at a time.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "orvane/screens/ContainerOf.h"
#include "orvane/screens/Page.h"

namespace Orvane::UI {

class PageContainer;
using PageStack = StackContainer<PageContainer, IPageContainerCallbackReceiver>;

class PageContainer final : public PageStack {
 public:
  // Called with the page id and the page before the page is placed and initialised.
  using OnLoad = std::function<void(const std::string& pageId, Page& page)>;

  // A page of the kind Page. Without a page id the page gets a new GUID.
  AsyncProcessHandlePtr Push(std::string resourceKey, bool playAnimation, bool stack = true,
                             std::optional<std::string> pageId = {}, bool loadAsync = true, OnLoad onLoad = {});
  // A page of the given kind, which must be a kind of Page (else the push fails
  // with InvalidCastError).
  AsyncProcessHandlePtr Push(const engine::TypeInfo& pageType, std::string resourceKey, bool playAnimation,
                             bool stack = true, std::optional<std::string> pageId = {}, bool loadAsync = true,
                             OnLoad onLoad = {});
  template <class TPage>
    requires std::is_base_of_v<Page, TPage>
  AsyncProcessHandlePtr Push(std::string resourceKey, bool playAnimation, bool stack = true,
                             std::optional<std::string> pageId = {}, bool loadAsync = true,
                             std::function<void(const std::string&, TPage&)> onLoad = {}) {
    OnLoad typed;
    if (onLoad) typed = [onLoad](const std::string& id, Page& page) { onLoad(id, static_cast<TPage&>(page)); };
    return Push(engine::TypeOf<TPage>(), std::move(resourceKey), playAnimation, stack, std::move(pageId), loadAsync,
                std::move(typed));
  }
  // Takes `popCount` pages off the top; a count of 0 or less fails at once.
  AsyncProcessHandlePtr Pop(bool playAnimation, int popCount = 1);
  // Takes every page above the one of that id; an id not in the stack fails here.
  AsyncProcessHandlePtr Pop(bool playAnimation, std::string_view destinationPageId);

  // The stack, bottom first.
  const std::vector<std::string>& OrderedPagesIds() const { return _orderedPageIds; }
  const std::map<std::string, engine::Ref<Page>>& Pages() const { return _pages; }

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  engine::Routine PushRoutine(const engine::TypeInfo* kind, std::string key, bool playAnimation, bool stack,
                              std::optional<std::string> pageId, bool loadAsync, OnLoad onLoad);
  engine::Routine PopRoutine(bool playAnimation, int popCount);
  // Both pages' preparations side by side (the first failure ends it), then their animations.
  AsyncProcessHandlePtr StartSwap(bool push, bool playAnimation, engine::Ref<Page> enter, engine::Ref<Page> exit);
  engine::Routine SwapRoutine(bool push, bool playAnimation, engine::Ref<Page> enter, engine::Ref<Page> exit);
  // Puts the page on top of the stack, after taking the top one off when asked; returns that one's id.
  std::optional<std::string> PutOnTop(const std::string& pageId, engine::Ref<Page> page, bool dropTop);
  // After the stack has changed: the pages' Did members, then the observers.
  void Complete(bool push, Page* enter, Page* exit);
  Page* TopPage() const;
  std::vector<std::string> _orderedPageIds;
  std::map<std::string, engine::Ref<Page>> _pages;
  bool _isActivePageStacked = false;

  ENGINE_CLASS_NOFIELDS(PageContainer, PageStack)
};

}  // namespace Orvane::UI
