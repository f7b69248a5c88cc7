#pragma once
// Transition animations in two forms, a data asset and a component, and the
// simple transition of both forms: a place by alignment, a scale and an alpha
// before and after, eased over a duration after a delay.

#include <optional>

#include "engine/async/Ease.h"
#include "engine/scene/Asset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/GameComponent.h"
#include "orvane/screens/Animation.h"

namespace Orvane::UI {

enum class Alignment : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Center = 4 };

namespace AlgimentExtension {
// The anchored place of a rectangle its own width or height off centre; z stays.
engine::Vec3 ToPosition(Alignment alignment, const engine::RectTransform& rect);
}  // namespace AlgimentExtension

// The target and partner that both forms keep. TBase is an asset or a component.
template <class TBase>
class TransitionBase : public TBase, public ITransitionAnimation {
 public:
  using EngineBase = TBase;
  static constexpr std::string_view kTypeName = "TransitionBase";

  engine::RectTransform* TargetRect() const { return targetRect_.TryGet(); }
  engine::RectTransform* PartnerRect() const { return partnerRect_.TryGet(); }
  void SetPartner(engine::RectTransform* partner) override { partnerRect_ = partner; }
  void Setup(engine::RectTransform& target) override {
    targetRect_ = &target;
    Setup();
    SetTime(0);
  }

 protected:
  TransitionBase() = default;
  // Works out what SetTime needs from the target.
  virtual void Setup() = 0;
  // The target; a transition that was never set up fails with NullReferenceError.
  engine::RectTransform& Target() const { return *targetRect_; }

 private:
  engine::Ref<engine::RectTransform> targetRect_;
  engine::Ref<engine::RectTransform> partnerRect_;
  BOOST_DESCRIBE_CLASS(TransitionBase, (TBase), (), (), ())
};

class UITransitionAnimationSO : public TransitionBase<engine::Asset> {
 public:
  // A new instance of the same kind with the same fields, for one run.
  std::shared_ptr<UITransitionAnimationSO> Copy() const;

 protected:
  UITransitionAnimationSO() = default;
  ENGINE_CLASS_NOFIELDS(UITransitionAnimationSO, TransitionBase<engine::Asset>)
};

class UITransitionComponent : public TransitionBase<GameComponent> {
 protected:
  UITransitionComponent() = default;
  ENGINE_CLASS_NOFIELDS(UITransitionComponent, TransitionBase<GameComponent>)
};

// A transition for one run: a fresh copy of an asset, or a component reached by reference.
TransitionPtr CopyOf(const UITransitionAnimationSO& asset);
TransitionPtr Borrow(UITransitionComponent& component);

// The simple transition's values, whichever form holds them.
struct SimpleTransitionValues {
  float delay, duration;
  engine::Ease ease;
  Alignment beforeAlignment;
  engine::Vec3 beforeScale;
  float beforeAlpha;
  Alignment afterAlignment;
  engine::Vec3 afterScale;
  float afterAlpha;
};

// What Setup works out for SetTime.
struct SimpleTransitionState {
  engine::Vec3 _afterPosition{0};
  engine::Vec3 _beforePosition{0};
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Setup(const SimpleTransitionValues& values, const engine::RectTransform& target,
             engine::CanvasGroup* canvasGroup);
  void SetTime(const SimpleTransitionValues& values, engine::RectTransform& target, float time) const;
};

// The arguments of a run-time simple transition; an absent one keeps the field.
struct SimpleTransitionParams {
  std::optional<float> duration = std::nullopt;
  std::optional<engine::Ease> easeType = std::nullopt;
  std::optional<Alignment> beforeAlignment = std::nullopt;
  std::optional<engine::Vec3> beforeScale = std::nullopt;
  std::optional<float> beforeAlpha = std::nullopt;
  std::optional<Alignment> afterAlignment = std::nullopt;
  std::optional<engine::Vec3> afterScale = std::nullopt;
  std::optional<float> afterAlpha = std::nullopt;
};

}  // namespace Orvane::UI

#include "orvane/screens/SimpleTransitions.h"
