/*
 * Turns the hour into the scene's lighting. Each frame advances the hour if allowed, has Evaluate
 * work out the look of that hour without touching the scene, wraps at midnight, and lets Apply
 * write the result to the lights, the ambient colours, the sky and the global shader values. The
 * sky's blends are the exception: they build up in the material from frame to frame instead of
 * following from the hour, so they depend on being reset.
 */
#include "game/day/DayNightCycleVipPro.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {
using engine::mathf::Clamp01;

constexpr float kHoursPerDay = 24;
constexpr float kFirstHour = 8;
// The light's yaw, and the turn it starts each day with.
constexpr float kLightYaw = -60;
constexpr engine::Vec3 kStartAngles{0, -10, -20};
constexpr float kStartBrightness = 0.3f;
// Without shadows the shop's lamps are toned down, since nothing darkens the floor under the shelves.
constexpr float kUnshadowedBrightness = 0.7f;
// These index kSkyBlends, so both must keep the same order.
enum Blend { kNightToSunrise, kSunriseToDay, kDayToSunset, kSunsetToNight };

// A factor outside 0 to 1 would overshoot the end values, which is why callers limit it first.
float Mix(float a, float b, float f) { return a + (b - a) * f; }
engine::Color Mix(const engine::Color& a, const engine::Color& b, float f) { return a + (b - a) * f; }
PhaseLight Mix(const PhaseLight& a, const PhaseLight& b, float f) {
  return {Mix(a.sky, b.sky, f), Mix(a.equator, b.equator, f), Mix(a.ground, b.ground, f), Mix(a.light, b.light, f),
          Mix(a.intensity, b.intensity, f)};
}
PhaseLight WithIntensity(PhaseLight light, float intensity) {
  light.intensity = intensity;
  return light;
}

bool ShadowsEnabled() {
  // With no renderer, shadows count as off.
  engine::Renderer* renderer = engine::render::Find();
  return renderer && renderer->Quality().shadowMap;
}

}  // namespace

// The first matching band applies; each blend factor is kept within 0 and 1.
HourLight DayNightCycleVipPro::Evaluate(float h) const {
  // Here blendSpeed is a length in hours: at 2, the blend that begins at 18 is half done at 19 and
  // complete at 20. Apply uses the same value as a rate, so there a larger one makes the sky blend
  // faster.
  const float b = blendSpeed;
  // The defaults describe night, with street lights and moon on and the sun off; bands that don't
  // call daylight keep them.
  HourLight out{.light = Night()};
  auto daylight = [&out](bool street) {
    out.streetLights = street;
    out.sun = true;
    out.moon = false;
  };
  if (h >= kHoursPerDay) {
    out.resetBlends = true;
  } else if (h >= 18) {
    float t = Clamp01((h - 18) / b);
    // Sun and moon swap at 18. The band before fades the intensity to 0 and this one raises it
    // from 0, so the swap does not show as a jump.
    out.light = WithIntensity(Mix(Sunset(), Night(), t), nightLightIntensity * t);
    out.brightness = Mix(0.5f, 1, t);
    out.windows = t;
    out.growingBlend = kSunsetToNight;
    // Each band starts at the angle where the one before it ends. Here 18 gives -200, 21 gives
    // -232.5, and the end of the day approaches -265, where the band from 0 begins.
    out.angle = -200 - 65 * std::min((h - 18) / 6, 1.0f);
  } else if (h >= 17.5f) {
    // The half hour is stretched to 0 to 1: at 17.75, u is 0.5, the intensity is half the sunset's
    // and the angle is -187.5.
    float u = std::min((h - 17.5f) * 2, 1.0f);
    daylight(true);
    out.light = WithIntensity(Sunset(), Mix(sunsetLightIntensity, 0, u));
    out.brightness = 0.5f;
    out.windows = 0;
    out.angle = -175 - 25 * u;
  } else if (h >= 16) {
    float v = std::min((h - 16) / 1.5f, 1.0f);
    daylight(true);
    out.light = Mix(Day(), Sunset(), v);
    out.brightness = Mix(0.3f, 0.5f, v);
    out.windows = 0;
    out.growingBlend = kDayToSunset;
    out.angle = -140 - 35 * v;
  } else if (h >= 9) {
    float t = Clamp01((h - 9) / b);
    daylight(false);
    out.light = Mix(Sunrise(), Day(), t);
    out.brightness = 0.3f;
    out.windows = 0;
    out.growingBlend = kSunriseToDay;
    out.angle = -55 - 85 * std::min((h - 9) / 7, 1.0f);
  } else if (h >= 5) {
    // Two paces run side by side: e takes the band's whole four hours and drives colour, intensity
    // and angle, while t takes blendSpeed hours and drives brightness and windows. At 7 with a
    // blendSpeed of 1, e is 0.5 and the angle -27.5, but the windows are already at 0.
    float e = std::min((h - 5) / 4, 1.0f);
    float t = Clamp01((h - 5) / b);
    daylight(false);
    out.light = WithIntensity(Mix(Night(), Sunrise(), e), sunriseLightIntensity * e);
    out.brightness = Mix(1, 0.3f, t);
    out.windows = 1 - t;
    out.growingBlend = kNightToSunrise;
    out.angle = -55 * e;
  } else if (h >= 4) {
    // The moonlight fades out by 5, where the sun takes over from an intensity of 0.
    out.light.intensity = Mix(nightLightIntensity, 0, std::min(h - 4, 1.0f));
    // Ends at -360, the same turn as the 0 at which the next band starts.
    out.angle = -350 - 10 * std::min(h - 4, 1.0f);
  } else if (h >= 0) {
    out.angle = -265 - 85 * std::min(h / 4, 1.0f);
  }
  return out;
}

void DayNightCycleVipPro::StartDay(float startHours) {
  hour = startHours;
  if (engine::Node* street = streetlight.TryGet()) street->SetActive(false);
  SetSuns(nightLight, nightLightIntensity, true, false);
  if (engine::Material* sky = engine::render::Lighting().sky.TryGet())
    for (const char* blend : kSkyBlends) sky->SetFloat(blend, 0);
  SetAmbient(Night());
  engine::Material::SetGlobalFloat("_WinLight", 0);
  engine::Material::SetGlobalFloat("_DNC", 0);
  engine::Material::SetGlobalFloat("_Bright", kStartBrightness);
  if (engine::Transform* light = directionalLight.TryGet()) light->SetEulerAngles(kStartAngles);
}

void DayNightCycleVipPro::FirstFrame() { StartDay(kFirstHour); }

void DayNightCycleVipPro::Frame() {
  float dt = GetWorld().GetTime().deltaTime;
  // With a dayDuration of 24, one second moves the clock by one hour.
  if (updateTime_) hour += dt * kHoursPerDay / dayDuration;
  // Must come before the wrap below: only an hour of 24 or more sets resetBlends, so wrapping
  // first would leave the sky's blends standing.
  HourLight light = Evaluate(hour);
  if (hour >= kHoursPerDay) {
    hour = 0;
    // Counted before the event, so listeners already see the new day.
    ++day;
    dayChange.Invoke();
  }
  Apply(light, dt);
}

void DayNightCycleVipPro::Apply(const HourLight& h, float deltaTime) {
  if (engine::Node* street = streetlight.TryGet()) street->SetActive(h.streetLights);
  SetSuns(h.light.light, h.light.intensity, h.sun, h.moon);
  engine::LightingSettings& lighting = engine::render::Lighting();
  if (!lightSwitch) {
    engine::Material::SetGlobalFloat("_Bright", 0);
  } else {
    bool shadows = ShadowsEnabled();
    // In full daylight the base of 0.3 becomes 0.21 without shadows.
    engine::Material::SetGlobalFloat("_Bright", shadows ? h.brightness : kUnshadowedBrightness * h.brightness);
    lighting.reflectionIntensity = shadows ? 1.0f : 0.0f;
  }
  if (engine::Material* sky = lighting.sky.TryGet()) {
    for (int i = 0; i < 4; ++i) {
      // Read back from the material and written again, so three blends keep their value while one
      // grows by blendSpeed per second. A growingBlend of -1 matches no index, and nothing grows.
      float value = h.resetBlends ? 0 : sky->GetFloat(kSkyBlends[i]);
      if (i == h.growingBlend) value += blendSpeed * deltaTime;
      sky->SetFloat(kSkyBlends[i], value);
    }
  }
  SetAmbient(h.light);
  engine::Material::SetGlobalFloat("_WinLight", h.windows);
  engine::Material::SetGlobalFloat("_DNC", h.windows);
  engine::Material::SetGlobalVector("_maskOffset", maskOffset);
  engine::Material::SetGlobalTexture("_FakeLightTex", maskLighting.TryGet());
  if (engine::Transform* light = directionalLight.TryGet()) light->SetEulerAngles({0, kLightYaw, h.angle});
}

void DayNightCycleVipPro::SetAmbient(const PhaseLight& light) const {
  engine::LightingSettings& lighting = engine::render::Lighting();
  lighting.ambientSky = light.sky;
  lighting.ambientEquator = light.equator;
  lighting.ambientGround = light.ground;
}

void DayNightCycleVipPro::SetSuns(const engine::Color& color, float intensity, bool sun, bool moon) const {
  // Both lights get the same colour and intensity; only the enabled flag decides which of them
  // shines.
  for (auto [ref, enabled] : {std::pair{sunLight, sun}, std::pair{moonLight, moon}}) {
    engine::Light* light = ref.TryGet();
    if (!light) continue;
    light->SetColor(color);
    light->SetIntensity(intensity);
    light->SetEnabled(enabled);
  }
}

// The sky is left at the start of the day, as the material is shared with the next scene.
void DayNightCycleVipPro::Destroyed() {
  // This override replaces the base version, so the singleton's own clean-up has to be called from
  // here.
  Singleton<DayNightCycleVipPro>::Destroyed();
  if (engine::Material* sky = engine::render::Lighting().sky.TryGet())
    for (int i = 0; i < 4; ++i) sky->SetFloat(kSkyBlends[i], i == kNightToSunrise ? 1.0f : 0.0f);
}

}  // namespace game
