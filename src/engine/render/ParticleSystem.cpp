/*
 * Frame passes the scaled frame time to Simulate, which moves and ages the particles, drops the
 * dead and then emits new ones. Emitting last lets new particles use the room just freed under
 * maxParticles_.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  toEmit_ = 0;
  Emit(burst_);
}

float ParticleSystem::NextRandom() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Transform& t = GetTransform();
  Vec3 origin = t.Position();
  Quat rotation = t.Rotation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    // A direction inside the cone: tilt from forward by up to `spread`, then turn about forward.
    float tilt = spread_ * std::sqrt(NextRandom());
    float turn = 360.0f * NextRandom();
    Vec3 direction = rotation * (AngleAxis(turn, axis::forward) * (AngleAxis(tilt, axis::right) * axis::forward));
    particles_.push_back({origin, direction * speed_, 0.0f, lifetime_ * (0.75f + 0.5f * NextRandom())});
  }
}

void ParticleSystem::Simulate(float seconds) {
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity_ * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  toEmit_ += emissionRate_ * seconds;
  int whole = static_cast<int>(toEmit_);
  // The fraction carries over: 10 per second at 60 frames adds about 0.17 a frame, so one particle
  // leaves roughly every sixth frame.
  toEmit_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::Enabled() {
  RegisterEnabled(*this, &RenderWorld::particles);
  if (playOnEnable_) Play();
}

void ParticleSystem::Frame() { Simulate(time().deltaTime); }

void ParticleSystem::Disabled() {
  UnregisterDisabled(*this, &RenderWorld::particles);
  playing_ = false;
  particles_.clear();
}

}  // namespace engine
