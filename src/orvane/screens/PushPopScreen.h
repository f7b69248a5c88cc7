#pragma once
// What pages and popups, the screens of the two stacks, share: their lifecycle
// members, which do nothing until a concrete screen overrides them, and the
// template name that becomes their id.

#include "orvane/screens/PushPopInterfaces.h"
#include "orvane/screens/Screen.h"

namespace Orvane::UI {

template <class TSelf>
class PushPopScreen : public Screen<IPushPopLifecycleEvent<TSelf>> {
  using Base = Screen<IPushPopLifecycleEvent<TSelf>>;

 public:
  using EngineBase = Base;
  static constexpr std::string_view kTypeName = "PushPopScreen";

  // At load, Id becomes the template's name.
  bool useTemplateNameAsId = true;

  engine::Task<void> Initialize() override { return engine::CompletedTask(); }
  engine::Task<void> WillPushEnter() override { return engine::CompletedTask(); }
  engine::Task<void> WillPushExit() override { return engine::CompletedTask(); }
  engine::Task<void> WillPopEnter() override { return engine::CompletedTask(); }
  engine::Task<void> WillPopExit() override { return engine::CompletedTask(); }
  engine::Task<void> Cleanup() override { return engine::CompletedTask(); }
  void DidPushEnter() override {}
  void DidPushExit() override {}
  void DidPopEnter() override {}
  void DidPopExit() override {}

 protected:
  void TakeNameAsId() {
    if (useTemplateNameAsId) this->_id = ScreenBase::TemplateName(this->GetNode());
  }

 private:
  friend TSelf;
  PushPopScreen() = default;
  BOOST_DESCRIBE_CLASS(PushPopScreen, (Base), (useTemplateNameAsId), (), ())
};

}  // namespace Orvane::UI
