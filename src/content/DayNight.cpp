/*
 * Sets up the node that carries the shop's clock: a cycle component takes the lights and the
 * colours of four phases, and a manager on the same node refers to that cycle. The lighting
 * handles and the light presets flow into the cycle, the manager is entered in the scene
 * references, and the music source gets its day and night tracks. The audio manager and its music
 * source must already be set in those references.
 */
#include "content/Catalogue.h"
#include "content/Music.h"
#include "content/OperationsParts.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/day/DaynightManager.h"
#include "game/sound/AudioManager.h"
#include "game/sound/BackgroundMusicSelector.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
constexpr float kMusicVolume = 0.45f;

// Four of the five targets share a type, so a swapped pair at a call would still compile and tint
// the wrong part of the scene.
void SetPhase(const shop::LightPreset& p, engine::Color& sky, engine::Color& equator, engine::Color& ground,
              engine::Color& light, float& intensity) {
  sky = p.sky;
  equator = p.equator;
  ground = p.ground;
  light = p.light;
  intensity = p.intensity;
}

game::DayNightCycleVipPro& Cycle(engine::Node& node, const shop::LightingHandles& l) {
  return node.AddComponent<game::DayNightCycleVipPro>([&](game::DayNightCycleVipPro& c) {
    // The store data must hold this entry, since the result of Find is used with no fallback.
    c.dayDuration = static_cast<float>(Store().store.Find("dayDuration")->AsNumber());
    c.directionalLight = l.directionalLight;
    c.sunLight = l.sun;
    c.moonLight = l.moon;
    c.streetlight = l.streetLights;
    c.maskLighting = l.lampMask;
    c.maskOffset = l.maskOffset;
    SetPhase(shop::kNight, c.nightSky, c.nightEquator, c.nightGround, c.nightLight, c.nightLightIntensity);
    SetPhase(shop::kSunrise, c.sunriseSky, c.sunriseEquator, c.sunriseGround, c.sunriseLight, c.sunriseLightIntensity);
    SetPhase(shop::kDay, c.daySky, c.dayEquator, c.dayGround, c.dayLight, c.dayLightIntensity);
    SetPhase(shop::kSunset, c.sunsetSky, c.sunsetEquator, c.sunsetGround, c.sunsetLight, c.sunsetLightIntensity);
  });
}

// The music plays from the sound hub's music source, which the music switch mutes; a track ends, so it no longer loops.
void Music(game::SceneReferences& refs) {
  engine::AudioSource& source = *refs.audioManager->bgMusicAS;
  source.SetLoop(false);
  source.GetNode().AddComponent<game::BackgroundMusicSelector>([](game::BackgroundMusicSelector& m) {
    m.volume = kMusicVolume;
    m.dayTracks = music::DayTracks();
    m.nightTracks = music::NightTracks();
  });
}
}  // namespace

game::DaynightManager& BuildDayNight(const shop::LightingHandles& light, game::SceneReferences& refs) {
  engine::Node& node = engine::Node::Create("day and night");
  game::DayNightCycleVipPro& cycle = Cycle(node, light);
  auto& clock =
      node.AddComponent<game::DaynightManager>([&](game::DaynightManager& m) { m.dayNightCycleVipPro = cycle; });
  refs.daynightManager = clock;
  Music(refs);
  return clock;
}

}  // namespace content
