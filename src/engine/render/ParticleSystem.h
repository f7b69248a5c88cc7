#pragma once
// Simple particles in world space: emitted at a rate and in bursts from the
// node, along its forward axis within a cone, falling with gravity, growing and
// fading over their life, drawn as camera-facing quads.

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0, lifetime = 1;
  };

  // Particles per second while playing.
  float EmissionRate() const { return emissionRate_; }
  void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  // Emitted at once when the system starts playing.
  int Burst() const { return burst_; }
  void SetBurst(int count) { burst_ = count; }
  float Lifetime() const { return lifetime_; }
  void SetLifetime(float seconds) { lifetime_ = seconds; }
  float Speed() const { return speed_; }
  void SetSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
  // Half-angle of the cone of directions, in degrees.
  float Spread() const { return spread_; }
  void SetSpread(float degrees) { spread_ = degrees; }
  Vec3 Gravity() const { return gravity_; }
  void SetGravity(Vec3 acceleration) { gravity_ = acceleration; }
  void SetSizeOverLife(float start, float end) { startSize_ = start, endSize_ = end; }
  void SetColorOverLife(const Color& start, const Color& end) { startColor_ = start, endColor_ = end; }
  float StartSize() const { return startSize_; }
  float EndSize() const { return endSize_; }
  Color StartColor() const { return startColor_; }
  Color EndColor() const { return endColor_; }
  Texture* GetTexture() const { return texture_.TryGet(); }
  void SetTexture(Texture* texture) { texture_ = texture; }
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  int MaxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count) { maxParticles_ = count; }
  // Plays from enabling when set.
  bool PlayOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  // Starts emitting, with the burst.
  void Play();
  // Stops emitting; living particles finish their lives.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Emit(int count);
  void Clear() { particles_.clear(); }
  // Advances the particles by `seconds` (the frame does it with the scaled frame time).
  void Simulate(float seconds);
  const std::vector<Particle>& Particles() const { return particles_; }

  ENGINE_RENDER_REGISTERED
  void Frame() override;
  float NextRandom();
  float emissionRate_ = 10.0f;
  int burst_ = 0;
  float lifetime_ = 1.0f;
  float speed_ = 1.0f;
  float spread_ = 25.0f;
  Vec3 gravity_{0, -2.0f, 0};
  float startSize_ = 0.1f, endSize_ = 0.02f;
  Color startColor_ = Color::White(), endColor_ = Color::White().WithAlpha(0);
  Ref<Texture> texture_;
  BlendMode blend_ = BlendMode::Transparent;
  int maxParticles_ = 200;
  bool playOnEnable_ = true;
  bool playing_ = false;
  float toEmit_ = 0;
  // Particles are for the eye only: their own generator leaves the game's random sequence alone.
  uint32_t seed_ = 0x9E3779B9u;
  std::vector<Particle> particles_;
  ENGINE_CLASS(ParticleSystem, Component, (), (),
               (emissionRate_, burst_, lifetime_, speed_, spread_, gravity_, startSize_, endSize_, startColor_,
                endColor_, texture_, blend_, maxParticles_, playOnEnable_))
};

}  // namespace engine
