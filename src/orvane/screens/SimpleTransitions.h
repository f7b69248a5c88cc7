#pragma once
// The simple transition as an asset and as a component. The asset form fades the
// target's canvas group, the component form one on its own object; the two name
// their alignments differently.

#include "orvane/screens/Transitions.h"

namespace Orvane::UI {

// What both forms hold and do; TBase is the form's transition base.
template <class TBase>
class SimpleTransition : public TBase {
 public:
  using EngineBase = TBase;
  static constexpr std::string_view kTypeName = "SimpleTransition";
  using TBase::Setup;

  float Duration() const override { return delay + duration; }
  void SetTime(float time) override { state_.SetTime(Values(), this->Target(), time); }

  float delay = 0;
  float duration = 0;
  engine::Ease ease = engine::Ease::Default;
  engine::Vec3 beforeScale{1};
  float beforeAlpha = 1;
  engine::Vec3 afterScale{1};
  float afterAlpha = 1;

 protected:
  SimpleTransition() = default;
  void Setup() override { state_.Setup(Values(), this->Target(), FadedGroup()); }
  virtual engine::CanvasGroup* FadedGroup() = 0;
  virtual Alignment BeforeAlignment() const = 0;
  virtual Alignment AfterAlignment() const = 0;

 private:
  SimpleTransitionValues Values() const {
    return {delay,       duration,         ease,       BeforeAlignment(), beforeScale,
            beforeAlpha, AfterAlignment(), afterScale, afterAlpha};
  }
  SimpleTransitionState state_;
  BOOST_DESCRIBE_CLASS(SimpleTransition, (TBase),
                       (delay, duration, ease, beforeScale, beforeAlpha, afterScale, afterAlpha), (), ())
};

class SimpleUITransitionAnimationSO final : public SimpleTransition<UITransitionAnimationSO> {
 public:
  // A new asset for one run, owned by the caller; its other fields keep their defaults.
  static std::shared_ptr<SimpleUITransitionAnimationSO> CreateInstance(const SimpleTransitionParams& params = {});
  void SetParams(const SimpleTransitionParams& params);

  Alignment beforeAlignment = Alignment::Center;
  Alignment afterAlignment = Alignment::Center;

 protected:
  engine::CanvasGroup* FadedGroup() override;
  Alignment BeforeAlignment() const override { return beforeAlignment; }
  Alignment AfterAlignment() const override { return afterAlignment; }

  ENGINE_CLASS(SimpleUITransitionAnimationSO, SimpleTransition<UITransitionAnimationSO>,
               (beforeAlignment, afterAlignment), (), ())
};

class SimpleUITransitionComponent final : public SimpleTransition<UITransitionComponent> {
 public:
  Alignment beforeAligment = Alignment::Center;
  Alignment afterAligment = Alignment::Center;

 protected:
  engine::CanvasGroup* FadedGroup() override;
  Alignment BeforeAlignment() const override { return beforeAligment; }
  Alignment AfterAlignment() const override { return afterAligment; }

  ENGINE_CLASS(SimpleUITransitionComponent, SimpleTransition<UITransitionComponent>, (beforeAligment, afterAligment),
               (), ())
};

}  // namespace Orvane::UI
