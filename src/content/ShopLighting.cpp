/*
 * Builds the sun, the moon, the sky's colours and the lamp mask, and applies a LightState to them
 * and to the shaders' globals. BuildLighting gathers everything into LightingHandles and ends by
 * passing them to ApplyLight with the opening state; ApplyLight keeps nothing itself, so it can be
 * called again with the same handles and another state. The mask is painted once from the lamp
 * positions in ShopBuild, so lamps added later do not show in it.
 */
#include "content/ShopLighting.h"

#include <cmath>

#include "content/ShopBuild.h"
#include "content/ShopPalette.h"
#include "engine/render/Material.h"

namespace content::shop {
using namespace engine;
namespace {

// The day cycle's bands at 8:00: three quarters of the way from night to sunrise, the pivot at -55 x 0.75.
constexpr float kOpeningBlend = 0.75f;
constexpr float kOpeningAngle = -55.0f * kOpeningBlend;
constexpr float kPivotYaw = -60.0f;

// The lamp mask spans the building and the street, with a black rim so nothing beyond it is lit.
constexpr Vec2 kMaskLow{-21.0f, -43.5f}, kMaskSpan{36.0f, 87.0f};
// Makes the mask 144 by 348 pixels, each covering 25 cm.
constexpr float kMaskPixelsPerMetre = 4.0f;
constexpr float kRoomLight = 0.72f, kLampPool = 0.3f, kLampReach = 2.2f;
constexpr float kStreetPool = 0.9f, kStreetReach = 3.0f;
constexpr float kSpill = 0.45f, kSpillReach = 1.3f;  // the shop windows' light on the pavement

LightPreset Blend(const LightPreset& a, const LightPreset& b, float t) {
  return {Lerp(a.sky, b.sky, t), Lerp(a.equator, b.equator, t), Lerp(a.ground, b.ground, t), Lerp(a.light, b.light, t),
          mathf::Lerp(a.intensity, b.intensity, t)};
}

// A soft round pool, 1 at its centre. The squared distance is divided by reach, so reach is in
// square metres: 2.2 means the light falls to about 0.37 at 1.48 m.
float Pool(Vec2 at, Vec2 centre, float reach) { return std::exp(-glm::dot(at - centre, at - centre) / reach); }

float LampLight(const ShopBuild& b, Vec2 at) {
  if (RoomAt(at.x, at.y)) {
    float light = kRoomLight;
    for (Vec3 lamp : b.ceilingLamps) light += kLampPool * Pool(at, {lamp.x, lamp.z}, kLampReach);
    return light;
  }
  float light = 0;
  for (Vec3 lamp : b.streetLamps) light += kStreetPool * Pool(at, {lamp.x, lamp.z}, kStreetReach);
  // Strongest at the glass, 0.45 at x = 0, and down to about 0.17 at 1.3 m out.
  if (at.x >= 0 && at.y > kMainHall.minZ && at.y < 8.8f) light += kSpill * std::exp(-at.x / kSpillReach);
  return light;
}

Texture& PaintMask(const ShopBuild& b) {
  int width = static_cast<int>(kMaskSpan.x * kMaskPixelsPerMetre),
      height = static_cast<int>(kMaskSpan.y * kMaskPixelsPerMetre);
  return PaintTexture(
      "shop/lamp mask", width, height,
      [&](int x, int y) {
        // The texture clamps, so a sample outside it repeats the edge pixel, which therefore has
        // to be black.
        if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return Color::Black();
        // The half pixel samples each pixel at its middle: pixel (1, 1) stands for x = -20.625, z
        // = -43.125.
        Vec2 at = kMaskLow + (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / kMaskPixelsPerMetre;
        float light = mathf::Clamp01(LampLight(b, at));
        return Color(light, light, light);
      },
      TextureFilter::Linear, TextureWrap::Clamp);
}

void SkyColours(Material& sky) {
  sky.SetColor("_DayTop", Color::Hex(0x4F95DE));
  sky.SetColor("_DayHorizon", Color::Hex(0xD4E8F4));
  sky.SetColor("_SunriseTop", Color::Hex(0x7D9BD0));
  sky.SetColor("_SunriseHorizon", Color::Hex(0xF7C29A));
  sky.SetColor("_SunsetTop", Color::Hex(0x4B4E8E));
  sky.SetColor("_SunsetHorizon", Color::Hex(0xF5875A));
  sky.SetColor("_NightTop", Color::Hex(0x0A1330));
  sky.SetColor("_NightHorizon", Color::Hex(0x26365E));
  sky.SetColor("_GroundColor", Color::Hex(0x7A766E));
}

Light& AddLight(Transform& pivot, const char* name, float yaw) {
  Node& node = Node::Create(name, &pivot);
  node.GetTransform().SetLocalEulerAngles({0, yaw, 0});
  return node.AddComponent<Light>();
}

}  // namespace

LightState OpeningLight() {
  LightState s;
  s.light = Blend(kNight, kSunrise, kOpeningBlend);
  // Replaces the blended intensity with a ramp from zero: three quarters of the sunrise's,
  // whatever the night's is.
  s.light.intensity = kSunrise.intensity * kOpeningBlend;
  s.angle = kOpeningAngle;
  s.skyBlend = {1, 0, 0, 0};
  return s;
}

// Each handle is tried before use, so an object that is gone is skipped and the rest still
// applies.
void ApplyLight(const LightingHandles& h, const LightState& s) {
  LightingSettings& l = render::Lighting();
  l.ambientSky = s.light.sky;
  l.ambientEquator = s.light.equator;
  l.ambientGround = s.light.ground;
  if (Material* sky = h.sky.TryGet()) {
    const char* names[] = {"_NtoSR", "_SRtoD", "_DtoSS", "_SStoN"};
    for (size_t i = 0; i < s.skyBlend.size(); ++i) sky->SetFloat(names[i], s.skyBlend[i]);
  }
  for (Light* light : {h.sun.TryGet(), h.moon.TryGet()}) {
    if (!light) continue;
    light->SetColor(s.light.light);
    light->SetIntensity(s.light.intensity);
  }
  // Both lights get the same colour and intensity above, but just one of them is enabled at a
  // time.
  if (Light* sun = h.sun.TryGet()) sun->SetEnabled(s.sunUp);
  if (Light* moon = h.moon.TryGet()) moon->SetEnabled(!s.sunUp);
  if (Node* lights = h.streetLights.TryGet()) lights->SetActive(s.streetLightsOn);
  // Sun and moon hang from the pivot at yaws 90 and -90, facing opposite ways, so one roll tips
  // one down as it tips the other up.
  if (Transform* pivot = h.directionalLight.TryGet()) pivot->SetEulerAngles({0, kPivotYaw, s.angle});
  Material::SetGlobalFloat("_WinLight", s.windows);
  Material::SetGlobalFloat("_DNC", s.windows);
  Material::SetGlobalFloat("_Bright", s.bright);
  Material::SetGlobalTexture("_FakeLightTex", h.lampMask.TryGet());
  Material::SetGlobalVector("_maskOffset", h.maskOffset);
}

LightingHandles BuildLighting(const ShopBuild& b, Node& streetLights) {
  LightingHandles h;
  Node& pivot = Node::Create("sun pivot");
  h.directionalLight = &pivot.GetTransform();
  h.sun = &AddLight(pivot.GetTransform(), "sun", 90);
  h.moon = &AddLight(pivot.GetTransform(), "moon", -90);
  h.streetLights = &streetLights;
  h.sky = b.materials.sky;
  SkyColours(*b.materials.sky);
  render::Lighting().sky = b.materials.sky;
  h.lampMask = &PaintMask(b);
  // Scale in the first two, offset in the last two, taking world x and z to 0..1 across the mask:
  // x = -21 gives 0 and x = 15 gives 1.
  h.maskOffset = {1.0f / kMaskSpan.x, 1.0f / kMaskSpan.y, -kMaskLow.x / kMaskSpan.x, -kMaskLow.y / kMaskSpan.y};
  // Comes last, as it hands the mask and its offset to the shaders.
  ApplyLight(h, OpeningLight());
  return h;
}

}  // namespace content::shop
