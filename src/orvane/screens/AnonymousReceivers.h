#pragma once
// Container observers made of plain callbacks, one event for each member, and
// the extensions that build one and add it to a container in one call. For the
// two stacks a second form watches one screen, and leaves its container when the
// container's object is destroyed.

#include <functional>
#include <memory>

#include "orvane/core/SceneHelpers.h"
#include "orvane/screens/ComponentDestroyedTracker.h"
#include "orvane/screens/PageContainer.h"
#include "orvane/screens/PopupContainer.h"
#include "orvane/screens/SheetContainer.h"

namespace Orvane::UI {

// Subscribes a callback, when one is given, as the first subscriber.
template <class... Args>
void SubscribeFirst(engine::Event<Args...>& event, std::function<void(Args...)> callback) {
  if (callback) event.Add(engine::Callback<Args...>::Function(nullptr, std::move(callback), "AnonymousCallback"));
}

template <class TScreen>
struct PushPopReceiverCallbacks {
  using Pair = std::function<void(TScreen* enter, TScreen* exit)>;
  Pair onBeforePush = nullptr, onAfterPush = nullptr, onBeforePop = nullptr, onAfterPop = nullptr;
};

// The observer of pages or popups; each event hears (entering, exiting).
template <class TScreen>
class AnonymousPushPopContainerCallbackReceiver final : public IPushPopContainerCallbackReceiver<TScreen> {
 public:
  using Callbacks = PushPopReceiverCallbacks<TScreen>;
  using Pair = typename Callbacks::Pair;

  explicit AnonymousPushPopContainerCallbackReceiver(Callbacks callbacks = {}) {
    SubscribeFirst(OnBeforePush, std::move(callbacks.onBeforePush));
    SubscribeFirst(OnAfterPush, std::move(callbacks.onAfterPush));
    SubscribeFirst(OnBeforePop, std::move(callbacks.onBeforePop));
    SubscribeFirst(OnAfterPop, std::move(callbacks.onAfterPop));
  }

  engine::Event<TScreen*, TScreen*> OnBeforePush, OnAfterPush, OnBeforePop, OnAfterPop;

  void BeforePush(TScreen* enter, TScreen* exit) override { OnBeforePush.Invoke(enter, exit); }
  void AfterPush(TScreen* enter, TScreen* exit) override { OnAfterPush.Invoke(enter, exit); }
  void BeforePop(TScreen* enter, TScreen* exit) override { OnBeforePop.Invoke(enter, exit); }
  void AfterPop(TScreen* enter, TScreen* exit) override { OnAfterPop.Invoke(enter, exit); }
};

using AnonymousPageContainerCallbackReceiver = AnonymousPushPopContainerCallbackReceiver<Page>;
using AnonymousPopupContainerCallbackReceiver = AnonymousPushPopContainerCallbackReceiver<Popup>;

struct SheetReceiverCallbacks {
  std::function<void(Sheet* enter, Sheet* exit)> onBeforeShow = nullptr, onAfterShow = nullptr;
  std::function<void(Sheet* exit)> onBeforeHide = nullptr, onAfterHide = nullptr;
};

class AnonymousSheetContainerCallbackReceiver final : public ISheetContainerCallbackReceiver {
 public:
  using Callbacks = SheetReceiverCallbacks;

  explicit AnonymousSheetContainerCallbackReceiver(Callbacks callbacks = {}) {
    SubscribeFirst(OnBeforeShow, std::move(callbacks.onBeforeShow));
    SubscribeFirst(OnAfterShow, std::move(callbacks.onAfterShow));
    SubscribeFirst(OnBeforeHide, std::move(callbacks.onBeforeHide));
    SubscribeFirst(OnAfterHide, std::move(callbacks.onAfterHide));
  }

  engine::Event<Sheet*, Sheet*> OnBeforeShow, OnAfterShow;
  engine::Event<Sheet*> OnBeforeHide, OnAfterHide;

  void BeforeShow(Sheet* enter, Sheet* exit) override { OnBeforeShow.Invoke(enter, exit); }
  void AfterShow(Sheet* enter, Sheet* exit) override { OnAfterShow.Invoke(enter, exit); }
  void BeforeHide(Sheet* exit) override { OnBeforeHide.Invoke(exit); }
  void AfterHide(Sheet* exit) override { OnAfterHide.Invoke(exit); }
};

// Builds an observer from callbacks and adds it; it is not handed back, so it
// stays for the container's life.
template <class TContainer, class TReceiver>
struct ContainerExtensions {
  static void AddCallbackReceiver(TContainer& container, typename TReceiver::Callbacks callbacks = {}) {
    container.AddCallbackReceiver(std::make_shared<TReceiver>(std::move(callbacks)));
  }
};

template <class TContainer, class TScreen>
struct StackContainerExtensions : ContainerExtensions<TContainer, AnonymousPushPopContainerCallbackReceiver<TScreen>> {
  using Receiver = AnonymousPushPopContainerCallbackReceiver<TScreen>;
  using ContainerExtensions<TContainer, Receiver>::AddCallbackReceiver;
  // Each hears the other screen of the transition.
  using Other = std::function<void(TScreen* other)>;
  struct Watch {
    Other onBeforePush = nullptr, onAfterPush = nullptr, onBeforePop = nullptr, onAfterPop = nullptr;
  };

  // Watches one screen: its pushes (as the entering screen) and its pops (as the
  // exiting one). The observer leaves when the container's object is destroyed.
  static void AddCallbackReceiver(TContainer& container, TScreen& screen, Watch watch) {
    auto receiver = std::make_shared<Receiver>();
    engine::Ref<TScreen> watched(screen);
    auto when = [watched](bool entering, Other callback) -> typename Receiver::Pair {
      if (!callback) return {};
      return [watched, entering, callback](TScreen* enter, TScreen* exit) {
        if (watched == (entering ? enter : exit)) callback(entering ? exit : enter);
      };
    };
    SubscribeFirst(receiver->OnBeforePush, when(true, std::move(watch.onBeforePush)));
    SubscribeFirst(receiver->OnAfterPush, when(true, std::move(watch.onAfterPush)));
    SubscribeFirst(receiver->OnBeforePop, when(false, std::move(watch.onBeforePop)));
    SubscribeFirst(receiver->OnAfterPop, when(false, std::move(watch.onAfterPop)));
    auto& tracker = C::GetOrAddComponent<ComponentDestroyedTracker>(container.GetNode());
    tracker.Callback.Add(engine::Callback<>::Function(
        nullptr,
        [owner = engine::Ref<TContainer>(container), raw = receiver.get()] {
          if (TContainer* alive = owner.TryGet()) alive->RemoveCallbackReceiver(raw);
        },
        "LeaveContainer"));
    container.AddCallbackReceiver(receiver);
  }
};

using PageContainerExtensions = StackContainerExtensions<PageContainer, Page>;
using PopupContainerExtensions = StackContainerExtensions<PopupContainer, Popup>;
using SheetContainerExtensions = ContainerExtensions<SheetContainer, AnonymousSheetContainerCallbackReceiver>;

}  // namespace Orvane::UI
