#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Icons.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Texture.h"

namespace engine::testing {
namespace {

using RendererTest = RenderFixture;

TEST_F(RendererTest, DrawsIntoARenderTargetInTheMaterialsColour) {
  Texture& target = Texture::CreateRenderTarget("target", 32, 32);
  Eye(&target);
  Place(Square(2), Flat(Color::Hex(0xEE7B5B)), {0, 0, 3});
  Frame();
  std::vector<uint8_t> pixels = target.ReadPixels();
  ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
  ExpectNear(PixelAt(pixels, 32, 16, 16), {0xEE, 0x7B, 0x5B, 255});
  ExpectNear(PixelAt(pixels, 32, 0, 0), {0, 0, 0, 255});  // the square covers the middle only
}

TEST_F(RendererTest, EqualMeshesAreOneInstancedDraw) {
  Eye();
  Mesh& mesh = Square(0.1f);
  Material& material = Flat(Color::White());
  for (int i = 0; i < 50; ++i) {
    int column = i % 10, row = i / 10;
    Place(mesh, material, {static_cast<float>(column) * 0.2f - 1.0f, static_cast<float>(row) * 0.2f - 0.5f, 5});
  }
  const RenderStats& stats = Frame();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.meshesDrawn, 50);
  EXPECT_EQ(stats.triangles, 100);
}

TEST_F(RendererTest, CountsOneDrawForEachMaterialAndMeshAndForEachExtraPass) {
  Eye();
  Mesh& a = Square(0.5f);
  Mesh& b = Square(0.25f);
  Material& red = Flat(Color::Hex(0xFF0000));
  Material& blue = Flat(Color::Hex(0x0000FF));
  Place(a, red, {-1, 0, 5});
  Place(a, red, {1, 0, 5});
  Place(b, red, {0, 1, 5});
  Place(a, blue, {0, -1, 5});
  EXPECT_EQ(Frame().drawCalls, 3);
  Place(b, blue, {0, 0, 5}).SetContactShadow(true);
  EXPECT_EQ(Frame().drawCalls, 5);  // a fourth batch, and the contact shadows' one draw
  Place(a, blue, {0.5f, 0.5f, 5}).GetNode().AddComponent<Outline>();
  EXPECT_EQ(Frame().drawCalls, 8);  // the outline marks the stencil, draws its rim and lifts its mark
}

// A later outline's rim reaches over an earlier outlined shape: the earlier mark is gone.
TEST_F(RendererTest, EachOutlineDrawsItsRimOverTheShapesOutlinedBeforeIt) {
  Texture& target = Texture::CreateRenderTarget("outlines", 32, 32);
  Eye(&target);
  Place(Square(2), Flat(Color::Hex(0xFF0000)), {0, 0, 3}).GetNode().AddComponent<Outline>();
  Place(Square(0.5f), Flat(Color::Hex(0x0000FF)), {0, 0, 2.9f}).GetNode().AddComponent<Outline>([](Outline& o) {
    o.SetColor(Color::Hex(0x00FF00));
    o.SetWidth(3);
  });
  Frame();
  std::vector<uint8_t> p = target.ReadPixels();
  int x = 16;
  while (x < 31 && PixelAt(p, 32, x, 16)[2] > 128) ++x;  // across the blue square
  ExpectNear(PixelAt(p, 32, x, 16), {0, 255, 0, 255});
  ExpectNear(PixelAt(p, 32, std::min(x + 4, 31), 16), {255, 0, 0, 255});  // then the red one, unmarked
}

TEST_F(RendererTest, CullsWhatLiesBehindOrBesideTheCamera) {
  Eye();
  Mesh& mesh = Square(1);
  Material& material = Flat(Color::White());
  Place(mesh, material, {0, 0, 5});
  Place(mesh, material, {0, 0, -5});
  Place(mesh, material, {40, 0, 5});
  MeshRenderer& moving = Place(mesh, material, {0, 1, 6});
  const RenderStats& stats = Frame();
  EXPECT_EQ(stats.meshesDrawn, 2);
  EXPECT_EQ(stats.meshesCulled, 2);
  moving.GetTransform().SetPosition({0, 1, -6});  // a moved object's cached bounds follow it
  EXPECT_EQ(Frame().meshesDrawn, 1);
}

// What the renderer keeps of each renderer between frames follows every way it can change.
TEST_F(RendererTest, KeptRenderersFollowWhatMovedWasSwitchedOrReplaced) {
  Camera& eye = Eye();
  constexpr int kHidden = 5;
  eye.SetCullingMask(~(1 << kHidden));
  Mesh& mesh = Square(1);
  Material& material = Flat(Color::White());
  Node& shelf = Node::Create("shelf");
  MeshRenderer& onShelf = Place(mesh, material, {0, 0, 5});
  onShelf.GetTransform().SetParent(&shelf.GetTransform());
  MeshRenderer& a = Place(mesh, material, {1, 0, 5});
  MeshRenderer& b = Place(mesh, material, {-1, 0, 5});
  EXPECT_EQ(Frame().meshesDrawn, 3);
  shelf.GetTransform().SetPosition({0, 0, -10});  // the parent moves, and its child with it
  EXPECT_EQ(Frame().meshesDrawn, 2);
  a.GetNode().SetActive(false);
  EXPECT_EQ(Frame().meshesDrawn, 1);
  a.GetTransform().SetPosition({1, 0, -5});  // moved while switched off
  a.GetNode().SetActive(true);
  EXPECT_EQ(Frame().meshesDrawn, 1);
  a.GetTransform().SetPosition({1, 0, 5});
  b.GetNode().SetLayer(kHidden);
  EXPECT_EQ(Frame().meshesDrawn, 1);
  b.GetNode().SetLayer(0);
  EXPECT_EQ(Frame().meshesDrawn, 2);
  // The last renderer takes the destroyed one's place, and still follows its own transform.
  Destroy(onShelf.GetNode());
  EXPECT_EQ(Frame().meshesDrawn, 2);
  a.GetTransform().SetPosition({1, 0, -5});
  EXPECT_EQ(Frame().meshesDrawn, 1);

  Mesh& reshaped = Square(1);
  Place(reshaped, material, {0, 1, 5});
  EXPECT_EQ(Frame().meshesDrawn, 2);
  MeshData far = reshaped.Data();
  for (Vec3& p : far.positions) p.x += 40;  // new vertices out of view: the bounds follow the mesh
  reshaped.SetData(std::move(far));
  EXPECT_EQ(Frame().meshesDrawn, 1);
  Mesh& gone = Square(1);
  Place(gone, material, {0, -1, 5});
  EXPECT_EQ(Frame().meshesDrawn, 2);
  std::erase_if(meshes_, [&](const std::unique_ptr<Mesh>& m) { return m.get() == &gone; });
  EXPECT_EQ(Frame().meshesDrawn, 1);
}

// Undrawn for long, the renderer lets go of what moved and works every record out again.
TEST_F(RendererTest, ARendererMovedBeforeManyRemovalsIsStillFollowed) {
  Eye();
  Mesh& mesh = Square(1);
  Material& material = Flat(Color::White());
  MeshRenderer& moved = Place(mesh, material, {0, 0, 5});
  MeshRenderer& flicker = Place(mesh, material, {1, 0, 5});
  EXPECT_EQ(Frame().meshesDrawn, 2);
  moved.GetTransform().SetPosition({0, 0, -5});
  for (int i = 0; i < RendererRegistry::kRemovalsBeforeForgetting + 1; ++i) {
    flicker.SetEnabled(false);
    flicker.SetEnabled(true);
  }
  EXPECT_EQ(Frame().meshesDrawn, 1);
}

TEST_F(RendererTest, ARenderersNewSettingsShowInTheNextFrame) {
  Texture& target = Texture::CreateRenderTarget("settings", 16, 16);
  Eye(&target);
  MeshRenderer& r = Place(Square(4), Flat(Color::White()), {0, 0, 3});
  Frame();
  ExpectNear(PixelAt(target.ReadPixels(), 16, 8, 8), {255, 255, 255, 255});
  r.SetColor(Color::Hex(0xFF0000));
  Frame();
  ExpectNear(PixelAt(target.ReadPixels(), 16, 8, 8), {255, 0, 0, 255});
  r.SetColor(Color::White());
  r.SetMaterial(&Flat(Color::Hex(0x0000FF)));
  Frame();
  ExpectNear(PixelAt(target.ReadPixels(), 16, 8, 8), {0, 0, 255, 255});
  int draws = Frame().drawCalls;
  r.SetContactShadow(true);
  EXPECT_EQ(Frame().drawCalls, draws + 1);
  r.SetMesh(&Square(0.1f));  // a small square in the middle leaves the corners clear
  Frame();
  ExpectNear(PixelAt(target.ReadPixels(), 16, 0, 0), {0, 0, 0, 255});
}

TEST_F(RendererTest, ALaterCameraThatClearsTheViewHidesTheOnesBeforeIt) {
  Camera& player = Eye(nullptr, 0);
  Camera& counter = Eye(nullptr, 1);
  Place(Square(1), Flat(Color::White()), {0, 0, 5});
  counter.GetNode().GetTransform().SetPosition({0, 0, 100});  // looks past the square
  EXPECT_EQ(Frame().meshesDrawn, 0);
  counter.SetEnabled(false);
  EXPECT_EQ(Frame().meshesDrawn, 1);
  player.SetClear(CameraClear::Depth);
  counter.SetEnabled(true);
  EXPECT_EQ(Frame().meshesDrawn, 0);
}

TEST_F(RendererTest, OverlayLayersAreDrawnOverTheWorld) {
  Texture& target = Texture::CreateRenderTarget("target", 16, 16);
  Camera& eye = Eye(&target);
  constexpr int kHeld = 8;
  eye.SetOverlayMask(1 << kHeld);
  Place(Square(4), Flat(Color::Hex(0x00FF00)), {0, 0, 2});
  Place(Square(4), Flat(Color::Hex(0xFF0000)), {0, 0, 4}, kHeld);  // behind the green wall, yet in front
  Frame();
  EXPECT_EQ(PixelAt(target.ReadPixels(), 16, 8, 8), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(RendererTest, WritesTheLastFrameAsAPng) {
  Eye();
  Place(Square(2), Flat(Color::White()), {0, 0, 3});
  Frame();
  std::string path = (std::filesystem::temp_directory_path() / "hemline-render-test.png").string();
  std::remove(path.c_str());
  ASSERT_TRUE(renderer_->SaveScreenshot(path));
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 64);  // the window's width and height
  EXPECT_EQ(be32(20), 64);
  EXPECT_FALSE(renderer_->SaveScreenshot("/nonexistent-folder/shot.png"));
}

// A square in front of a larger one: the nearer must win whichever is drawn last.
TEST_F(RendererTest, AnIconIsTheModelFramedOnAClearBackground) {
  Node& model = Node::Create("model");
  Node& part = Node::Create("part", &model.GetTransform());
  part.GetTransform().SetLocalPosition({5, 0, 0});  // framed wherever it sits in the model
  part.SetActive(false);                            // and drawn even while inactive, as templates are
  Mesh& box = Square(1);
  Mesh& backdrop = Square(2);
  part.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(&box);
    r.SetMaterial(&Flat(Color::Hex(0x1F6F6B)));
  });
  Node& behind = Node::Create("behind", &part.GetTransform());
  behind.GetTransform().SetLocalPosition({0, 0, 0.5f});
  behind.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(&backdrop);
    r.SetMaterial(&Flat(Color::Hex(0xEE7B5B)));
  });
  Texture& icon = Texture::CreateRenderTarget("icon", 32, 32);
  ASSERT_TRUE(render::DrawIcon(icon, model, {.rotation = {0, 0, 0}}));
  std::vector<uint8_t> p = icon.ReadPixels();
  ExpectNear(PixelAt(p, 32, 16, 16), {0x1F, 0x6F, 0x6B, 255});
  ExpectNear(PixelAt(p, 32, 16, 8), {0xEE, 0x7B, 0x5B, 255});
  EXPECT_EQ(PixelAt(p, 32, 0, 0)[3], 0);
  Texture plain;
  EXPECT_FALSE(render::DrawIcon(plain, box, Flat(Color::White())));  // no render target
}

}  // namespace
}  // namespace engine::testing
