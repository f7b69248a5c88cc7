/*
 * Draws random colours for the colour variable and lists the ten variable assets in the create
 * menu. A draw picks hue and brightness, converts them to red, green and blue, and hands the
 * result to the variable's setter.
 */
#include "orvane/scriptable/Variables.h"

#include <cmath>

#include "engine/core/Random.h"
#include "orvane/scriptable/AssetMenu.h"

namespace Orvane::Scriptable {
namespace {

constexpr float kRandomSaturation = 1.0f;
constexpr float kRandomMinBrightness = 0.5f;

// Hue, saturation and brightness, each 0..1, to an opaque colour.
engine::Color FromHsv(float hue, float saturation, float value) {
  // The outer remainder wraps hue 1 back to sector 0, so both ends of the range give the same red.
  float sector = std::fmod(hue * 6.0f, 6.0f);
  float chroma = value * saturation;
  // The middle channel rises and falls between 0 and `chroma` across neighbouring sectors. Hue
  // 0.25, saturation 1 and value 0.5 give sector 1.5, `chroma` 0.5 and `second` 0.25, hence (0.25,
  // 0.5, 0).
  float second = chroma * (1.0f - std::fabs(std::fmod(sector, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(sector)) {
    case 0:
      r = chroma, g = second;
      break;
    case 1:
      r = second, g = chroma;
      break;
    case 2:
      g = chroma, b = second;
      break;
    case 3:
      g = second, b = chroma;
      break;
    case 4:
      r = second, b = chroma;
      break;
    default:
      r = chroma, b = second;
      break;
  }
  // Lifts all channels equally so that the largest equals `value`; at full saturation this is 0.
  float m = value - chroma;
  return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

void ColorVariable::SetRandom() {
  engine::Random& random = engine::Random::Shared();
  float hue = random.Range(0.0f, 1.0f);
  float brightness = random.Range(kRandomMinBrightness, 1.0f);
  SetValue(FromHsv(hue, kRandomSaturation, brightness));
}

void RegisterVariables() {
  AssetMenu::Add<BoolVariable>("Orvane/Scriptable/Variables/bool", "variable_bool.asset");
  AssetMenu::Add<IntVariable>("Orvane/Scriptable/Variables/int", "variable_int.asset");
  AssetMenu::Add<FloatVariable>("Orvane/Scriptable/Variables/float", "variable_float.asset");
  AssetMenu::Add<StringVariable>("Orvane/Scriptable/Variables/string", "variable_string.asset");
  AssetMenu::Add<Vector2IntVariable>("Orvane/Scriptable/Variables/vector2int", "variable_vector2int.asset");
  AssetMenu::Add<ColorVariable>("Orvane/Scriptable/Variables/color", "variable_color.asset");
  AssetMenu::Add<Vector2Variable>("Orvane/Scriptable/Variables/vector2", "variable_vector2.asset");
  AssetMenu::Add<Vector3Variable>("Orvane/Scriptable/Variables/vector3", "variable_vector3.asset");
  AssetMenu::Add<SceneNodeVariable>("Orvane/Scriptable/Variables/scenenode", "variable_scenenode.asset");
  AssetMenu::Add<TransformVariable>("Orvane/Scriptable/Variables/transform", "variable_transform.asset");
}

}  // namespace Orvane::Scriptable
