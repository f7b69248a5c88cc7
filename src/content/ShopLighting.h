#pragma once
// The shop's light: the sun and moon on the pivot that the day cycle turns, the
// sky, the ambient colours of the four times of day, and the lamp mask that lays
// the shop's lamps (and the street's) over the floor plan.
//
// The emissive materials follow the shaders' globals and need no handle of their own:
// "shop/lit windows", "shop/shop windows" and "shop/street lamps" glow by _WinLight
// (0 by day, 1 at night), "shop/lamps" (the pendants) by _Bright, and "shop/sign
// lights" (the station's) always.

#include <array>

#include "engine/render/Light.h"
#include "engine/scene/Node.h"

namespace content::shop {

// The light of one time of day, as the day cycle's colour fields hold it: the ambient
// of sky, equator and ground and the colour and intensity of the sun (or moon).
struct LightPreset {
  engine::Color sky, equator, ground, light;
  float intensity = 1;
};
// Values as sRGB hexadecimals: sky, equator, ground, light.
constexpr LightPreset Preset(uint32_t sky, uint32_t equator, uint32_t ground, uint32_t light, float intensity) {
  using engine::Color;
  return {Color::Hex(sky), Color::Hex(equator), Color::Hex(ground), Color::Hex(light), intensity};
}
inline constexpr LightPreset kNight = Preset(0x2C3A5E, 0x3A3D5C, 0x2A2730, 0x9FB4E0, 0.3f);
inline constexpr LightPreset kSunrise = Preset(0xC4D2E8, 0xF2DEC8, 0xC4B09A, 0xFFD8B0, 1.0f);
inline constexpr LightPreset kDay = Preset(0xBCD0EA, 0xCEC8BA, 0xB4A692, 0xFFF3E0, 0.85f);
inline constexpr LightPreset kSunset = Preset(0x9286B0, 0xE0967A, 0x6E5650, 0xFF9A62, 0.85f);

// What the day cycle sets to light the scene at one moment.
struct LightState {
  LightPreset light;
  float angle = 0;                  // the pivot's roll: the pivot turns to (0, -60, angle)
  std::array<float, 4> skyBlend{};  // _NtoSR, _SRtoD, _DtoSS, _SStoN
  float windows = 0;                // _WinLight: windows and street lamps glow at 1
  float bright = 0.3f;              // _Bright: the shop's lamps
  bool sunUp = true;                // the sun is enabled, else the moon
  bool streetLightsOn = false;
};

// The handles the day cycle drives.
struct LightingHandles {
  engine::Ref<engine::Transform> directionalLight;  // the pivot; the sun shines along its +x, the moon along -x
  engine::Ref<engine::Light> sun, moon;
  engine::Ref<engine::Node> streetLights;  // the glow round the street lamps, shown at night
  engine::Ref<engine::Material> sky;
  engine::Ref<engine::Texture> lampMask;  // "_FakeLightTex"
  engine::Vec4 maskOffset{0};             // "_maskOffset"
};

// The light at the opening hour, 8:00, as the day cycle's bands give it.
LightState OpeningLight();
// Sets every handle (and the scene's ambient and the shaders' globals) to a state.
void ApplyLight(const LightingHandles& handles, const LightState& state);

}  // namespace content::shop
