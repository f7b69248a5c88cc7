#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// A floor seen from above, a slab over the camera shading the floor's left half, the sun straight overhead.
class LightingTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    target_ = &Texture::CreateRenderTarget("view", 32, 32);
    Camera& eye = Eye(target_);
    eye.GetTransform().SetPosition({0, 3, 0});
    eye.GetTransform().SetEulerAngles({90, 0, 0});
    Material& lit = Flat(Color::White(), ShaderKind::LitColor);
    floor_ = &Place(Floor(), lit, {0, 0, 0});
    slab_ = &Place(Slab(), lit, {-3, 5, 0});
    Node& sun = Node::Create("sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>();
  }
  Mesh& Floor() { return Keep(MeshBuilder().Plane({12, 12}, Color::Hex(0x808080))); }
  Mesh& Slab() { return Keep(MeshBuilder().Box({6, 0.2f, 12}, 0, Color::Hex(0x808080))); }
  Mesh& Keep(const MeshBuilder& b) {
    meshes_.push_back(std::make_unique<Mesh>());
    meshes_.back()->SetData(b.Data());
    return *meshes_.back();
  }
  // The brightness of the floor on the right (in the sun) and on the left (under the slab).
  std::pair<int, int> SunAndShade() {
    Frame();
    std::vector<uint8_t> p = target_->ReadPixels();
    return {PixelAt(p, 32, 30, 16)[0], PixelAt(p, 32, 8, 16)[0]};
  }
  Texture* target_ = nullptr;
  MeshRenderer* floor_ = nullptr;
  MeshRenderer* slab_ = nullptr;
};

TEST_F(LightingTest, TheShadowMapDarkensWhatTheSunCannotReachOnlyWhereTheQualityHasOne) {
  slab_->SetContactShadow(false);
  renderer_->SetQuality(3);
  ASSERT_TRUE(renderer_->Quality().shadowMap);
  auto [sun, shade] = SunAndShade();
  EXPECT_GT(sun, shade + 40);
  renderer_->SetQuality(0);
  auto [sun0, shade0] = SunAndShade();
  EXPECT_NEAR(sun0, shade0, 2);
  EXPECT_EQ(world_->App().qualityLevel, 0);
}

}  // namespace
}  // namespace engine::testing
