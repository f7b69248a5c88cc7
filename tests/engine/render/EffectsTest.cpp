/*
 * Steps a particle system by hand through burst, gravity, expiry and steady emission, then checks
 * how sprites, particles and material parameters come out in rendered frames. The first test reads
 * particle state directly and draws nothing. The other two go through the fixture's Eye and Frame,
 * using draw counts or read-back pixels.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

using EffectsTest = RenderFixture;

TEST_F(EffectsTest, ParticlesBurstFallAndDieAtTheEndOfTheirLives) {
  Node& node = Node::Create("sparks");
  node.GetTransform().SetEulerAngles({-90, 0, 0});  // emitting upwards
  ParticleSystem& ps = node.AddComponent<ParticleSystem>([](ParticleSystem& p) {
    p.SetBurst(20);
    // With no steady emission the count of 20 comes from the burst alone.
    p.SetEmissionRate(0);
    p.SetLifetime(1);
    p.SetSpeed(2);
    p.SetSpread(0);
    p.SetGravity({0, -10, 0});
  });
  ASSERT_EQ(ps.Particles().size(), 20u);
  ps.Simulate(0.1f);
  const ParticleSystem::Particle& p = ps.Particles().front();
  // One step gives (2 - 10 * 0.1) * 0.1 = 0.1, with gravity changing the speed before the move;
  // the exact parabola would give 0.15.
  EXPECT_NEAR(p.position.y, 0.1f, 1e-4f);  // 2 m/s up, less 10 m/s^2 over a tenth of a second
  EXPECT_NEAR(p.position.x, 0.0f, 1e-4f);
  ps.Simulate(1.5f);  // past every lifetime (at most 1.25 s)
  EXPECT_TRUE(ps.Particles().empty());
  ps.SetEmissionRate(100);
  ps.Simulate(0.05f);
  EXPECT_EQ(ps.Particles().size(), 5u);
  ps.Stop();
  // A rate still running would bring the count to 10.
  ps.Simulate(0.05f);
  EXPECT_EQ(ps.Particles().size(), 5u);
}

TEST_F(EffectsTest, SpritesAndParticlesAreDrawnInOneCallForEachTexture) {
  Eye();
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    Node& node = Node::Create("marker");
    node.GetTransform().SetPosition({x, 0, 5});
    node.AddComponent<SpriteRenderer>();
  }
  Node& emitter = Node::Create("emitter");
  emitter.GetTransform().SetPosition({0, 0, 5});
  emitter.AddComponent<ParticleSystem>([](ParticleSystem& p) { p.SetBurst(10); });
  EXPECT_EQ(Frame().drawCalls, 1);  // plain quads all, far to near
}

TEST_F(EffectsTest, GlobalParametersReachMaterialsThatDoNotSetTheirOwn) {
  Texture& target = Texture::CreateRenderTarget("window", 8, 8);
  Eye(&target);
  Material& glow = Flat(Color::Black(), ShaderKind::Emissive);
  glow.SetColor("_EmissionColor", Color::Hex(0xFFFFFF));
  glow.SetFloat("_NightGlow", 1);
  Place(Square(4), glow, {0, 0, 2});
  // Each call renders a new frame first, so it sees the parameters set just before it.
  auto centre = [&] { return (Frame(), PixelAt(target.ReadPixels(), 8, 4, 4)[0]); };
  Material::SetGlobalFloat("_WinLight", 0);
  EXPECT_LT(centre(), 10);  // a window by day
  Material::SetGlobalFloat("_WinLight", 1);
  EXPECT_GT(centre(), 200);  // the same window at night
  glow.SetFloat("_WinLight", 0);
  EXPECT_LT(centre(), 10);  // a material's own value wins
}

}  // namespace
}  // namespace engine::testing
