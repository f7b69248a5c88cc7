#pragma once
// The directional light (sun or moon) and the scene's lighting settings:
// hemisphere ambient from sky, equator and ground, optional fog and the sky material.

#include "engine/render/Material.h"
#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its node's forward axis.
class Light : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  Vec3 Direction() const;
  // The light the scene is lit by: the brightest enabled one; null when none.
  static Light* Sun();

  ENGINE_RENDER_REGISTERED
  Color color_ = Color::Hex(0xFFF4E0);
  float intensity_ = 1.0f;
  ENGINE_CLASS(Light, Component, (), (), (color_, intensity_))
};

struct LightingSettings {
  Color ambientSky = Color::Hex(0xB8C8DC);
  Color ambientEquator = Color::Hex(0x9A948A);
  Color ambientGround = Color::Hex(0x5E564C);
  bool fog = false;
  Color fogColor = Color::Hex(0xC8D4E0);
  float fogStart = 30.0f, fogEnd = 120.0f;
  // Drawn behind everything by cameras that clear to the sky; without one they clear to ambientSky.
  Ref<Material> sky;
  float reflectionIntensity = 1.0f;  // kept for the day cycle; nothing here reflects
};

namespace render {
// The current world's lighting settings.
LightingSettings& Lighting();
}  // namespace render

}  // namespace engine
