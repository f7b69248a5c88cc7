#pragma once
// Fades of the interface: a canvas group's alpha and a graphic's colour alpha, and a
// graphic's tint, as tweens.

#include "engine/async/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {

engine::Tween Fade(engine::CanvasGroup& group, float alpha, float seconds);
engine::Tween Fade(engine::Graphic& graphic, float alpha, float seconds);
engine::Tween TintTo(engine::Graphic& graphic, engine::Color color, float seconds);

}  // namespace game
