#pragma once
// A sheet among sheets that take turns in one place. It stays loaded, hidden,
// under its container from its registration to the container's end.

#include <optional>

#include "orvane/screens/Screen.h"
#include "orvane/screens/TransitionEntries.h"

namespace Orvane::UI {

class Sheet;
class SheetContainer;

// A sheet's lifecycle listener. The awaited members run by priority; the Did
// members are plain calls.
class ISheetLifecycleEvent {
 public:
  virtual ~ISheetLifecycleEvent() = default;
  virtual engine::Task<void> Initialize() = 0;
  virtual engine::Task<void> WillEnter() = 0;
  virtual engine::Task<void> WillExit() = 0;
  virtual engine::Task<void> Cleanup() = 0;
  virtual void DidEnter() = 0;
  virtual void DidExit() = 0;
};

// An observer of a sheet container; the exit sheet of a first show is null.
class ISheetContainerCallbackReceiver {
 public:
  virtual ~ISheetContainerCallbackReceiver() = default;
  virtual void BeforeShow(Sheet* enterSheet, Sheet* exitSheet) = 0;
  virtual void AfterShow(Sheet* enterSheet, Sheet* exitSheet) = 0;
  virtual void BeforeHide(Sheet* exitSheet) = 0;
  virtual void AfterHide(Sheet* exitSheet) = 0;
};

enum class SheetTransitionType : int32_t { Enter = 0, Exit = 1 };

class Sheet : public Screen<ISheetLifecycleEvent> {
 public:
  // Place among the container's sheets, lower first.
  int order = 0;
  SheetTransitionContainer animationContainer;

  const SheetTransitionContainer& AnimationContainer() const { return animationContainer; }
  std::optional<SheetTransitionType> TransitionAnimationType() const {
    auto type = TransitionTypeValue();
    return type ? std::optional(static_cast<SheetTransitionType>(*type)) : std::nullopt;
  }

  // The lifecycle members, for concrete sheets to override; these do nothing.
  engine::Task<void> Initialize() override { return engine::CompletedTask(); }
  engine::Task<void> WillEnter() override { return engine::CompletedTask(); }
  engine::Task<void> WillExit() override { return engine::CompletedTask(); }
  engine::Task<void> Cleanup() override { return engine::CompletedTask(); }
  void DidEnter() override {}
  void DidExit() override {}

 protected:
  // Its partner identifier, for templates made in code.
  void SetId(std::string id) { _id = std::move(id); }

 private:
  friend class SheetContainer;
  // The steps of a show or hide, for the container alone.
  AsyncProcessHandlePtr AfterLoad(engine::RectTransform& parent);
  AsyncProcessHandlePtr BeforeEnter(Sheet* partnerSheet) { return Preparation(true); }
  AsyncProcessHandlePtr Enter(bool playAnimation, Sheet* partnerSheet);
  void AfterEnter(Sheet* partnerSheet);
  AsyncProcessHandlePtr BeforeExit(Sheet* partnerSheet) { return Preparation(false); }
  AsyncProcessHandlePtr Exit(bool playAnimation, Sheet* partnerSheet);
  void AfterExit(Sheet* partnerSheet);
  void BeforeReleaseAndForget() { ScreenRoutines::Forget(StartAwaited(&ISheetLifecycleEvent::Cleanup)); }

  AsyncProcessHandlePtr Preparation(bool enter) {
    return ScreenRoutines::Start(*this, Prepare(enter), ScreenRoutines::Errors::HandedOn);
  }
  engine::Routine Prepare(bool enter);
  ScreenBase::Chooser TransitionChooser(bool enter) const;

  ENGINE_CLASS(Sheet, Screen<ISheetLifecycleEvent>, (order, animationContainer), (), ())
};

}  // namespace Orvane::UI
