/*
 * Animates interface elements with tweens and short routines started from the components' enable,
 * first-frame and per-frame hooks. Longer effects are either chained, each tween's completion
 * starting the next, or laid out at once with growing delays. Completion callbacks that touch a
 * component or node hold a reference and check it, since the object may be gone by then. Endless
 * loops are killed when their component is disabled.
 */
#include "game/hud/UIMotion.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/hud/Fade.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
constexpr float kShowUpSeconds = 0.3f;
constexpr float kFlashSeconds = 0.05f, kFlashFadeSeconds = 0.3f;
constexpr float kWiggleStep = 0.1f;
constexpr int kWiggles = 8;
constexpr float kSwell = 1.15f, kSwellSeconds = 0.5f;
constexpr float kSquashSeconds = 0.05f, kReboundSeconds = 0.1f;
constexpr float kClickSquash = 0.9f, kStartSquash = 0.8f;
}  // namespace

engine::CanvasGroup& UIFadeUp::Group() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) return *group;
  auto& added = GetNode().AddComponent<engine::CanvasGroup>();
  // Only a group added here is remembered, so the one removed after the fade is never one that the
  // scene supplied.
  temporary_ = added;
  return added;
}

void UIFadeUp::Enabled() { Fade(0, 1, false); }

void UIFadeUp::Close() { Fade(1, 0, true); }

void UIFadeUp::Fade(float from, float to, bool deactivate) {
  engine::CanvasGroup& group = Group();
  group.SetAlpha(from);
  engine::Ref<UIFadeUp> self(this);
  // The qualified name is needed: inside the class, Fade means this method and hides the free
  // function.
  game::Fade(group, to, time).SetUnscaled(ignoreTimescale).OnComplete([self, deactivate] {
    UIFadeUp* fade = self.TryGet();
    if (!fade) return;
    if (engine::CanvasGroup* added = fade->temporary_.TryGet()) engine::Destroy(*added);
    fade->temporary_ = nullptr;
    // Comes last, after the temporary group has been dropped, and only for Close; the fade on
    // enabling leaves the object active.
    if (deactivate) fade->GetNode().SetActive(false);
  });
}

void UIShowUp::FirstFrame() {
  // Set to zero even when there is a delay, so the element stays invisible until its 0.3 second
  // growth starts.
  GetTransform().SetLocalScale(engine::Vec3(0));
  engine::tween::Scale(GetTransform(), 1.0f, kShowUpSeconds).SetDelay(delay);
}

void AutoDisableUI::Enabled() {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  Fade(*image, 1, kFlashSeconds);
  engine::Ref<engine::Node> node(GetNode());
  // The delay counts from enabling, not from the end of the flash: with delay = 1 the fade-out
  // starts at 1 s and the object goes inactive at 1.3 s.
  Fade(*image, 0, kFlashFadeSeconds).SetDelay(delay).OnComplete([node] {
    if (engine::Node* n = node.TryGet()) n->SetActive(false);
  });
}

void DisableAfterInit::FirstFrame() { engine::StartRoutine(*this, IE_Disable(delay)); }

engine::Routine DisableAfterInit::IE_Disable(float seconds) {
  co_await engine::WaitSeconds{seconds};
  GetNode().SetActive(false);
}

void LinkedActivation::Enabled() {
  // Without a linked object there is nothing to wait for, so no routine starts.
  if (linkedObject) engine::StartRoutine(*this, IE_Link(delay));
}

engine::Routine LinkedActivation::IE_Link(float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  if (engine::Node* linked = linkedObject.TryGet()) linked->SetActive(!reverse);
}

void LinkedActivation::Disabled() {
  // Takes effect at once, without the delay. With reverse false the object is hidden here; with
  // reverse true it is shown.
  if (engine::Node* linked = linkedObject.TryGet()) linked->SetActive(reverse);
}

void Jiggle::Enabled() {
  // Disabling can stop the pulse at any size, so each start begins again from 1.
  GetTransform().SetLocalScale(engine::Vec3(1));
  Shrink();
}

// Shrink and Expand start each other on completion. With deltaSize 0.1 the scale runs 1, 0.9, 1.1,
// 0.9 and so on, each leg taking `time` seconds.
void Jiggle::Shrink() {
  engine::Ref<Jiggle> self(this);
  shrink = engine::tween::Scale(GetTransform(), 1 - deltaSize, time).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (Jiggle* j = self.TryGet()) j->Expand();
  });
}

void Jiggle::Expand() {
  engine::Ref<Jiggle> self(this);
  expand = engine::tween::Scale(GetTransform(), 1 + deltaSize, time).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (Jiggle* j = self.TryGet()) j->Shrink();
  });
}

void Jiggle::Disabled() {
  // Either leg may be the running one, so both are killed; a leg left to complete would start the
  // next.
  shrink.Kill();
  expand.Kill();
}

void LeftRight::Enabled() {
  // Both ends are needed; with one missing the element stays where it is.
  if (!left || !right) return;
  GetTransform().SetPosition(left->Position());
  ToRight();
}

void LeftRight::ToRight() {
  engine::Ref<LeftRight> self(this);
  rightTween =
      engine::tween::Move(GetTransform(), right->Position(), time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (LeftRight* m = self.TryGet()) m->ToLeft();
      });
}

void LeftRight::ToLeft() {
  engine::Ref<LeftRight> self(this);
  leftTween =
      engine::tween::Move(GetTransform(), left->Position(), time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (LeftRight* m = self.TryGet()) m->ToRight();
      });
}

void LeftRight::Disabled() {
  leftTween.Kill();
  rightTween.Kill();
}

// A random starting point keeps elements with the same interval from wiggling in step.
void UIShake::FirstFrame() { timer = engine::Random::Shared().Range(0.0f, interval); }

void UIShake::Frame() {
  timer += GetWorld().GetTime().deltaTime;
  if (timer <= interval) return;
  timer = 0;
  Wiggle();
}

// Eight turns of a tenth of a second, alternating from +intensity, the last back to 0.
void UIShake::Wiggle() {
  engine::Transform& t = GetTransform();
  engine::Vec3 euler = t.LocalEulerAngles();
  for (int i = 0; i < kWiggles; ++i) {
    float z = i == kWiggles - 1 ? 0 : (i % 2 == 0 ? intensity : -intensity);
    // All eight turns are created now and queued by their delays: turn 0 starts at once, turn 7 at
    // 0.7 s, and the wiggle ends at 0.8 s. An interval shorter than that overlaps the next wiggle.
    engine::tween::LocalRotate(t, {euler.x, euler.y, z}, kWiggleStep).SetDelay(kWiggleStep * static_cast<float>(i));
  }
  engine::Transform* parent = t.Parent();
  if (!scaleParent || !parent) return;
  engine::tween::Scale(*parent, kSwell, kSwellSeconds);
  // Waits for the swell to end, then returns the parent to 1, which is taken as its resting scale.
  engine::tween::Scale(*parent, 1.0f, kSwellSeconds).SetDelay(kSwellSeconds);
}

void ButtonEffect::FirstFrame() {
  if (showEffectOnStart) Squash(kStartSquash);
  // Added on the first frame rather than on enabling, so switching the object off and on does not
  // add a second listener.
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Bind<&ButtonEffect::OnClick>(this));
}

void ButtonEffect::OnClick() { Squash(kClickSquash); }

void ButtonEffect::Squash(float scale) {
  engine::tween::Scale(GetTransform(), scale, kSquashSeconds).SetEase(engine::Ease::OutQuint);
  // The rebound starts as the squash ends, at 0.05 s, and is over at 0.15 s. It ends at scale 1
  // whatever the size was before.
  engine::tween::Scale(GetTransform(), 1.0f, kReboundSeconds).SetDelay(kSquashSeconds);
}

void ButtonClickSound::FirstFrame() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener(engine::Bind<&ButtonClickSound::OnClick>(this));
}

void ButtonClickSound::OnClick() {
  // With no audio manager the click is silent.
  if (AudioManager* audio = AudioManager::Find()) audio->PlayAtPlayer(audio->mouseClickSound);
}

}  // namespace game
