/*
 * Lights the dialog's stars one by one: the row walks its stars in a routine, and each star runs
 * its own colour, scale, tilt and drop tweens. Stars remember their resting position on the first
 * frame, so a pop always returns there.
 */
#include "game/hud/StarBox.h"

#include "game/hud/Fade.h"
#include "game/hud/RateBox.h"

namespace game {

void StarRate::FirstFrame() {
  if (!image) image = GetNode().GetComponentInChildren<engine::Graphic>(true);
  basePos = GetTransform().LocalPosition();
}

void StarRate::SetState(engine::Color color, bool isOn) {
  engine::Graphic* picture = image.TryGet();
  if (!picture) return;
  engine::Color now = picture->GetColor();
  engine::Vec4 apart = engine::Vec4(now.r, now.g, now.b, now.a) - engine::Vec4(color.r, color.g, color.b, color.a);
  // Squared distance over all four channels, so no root is taken. A lit star pops again even when
  // its colour is unchanged.
  float distance = glm::dot(apart, apart);
  if (distance < 1e-10f && !isOn) return;
  // A pop cut short leaves the star squashed, tilted or lowered; the new sequences bring it back
  // to scale 1, angle 0 and basePos.
  for (engine::Tween* tween : {&scaleTween, &rotateTween, &moveTween, &colorTween}) tween->Kill();
  engine::Transform& t = GetTransform();
  colorTween = TintTo(*picture, color, kColorSeconds);
  scaleTween = engine::tween::Sequence(this)
                   .Append(engine::tween::Scale(t, kSquashScale, kSquashSeconds))
                   .Append(engine::tween::Scale(t, 1, kBackSeconds));
  rotateTween = engine::tween::Sequence(this)
                    .Append(engine::tween::LocalRotate(t, {0, 0, kTiltDegrees}, kTiltSeconds))
                    .Append(engine::tween::LocalRotate(t, {0, 0, 0}, kBackSeconds));
  moveTween = engine::tween::Sequence(this)
                  .Append(engine::tween::LocalMove(t, basePos + engine::Vec3(0, -kDropDistance, 0), kDropSeconds))
                  .Append(engine::tween::LocalMove(t, basePos, kBackSeconds));
}

void StarBox::SetStar(int star) {
  engine::StartRoutine(*this, IE_Light(star));
  if (auto* box = GetComponentInParent<RateBox>()) box->SetStar(star);
}

engine::Routine StarBox::IE_Light(int star) {
  for (size_t i = 0; i < stars.size(); ++i) {
    // With star = 3 and five stars, indices 0 to 2 turn on, then 3 and 4 turn off.
    if (StarRate* s = stars[i].TryGet()) s->SetState(static_cast<int>(i) < star ? on : off, static_cast<int>(i) < star);
    co_await engine::WaitSeconds{kStepSeconds};
  }
}

void StarBox::Reset() {
  // Stopped first, or a walk waiting between two stars would go on to light the later ones.
  engine::StopAllRoutines(*this);
  for (const auto& star : stars)
    if (StarRate* s = star.TryGet(); s && s->image) s->image->SetColor(off);
}

}  // namespace game
