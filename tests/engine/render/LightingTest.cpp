/*
 * Renders small lit scenes into a 32 x 32 target and judges them by a few pixels, comparing
 * brightness for shadows and the strongest colour channel for surface finishes. The second fixture
 * builds on the first, reusing its camera, sun and target but switching off its floor and slab.
 * Each helper that returns a pair of readings draws a frame first, so a test changes its settings
 * and then calls the helper.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// A floor seen from above, a slab over the camera shading the floor's left half, the sun straight overhead.
class LightingTest : public RenderFixture {
 protected:
  // The base SetUp must run first, since it creates the world and renderer that the nodes below
  // rely on.
  void SetUp() override {
    RenderFixture::SetUp();
    target_ = &Texture::CreateRenderTarget("view", 32, 32);
    eye_ = &Eye(target_);
    eye_->GetTransform().SetPosition({0, 3, 0});
    eye_->GetTransform().SetEulerAngles({90, 0, 0});
    Material& lit = Flat(Color::White(), ShaderKind::LitColor);
    floor_ = &Place(Floor(), lit, {0, 0, 0});
    // The slab spans x from -6 to 0 at height 5, above the camera at height 3, so it blocks the
    // sun on the left without ever covering the view.
    slab_ = &Place(Slab(), lit, {-3, 5, 0});
    Node& sun = Node::Create("sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    sun.AddComponent<Light>();
  }
  Mesh& Floor() { return Keep(MeshBuilder().Plane({12, 12}, Color::Hex(0x808080))); }
  Mesh& Slab() { return Keep(MeshBuilder().Box({6, 0.2f, 12}, 0, Color::Hex(0x808080))); }
  // The mesh goes into the fixture's own list, which TearDown clears only after the world is gone,
  // so no renderer outlives its mesh.
  Mesh& Keep(const MeshBuilder& b) {
    meshes_.push_back(std::make_unique<Mesh>());
    meshes_.back()->SetData(b.Data());
    return *meshes_.back();
  }
  // The brightness of the floor on the right (in the sun) and on the left (under the slab).
  std::pair<int, int> SunAndShade() {
    Frame();
    std::vector<uint8_t> p = target_->ReadPixels();
    // Columns 30 and 8 lie on either side of the shadow's edge at x = 0, which falls in the middle
    // of the view.
    return {PixelAt(p, 32, 30, 16)[0], PixelAt(p, 32, 8, 16)[0]};
  }
  Texture* target_ = nullptr;
  Camera* eye_ = nullptr;
  MeshRenderer* floor_ = nullptr;
  MeshRenderer* slab_ = nullptr;
};

TEST_F(LightingTest, TheShadowMapDarkensWhatTheSunCannotReachOnlyWhereTheQualityHasOne) {
  // Without a contact shadow, any difference between the two readings has to come from the shadow
  // map.
  slab_->SetContactShadow(false);
  renderer_->SetQuality(3);
  ASSERT_TRUE(renderer_->Quality().shadowMap);
  auto [sun, shade] = SunAndShade();
  EXPECT_GT(sun, shade + 40);
  renderer_->SetQuality(0);
  auto [sun0, shade0] = SunAndShade();
  // With no shadow map both halves get the same sun, so they may differ by rounding only.
  EXPECT_NEAR(sun0, shade0, 2);
  EXPECT_EQ(world_->App().qualityLevel, 0);
}

// A floor and, beyond it, a wall of one surface material, each with a new finish over an old one.
class SurfaceFinishTest : public LightingTest {
 protected:
  void SetUp() override {
    LightingTest::SetUp();
    // The inherited meshes would otherwise cover or shade the surfaces placed below.
    floor_->GetNode().SetActive(false);
    slab_->GetNode().SetActive(false);
    eye_->GetTransform().SetPosition({0, 1, 0});
    // Looking 30 degrees down from height 1, the view's middle meets the floor about 1.7 m ahead,
    // short of the wall at z = 3; rows above it rise to the wall.
    eye_->GetTransform().SetEulerAngles({30, 0, 0});
    Texture& old = Solid(0x00FF00);
    surface_ = &Flat(Color::White(), ShaderKind::Surface);
    // Setting a finish twice is what makes the first one the old finish: green stays as the old
    // one under red on the floor and under blue on the wall.
    surface_->SetTexture("_FloorTex", &old);
    surface_->SetTexture("_FloorTex", &Solid(0xFF0000));
    surface_->SetTexture("_WallTex", &old);
    surface_->SetTexture("_WallTex", &Solid(0x0000FF));
    Place(Floor(), *surface_, {0, 0, 0});
    Place(Square(8), *surface_, {0, 1, 3});
  }
  // The textures belong to the fixture and go with it after TearDown, so they outlast the
  // materials that point to them.
  Texture& Solid(uint32_t rgb, int size = 1, TextureFilter filter = TextureFilter::Linear) {
    textures_.push_back(std::make_unique<Texture>());
    Paint(*textures_.back(), rgb, size, filter);
    return *textures_.back();
  }
  // Repaints a texture in place, so materials holding it keep the same pointer while its contents,
  // size or filter change. The casts keep the low byte of each shift: 0xFF0000 gives 255, 0, 0.
  static void Paint(Texture& t, uint32_t rgb, int size = 1, TextureFilter filter = TextureFilter::Linear) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < size * size; ++i)
      pixels.insert(pixels.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
    t.SetPixels(size, size, pixels, filter, TextureWrap::Repeat);
  }
  // The strongest channel (0 red, 1 green, 2 blue) of the floor below the view's middle and of the wall at its top.
  std::pair<int, int> FloorAndWall() {
    Frame();
    std::vector<uint8_t> p = target_->ReadPixels();
    // Alpha is left out, as it would tie with or beat every colour. On equal channels the first
    // wins, so white or black counts as 0, red.
    auto strongest = [](std::array<int, 4> c) {
      return static_cast<int>(std::max_element(c.begin(), c.begin() + 3) - c.begin());
    };
    // Row 0 is the bottom of the image, so row 2 is near floor and row 30 is wall.
    return {strongest(PixelAt(p, 32, 16, 2)), strongest(PixelAt(p, 32, 16, 30))};
  }
  Material* surface_ = nullptr;
  std::vector<std::unique_ptr<Texture>> textures_;
};

TEST_F(SurfaceFinishTest, EachFaceShowsItsOwnFinishAndTheOldOneUntilItsSlidePasses) {
  constexpr int kRed = 0, kGreen = 1, kBlue = 2;
  struct Case {
    float floorSlide, wallSlide;
    int floor, wall;
  };
  // A slide of 1 shows the new finish and 0 the old one, separately for floor and wall. The last
  // case repeats the first to check that the new finishes return after both old ones were shown.
  for (Case c : {Case{1, 1, kRed, kBlue}, Case{0, 1, kGreen, kBlue}, Case{1, 0, kRed, kGreen},
                 Case{0, 0, kGreen, kGreen}, Case{1, 1, kRed, kBlue}}) {
    surface_->SetFloat("_FloorSlide", c.floorSlide);
    surface_->SetFloat("_WallSlide", c.wallSlide);
    auto [floor, wall] = FloorAndWall();
    EXPECT_EQ(floor, c.floor) << "floor slide " << c.floorSlide;
    EXPECT_EQ(wall, c.wall) << "wall slide " << c.wallSlide;
  }
}

// A settled surface reads both finishes from one layered copy, which must follow the textures.
TEST_F(SurfaceFinishTest, ASettledFinishShowsItsTexturesAsTheyAreNowAfterEachChange) {
  constexpr int kRed = 0, kGreen = 1, kBlue = 2;
  // This first frame, with no slide set, already shows the new finishes, and it gives the later
  // changes an earlier state to be stale against.
  ASSERT_EQ(FloorAndWall(), std::pair(kRed, kBlue));
  Texture& floor = *surface_->GetTexture("_FloorTex");
  Texture& wall = *surface_->GetTexture("_WallTex");
  struct Case {
    const char* change;
    std::function<void()> apply;
    int floor, wall;
  };
  // The changes add up, so their order matters: the wall stays red from the second case on, and in
  // the fourth the floor takes on the wall's size of 16 and its mipmapped filter. The last floor
  // expects kRed because plain white has equal channels.
  const Case cases[] = {
      {"floor texels replaced", [&] { Paint(floor, 0x00FF00); }, kGreen, kBlue},
      {"wall mipmapped", [&] { Paint(wall, 0xFF0000, 16, TextureFilter::Mipmapped); }, kGreen, kRed},
      {"floor of another size", [&] { Paint(floor, 0x0000FF, 4); }, kBlue, kRed},
      {"both mipmapped alike", [&] { Paint(floor, 0x00FF00, 16, TextureFilter::Mipmapped); }, kGreen, kRed},
      {"no floor finish", [&] { surface_->SetTexture("_FloorTex", nullptr); }, kRed, kRed},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(FloorAndWall(), std::pair(c.floor, c.wall)) << c.change;
  }
}

}  // namespace
}  // namespace engine::testing
