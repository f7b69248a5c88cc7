/*
 * Builds tweens from a getter, a setter, an end value and a duration; the lambdas hold a Ref to
 * the target, not a plain reference.
 */
#include "game/hud/Fade.h"

namespace game {

engine::Tween Fade(engine::CanvasGroup& group, float alpha, float seconds) {
  engine::Ref<engine::CanvasGroup> ref(group);
  return engine::tween::To(
      &group, [ref] { return ref->Alpha(); }, [ref](float a) { ref->SetAlpha(a); }, alpha, seconds);
}

engine::Tween Fade(engine::Graphic& graphic, float alpha, float seconds) {
  engine::Ref<engine::Graphic> ref(graphic);
  // The setter rereads the colour and replaces its alpha alone, so a red, green or blue changed
  // meanwhile is kept.
  return engine::tween::To(
      &graphic, [ref] { return ref->GetColor().a; }, [ref](float a) { ref->SetColor(ref->GetColor().WithAlpha(a)); },
      alpha, seconds);
}

engine::Tween TintTo(engine::Graphic& graphic, engine::Color color, float seconds) {
  engine::Ref<engine::Graphic> ref(graphic);
  return engine::tween::ToColor(
      &graphic, [ref] { return ref->GetColor(); }, [ref](engine::Color c) { ref->SetColor(c); }, color, seconds);
}

}  // namespace game
