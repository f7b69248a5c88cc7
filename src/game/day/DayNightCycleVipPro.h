#pragma once
// The time of day and the day number, turned into light: every frame the hour
// advances while the clock lets it, the day is counted at midnight, and the sun and
// moon, the ambient colours, the sky's four blends, the shop's light values and the
// angle of the directional light follow the band the hour is in.

#include "engine/core/Event.h"
#include "engine/render/Light.h"
#include "game/store/Singleton.h"

namespace game {

// One phase of the day's light: ambient sky, equator and ground, and the sun's colour and strength.
struct PhaseLight {
  engine::Color sky, equator, ground, light;
  float intensity = 0;
};

// What one hour of the day looks like, before it is applied to the scene.
struct HourLight {
  PhaseLight light;
  bool streetLights = true, sun = false, moon = true;
  float brightness = 1;   // the base of "_Bright"
  float windows = 1;      // "_WinLight" and "_DNC"
  int growingBlend = -1;  // the sky blend that grows in this band (0 to 3), or -1
  bool resetBlends = false;
  float angle = -300;  // of the directional light about its z axis
};

class DayNightCycleVipPro : public Singleton<DayNightCycleVipPro> {
 public:
  static constexpr engine::Color kUnset{0.5f, 0.5f, 0.5f, 1};
  // The sky material's four blends, in the order of the day.
  static constexpr const char* kSkyBlends[4] = {"_NtoSR", "_SRtoD", "_DtoSS", "_SStoN"};

  float blendSpeed = 1;
  float hour = 0;  // 0 to below 24
  int day = 1;
  // Seconds of scaled time for 24 hours.
  float dayDuration = 24;
  // Off holds the shop's brightness "_Bright" at 0.
  bool lightSwitch = true;
  engine::Ref<engine::Transform> directionalLight;
  engine::Ref<engine::Light> sunLight, moonLight;
  engine::Ref<engine::Node> streetlight;
  engine::Color nightSky = kUnset, nightEquator = kUnset, nightGround = kUnset, nightLight = kUnset;
  float nightLightIntensity = 0;
  engine::Color sunriseSky = kUnset, sunriseEquator = kUnset, sunriseGround = kUnset, sunriseLight = kUnset;
  float sunriseLightIntensity = 0;
  engine::Color daySky = kUnset, dayEquator = kUnset, dayGround = kUnset, dayLight = kUnset;
  float dayLightIntensity = 0;
  engine::Color sunsetSky = kUnset, sunsetEquator = kUnset, sunsetGround = kUnset, sunsetLight = kUnset;
  float sunsetLightIntensity = 0;
  // The lamps' light over the floor plan, passed to the shaders as "_FakeLightTex" and "_maskOffset".
  engine::Ref<engine::Texture> maskLighting;
  engine::Vec4 maskOffset{0};
  // The day number grew (at midnight, or when the report skips to the morning).
  engine::Event<> dayChange;

  bool updateTime() const { return updateTime_; }
  void SetUpdateTime(bool update) { updateTime_ = update; }
  // Puts the light into its start state at the given hour; the next frame sets it from the bands.
  void StartDay(float startHours);
  // The light of the band that `h` falls in (h is not changed here).
  HourLight Evaluate(float h) const;

 protected:
  void FirstFrame() override;
  void Frame() override;
  void Destroyed() override;

 private:
  PhaseLight Night() const { return {nightSky, nightEquator, nightGround, nightLight, nightLightIntensity}; }
  PhaseLight Sunrise() const {
    return {sunriseSky, sunriseEquator, sunriseGround, sunriseLight, sunriseLightIntensity};
  }
  PhaseLight Day() const { return {daySky, dayEquator, dayGround, dayLight, dayLightIntensity}; }
  PhaseLight Sunset() const { return {sunsetSky, sunsetEquator, sunsetGround, sunsetLight, sunsetLightIntensity}; }
  void Apply(const HourLight& h, float deltaTime);
  void SetAmbient(const PhaseLight& light) const;
  void SetSuns(const engine::Color& color, float intensity, bool sun, bool moon) const;

  bool updateTime_ = false;

  ENGINE_CLASS(DayNightCycleVipPro, Singleton<DayNightCycleVipPro>,
               (blendSpeed, hour, day, dayDuration, lightSwitch, directionalLight, sunLight, moonLight, streetlight,
                nightSky, nightEquator, nightGround, nightLight, nightLightIntensity, sunriseSky, sunriseEquator,
                sunriseGround, sunriseLight, sunriseLightIntensity, daySky, dayEquator, dayGround, dayLight,
                dayLightIntensity, sunsetSky, sunsetEquator, sunsetGround, sunsetLight, sunsetLightIntensity,
                maskLighting, maskOffset, StartDay),
               (), (updateTime_))
};

}  // namespace game
