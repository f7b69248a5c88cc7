#pragma once
// Screens bound to a view, which they initialise once: in their own Initialize,
// or after their first enter member, as the screen's InitMode says. A screen
// brought back by a pop does not initialise its view again.

#include "orvane/screens/Page.h"
#include "orvane/screens/Popup.h"
#include "orvane/screens/Sheet.h"
#include "orvane/screens/View.h"

namespace Orvane::UI {

template <class TScreen, class TView>
  requires std::is_base_of_v<View, TView>
class ViewBound : public TScreen {
 public:
  using EngineBase = TScreen;
  static constexpr std::string_view kTypeName = "ViewBound";

  engine::Ref<TView> view;
  virtual ViewInitMode InitMode() const { return ViewInitMode::BeforeFirstEnter; }

 protected:
  ViewBound() = default;
  // After the base member has completed, initialises the view when `when` is the mode.
  engine::Task<void> ThenInitializeView(engine::Task<void> base, ViewInitMode when) {
    return InitializeView(engine::Ref<ViewBound>(this), std::move(base), when);
  }

 private:
  // On the screen's reference, since the screen may go while the tasks run.
  static engine::Task<void> InitializeView(engine::Ref<ViewBound> self, engine::Task<void> base, ViewInitMode when) {
    co_await base;
    if (!self || self->InitMode() != when || self->_isInitialized) co_return;
    co_await self->view->InitializeAsync();
    if (self) self->_isInitialized = true;
  }

  bool _isInitialized = false;
  BOOST_DESCRIBE_CLASS(ViewBound, (TScreen), (view), (), ())
};

// A page or popup bound to a view; its first enter member is WillPushEnter.
template <class TScreen, class TView>
class BoundPushPopScreen : public ViewBound<TScreen, TView> {
  using Base = ViewBound<TScreen, TView>;

 public:
  using EngineBase = Base;
  static constexpr std::string_view kTypeName = "BoundPushPopScreen";

  engine::Task<void> Initialize() override {
    return this->ThenInitializeView(TScreen::Initialize(), ViewInitMode::Initialize);
  }
  engine::Task<void> WillPushEnter() override {
    return this->ThenInitializeView(TScreen::WillPushEnter(), ViewInitMode::BeforeFirstEnter);
  }

 private:
  BOOST_DESCRIBE_CLASS(BoundPushPopScreen, (Base), (), (), ())
};

template <class TView>
using BoundPage = BoundPushPopScreen<Page, TView>;
template <class TView>
using BoundPopup = BoundPushPopScreen<Popup, TView>;

// A sheet bound to a view; its first enter member is WillEnter.
template <class TView>
class BoundSheet : public ViewBound<Sheet, TView> {
  using Base = ViewBound<Sheet, TView>;

 public:
  using EngineBase = Base;
  static constexpr std::string_view kTypeName = "BoundSheet";

  engine::Task<void> Initialize() override {
    return this->ThenInitializeView(Sheet::Initialize(), ViewInitMode::Initialize);
  }
  engine::Task<void> WillEnter() override {
    return this->ThenInitializeView(Sheet::WillEnter(), ViewInitMode::BeforeFirstEnter);
  }

 private:
  BOOST_DESCRIBE_CLASS(BoundSheet, (Base), (), (), ())
};

}  // namespace Orvane::UI
