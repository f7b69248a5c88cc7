/*
 * Computes eased progress from one in-curve per family. EaseValue splits the enum number into a
 * family and a form, then mirrors the in-curve for the out and in-out forms, so the enumerators
 * must stay in groups of three: in, out, in-out.
 */
#include "engine/async/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // Four parabolas joined end to end; each later branch first shifts t to its own lowest point. At
  // t = 1 the last gives 7.5625 * 0.04545² + 0.984375 = 1.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// In-curves; the out and in-out forms follow from them.
float In(Ease family, float t) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      // The power alone would give about 0.001 at 0, so the start is returned exactly.
      return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
      return t == 0 || t == 1 ? t : -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    default:
      return t;
  }
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (ease == Ease::Default) ease = Ease::OutQuad;
  int value = static_cast<int>(ease);
  if (value < static_cast<int>(Ease::InSine)) return t;
  // OutCubic is 9: (9 - 2) % 3 = 1, and 9 - 1 = 8 is InCubic.
  int form = (value - static_cast<int>(Ease::InSine)) % 3;  // 0 in, 1 out, 2 in-out
  auto family = static_cast<Ease>(value - form);
  switch (form) {
    case 0:
      return In(family, t);
    case 1:
      return 1 - In(family, 1 - t);
    default:
      // InOutQuad at 0.75 gives 1 - 0.5² / 2 = 0.875.
      return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
}

}  // namespace engine
