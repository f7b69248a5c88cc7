/*
 * Turns a time into a place, a scale and an alpha for a screen's rectangle, and prepares
 * transitions for a run. Assets are copied so that each run has its own state, while components
 * are wrapped and used in place. Setup must come before SetTime: it turns the alignments into
 * positions and finds the canvas group, which SetTime then uses on every call. Both simple forms
 * share this arithmetic and differ in where their canvas group comes from.
 */
#include "orvane/screens/Transitions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "orvane/core/SceneHelpers.h"

namespace Orvane::UI {
namespace {

// A component reached by reference: using it once it is gone fails as any stale reference does.
class BorrowedTransition final : public ITransitionAnimation {
 public:
  explicit BorrowedTransition(UITransitionComponent& component) : component_(&component) {}
  float Duration() const override { return component_->Duration(); }
  void SetTime(float time) override { component_->SetTime(time); }
  void SetPartner(engine::RectTransform* partner) override { component_->SetPartner(partner); }
  void Setup(engine::RectTransform& target) override { component_->Setup(target); }

 private:
  engine::Ref<UITransitionComponent> component_;
};

// The curves Default and Custom play as out-quad.
float Eased(engine::Ease ease, float progress) {
  if (ease == engine::Ease::Default || ease == engine::Ease::Custom) ease = engine::Ease::OutQuad;
  return engine::EaseValue(ease, progress);
}

}  // namespace

// For a rectangle 200 wide and 100 high, Left gives x = -200, Bottom gives y = -100 and Center
// gives 0, 0. A value outside the enum, as stored data may hold, falls through the switch to the
// throw.
engine::Vec3 AlgimentExtension::ToPosition(Alignment alignment, const engine::RectTransform& rect) {
  engine::Vec2 size = rect.Size();
  float z = rect.LocalPosition().z;
  switch (alignment) {
    case Alignment::Left:
      return {-size.x, 0, z};
    case Alignment::Right:
      return {size.x, 0, z};
    case Alignment::Top:
      return {0, size.y, z};
    case Alignment::Bottom:
      return {0, -size.y, z};
    case Alignment::Center:
      return {0, 0, z};
  }
  throw engine::ArgumentOutOfRangeError(
      "alignment", fmt::format("Specified argument was out of the range of valid values. (Parameter 'alignment')\n"
                               "Actual value was {}.",
                               static_cast<int>(alignment)));
}

std::shared_ptr<UITransitionAnimationSO> UITransitionAnimationSO::Copy() const {
  // The shared pointer takes the new object at once, so an error while copying the fields does not
  // leak it.
  std::shared_ptr<UITransitionAnimationSO> copy(static_cast<UITransitionAnimationSO*>(GetType().Create()));
  GetType().CopyFields(*copy, *this);
  copy->SetName(Name());
  return copy;
}

TransitionPtr CopyOf(const UITransitionAnimationSO& asset) { return asset.Copy(); }

TransitionPtr Borrow(UITransitionComponent& component) { return std::make_shared<BorrowedTransition>(component); }

void SimpleTransitionState::Setup(const SimpleTransitionValues& values, const engine::RectTransform& target,
                                  engine::CanvasGroup* canvasGroup) {
  // The size is read here once; a rectangle resized during the run keeps the old positions until
  // the next Setup.
  _beforePosition = AlgimentExtension::ToPosition(values.beforeAlignment, target);
  _afterPosition = AlgimentExtension::ToPosition(values.afterAlignment, target);
  _canvasGroup = canvasGroup;
}

void SimpleTransitionState::SetTime(const SimpleTransitionValues& values, engine::RectTransform& target,
                                    float time) const {
  // With delay 0.5 and duration 2, time 0.3 gives 0 and time 1.5 gives 0.5. A duration of zero or
  // less gives 1 at any time, even within the delay, and avoids the division.
  float progress =
      values.duration <= 0 ? 1 : std::clamp(std::max(time - values.delay, 0.0f) / values.duration, 0.0f, 1.0f);
  // With out-quad, progress 0.5 becomes 0.75, so a scale from 1 to 2 stands at 1.75.
  float eased = Eased(values.ease, progress);
  // Place and scale stay between their ends; the alpha follows an overshooting curve.
  float held = std::clamp(eased, 0.0f, 1.0f);
  engine::Vec3 position = _beforePosition + (_afterPosition - _beforePosition) * held;
  // Only x and y are written; the target's own z is left alone.
  target.SetAnchoredPosition({position.x, position.y});
  target.SetLocalScale(values.beforeScale + (values.afterScale - values.beforeScale) * held);
  _canvasGroup->SetAlpha((1 - eased) * values.beforeAlpha + eased * values.afterAlpha);
}

std::shared_ptr<SimpleUITransitionAnimationSO> SimpleUITransitionAnimationSO::CreateInstance(
    const SimpleTransitionParams& params) {
  auto made = std::make_shared<SimpleUITransitionAnimationSO>();
  made->SetParams(params);
  return made;
}

// Each absent argument falls back to the field's present value. The delay is not among the
// arguments, so it stays as it was.
void SimpleUITransitionAnimationSO::SetParams(const SimpleTransitionParams& params) {
  duration = params.duration.value_or(duration);
  ease = params.easeType.value_or(ease);
  beforeAlignment = params.beforeAlignment.value_or(beforeAlignment);
  beforeScale = params.beforeScale.value_or(beforeScale);
  beforeAlpha = params.beforeAlpha.value_or(beforeAlpha);
  afterAlignment = params.afterAlignment.value_or(afterAlignment);
  afterScale = params.afterScale.value_or(afterScale);
  afterAlpha = params.afterAlpha.value_or(afterAlpha);
}

// An asset has no node of its own, so the group is looked up on the target. None is added here,
// and SetTime needs one.
engine::CanvasGroup* SimpleUITransitionAnimationSO::FadedGroup() {
  return Target().GetComponent<engine::CanvasGroup>();
}

// The group is on the component's own object, which need not be the target, and is added if
// missing.
engine::CanvasGroup* SimpleUITransitionComponent::FadedGroup() {
  return &C::GetOrAddComponent<engine::CanvasGroup>(*this);
}

}  // namespace Orvane::UI
