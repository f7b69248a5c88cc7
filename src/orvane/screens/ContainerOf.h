#pragma once
// The parts of a container that only differ by its kind: its observers, and the
// registry of its kind through which it is found; and, for the two stacks, the
// templates loaded ahead and the pop down to a screen.

#include <algorithm>
#include <memory>

#include "engine/ui/Mask.h"
#include "orvane/core/SceneHelpers.h"
#include "orvane/screens/CallbackReceivers.h"
#include "orvane/screens/ContainerRegistry.h"
#include "orvane/screens/PreloadTable.h"
#include "orvane/screens/ScreenRoutines.h"

namespace Orvane::UI {

template <class TSelf, class TReceiver>
class StackContainer;

template <class TSelf, class TReceiver>
class ContainerOf : public ScreenContainer {
 public:
  using EngineBase = ScreenContainer;
  static constexpr std::string_view kTypeName = "ContainerOf";
  using Registry = ContainerRegistry<TSelf>;

  // Added to the end; the same receiver may stand twice.
  void AddCallbackReceiver(std::shared_ptr<TReceiver> receiver) {
    _callbackReceivers.Add(Held<TReceiver>::Shared(std::move(receiver)));
  }
  // A component or other engine object, passed over once it is gone.
  void AddCallbackReceiver(TReceiver& receiver) { _callbackReceivers.Add(Held<TReceiver>::Object(receiver)); }
  // The first occurrence.
  void RemoveCallbackReceiver(const TReceiver* receiver) { _callbackReceivers.Remove(receiver); }

  static const std::vector<engine::Ref<TSelf>>& Instances() { return Registry::Instances(); }
  static TSelf* Of(engine::Transform& transform, bool useCache = true) { return Registry::Of(transform, useCache); }
  static TSelf* Find(std::string_view containerName) { return Registry::Find(containerName); }

 protected:
  // At creation: joins the registry, takes the receivers among its own components
  // and its canvas group, and clips its screens to its rectangle.
  void Join() {
    Registry::Add(static_cast<TSelf&>(*this), displayName);
    _callbackReceivers.AddComponentsOf(GetNode());
    TakeCanvasGroup();
    C::GetOrAddComponent<engine::RectMask>(*this);
  }
  void Leave() { Registry::Remove(static_cast<TSelf&>(*this), displayName); }

  CallbackReceivers<TReceiver> _callbackReceivers;

 private:
  friend TSelf;
  friend class StackContainer<TSelf, TReceiver>;
  ContainerOf() = default;
  BOOST_DESCRIBE_CLASS(ContainerOf, (ScreenContainer), (), (), ())
};

template <class TSelf, class TReceiver>
class StackContainer : public ContainerOf<TSelf, TReceiver> {
  using Base = ContainerOf<TSelf, TReceiver>;

 public:
  using EngineBase = Base;
  static constexpr std::string_view kTypeName = "StackContainer";

  AsyncProcessHandlePtr Preload(std::string resourceKey, bool loadAsync = true) {
    return ScreenRoutines::Start(*this,
                                 _preloadedResourceHandles.PreloadRoutine(*this, std::move(resourceKey), loadAsync));
  }
  bool IsPreloadRequested(std::string_view key) const { return _preloadedResourceHandles.IsPreloadRequested(key); }
  bool IsPreloaded(std::string_view key) const { return _preloadedResourceHandles.IsPreloaded(key); }
  void ReleasePreloaded(std::string_view key) { _preloadedResourceHandles.ReleasePreloaded(*this, key); }

 protected:
  // How many ids stand above `id`, from the top; fails when it is not in the stack.
  static int CountAbove(const std::vector<std::string>& orderedIds, std::string_view id, const char* noun) {
    auto at = std::find(orderedIds.rbegin(), orderedIds.rend(), id);
    if (at == orderedIds.rend())
      throw engine::InvalidOperationError("The " + std::string(noun) + " with id '" + std::string(id) +
                                          "' is not found.");
    return static_cast<int>(at - orderedIds.rbegin());
  }

 private:
  friend TSelf;
  StackContainer() = default;
  PreloadTable _preloadedResourceHandles;
  BOOST_DESCRIBE_CLASS(StackContainer, (Base), (), (), ())
};

}  // namespace Orvane::UI
