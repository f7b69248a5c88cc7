/*
 * Checks what the canvases send to a renderer by drawing into a RecordingBatch, which keeps the
 * draws with their vertices and a log of the order of calls. Tests build images, text and masks
 * under a canvas, run a frame where layout is needed, and then inspect the recording. Together
 * they cover batching, clipping and masking, image types and fading, and a canvas that moves
 * between the world and the screen.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class DrawingTest : public UiTest {
 protected:
  DrawingTest() : canvas(MakeCanvas()) {}
  Image& MakeImage(Transform& parent, Vec2 size, Vec2 at = Vec2(0)) {
    RectTransform& rect = MakeRect("image", parent, size);
    rect.SetAnchoredPosition(at);
    return rect.GetNode().AddComponent<Image>();
  }
  static size_t Quads(const RecordingBatch& batch) {
    size_t quads = 0;
    // A quad is two triangles, hence six indices.
    for (const auto& draw : batch.draws) quads += draw.indices.size() / 6;
    return quads;
  }
  Canvas& canvas;
};

TEST_F(DrawingTest, NeighboursWithOneTextureShareADrawAndTextDrawsApart) {
  MakeImage(canvas.GetTransform(), {100, 100}, {-200, 0});
  MakeImage(canvas.GetTransform(), {100, 100}, {0, 0});
  // Placed between the images, the label splits them: the two before it can share a draw, the one
  // after it needs its own.
  MakeRect("label", canvas.GetTransform()).GetNode().AddComponent<Text>().SetText("ab");
  MakeImage(canvas.GetTransform(), {100, 100}, {200, 0}).SetSprite(canvases.RoundedRect(20));
  Frame();
  RecordingBatch batch = DrawScreen();
  EXPECT_EQ(batch.log, (std::vector<std::string>{"draw", "text", "draw"}));
  // Two quads of four vertices each in a single draw.
  EXPECT_EQ(batch.draws[0].vertices.size(), 8u);
  // Screen canvases are drawn in screen pixels, flat.
  Vec4 corner = batch.transform * Vec4(batch.draws[0].vertices[0].position, 1);
  // The first image is centred 200 left of the middle and 100 wide, so its left edge is at pixel
  // 960 - 250 = 710, or about -0.26 in clip space.
  EXPECT_NEAR(corner.x, (960 - 250) / 960.0f - 1, 1e-4f);
  EXPECT_EQ(batch.draws[0].vertices[0].position.z, 0);
}

TEST_F(DrawingTest, MasksBracketTheirChildrenAndCullWhatLiesOutside) {
  RectTransform& view = MakeRect("view", canvas.GetTransform(), {400, 300});
  view.GetNode().AddComponent<RectMask>();
  MakeImage(view, {100, 100});
  MakeImage(view, {100, 100}, {0, 900});  // scrolled far out of the view
  Image& shape = MakeImage(canvas.GetTransform(), {200, 200}, {500, 0});
  shape.SetSprite(canvases.RoundedRect(100));
  // The shape's graphic is hidden but still has to be drawn once to form the mask; that is the
  // draw between "mask" and "shape" in the log below.
  shape.GetNode().AddComponent<Mask>().SetShowMaskGraphic(false);
  MakeImage(shape.GetTransform(), {300, 300});
  Frame();
  RecordingBatch batch = DrawScreen();
  EXPECT_EQ(batch.log, (std::vector<std::string>{"clip", "draw", "/clip", "mask", "draw", "shape", "draw", "/mask"}));
  EXPECT_EQ(batch.draws[0].vertices.size(), 4u) << "the child outside the clip is not drawn";
}

TEST_F(DrawingTest, SlicedFilledAndFadedImages) {
  Image& card = MakeImage(canvas.GetTransform(), {300, 120});
  card.SetSprite(canvases.RoundedRect(24));
  card.SetType(ImageType::Sliced);
  Frame();
  // Slicing cuts the sprite into three by three parts; without the centre eight are left.
  EXPECT_EQ(Quads(DrawScreen()), 9u);
  card.SetFillCenter(false);
  EXPECT_EQ(Quads(DrawScreen()), 8u);

  card.SetType(ImageType::Filled);
  card.SetFillAmount(0.25f);
  RecordingBatch bar = DrawScreen();
  float width = bar.draws[0].vertices[2].position.x - bar.draws[0].vertices[0].position.x;
  // A quarter of the card's width of 300.
  EXPECT_FLOAT_EQ(width, 75);
  card.SetFillMethod(FillMethod::Radial360);
  card.SetFillAmount(0.5f);
  // The fan goes from the bottom middle over two corners to the top middle, which makes three
  // triangles around the centre.
  EXPECT_EQ(DrawScreen().draws[0].indices.size() / 3, 3u) << "half a turn from the bottom passes two corners";

  auto& group = canvas.GetNode().AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  card.SetColor(Color(1, 1, 1, 0.8f));
  // The group's alpha multiplies the image's own: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(DrawScreen().draws[0].vertices[0].color.a, 0.4f);
  group.SetAlpha(0);
  // At zero alpha nothing is sent at all, not even transparent quads.
  EXPECT_TRUE(DrawScreen().draws.empty());
}

TEST_F(DrawingTest, AWorldCanvasShowsAsAnOverlayAndReturnsToItsPlace) {
  Node& screen = Node::Create<RectTransform>("pc screen");
  auto& rect = static_cast<RectTransform&>(screen.GetTransform());
  rect.SetSizeDelta({800, 600});
  rect.SetLocalPosition({2, 1.2f, 4});
  rect.SetLocalScale(Vec3(0.001f));
  auto& pc = screen.AddComponent<Canvas>([](Canvas& c) { c.SetRenderMode(RenderMode::WorldSpace); });
  MakeImage(rect, {100, 100});
  Frame();
  EXPECT_EQ(rect.Size(), Vec2(800, 600));
  // A world canvas has no part in the screen pass; it shows up only when drawn for a camera, as
  // below.
  EXPECT_TRUE(DrawScreen().draws.empty());

  int camera = 0;
  // A fixed matrix that does not depend on the camera makes the expected transform easy to state.
  canvases.SetViewProjection([](const Camera&) { return Mat4(2); });
  RecordingBatch inWorld;
  canvases.Draw(inWorld, reinterpret_cast<const Camera*>(&camera), input.ScreenSize());
  ASSERT_EQ(inWorld.draws.size(), 1u);
  EXPECT_EQ(inWorld.transform, Mat4(2) * rect.LocalToWorld());

  pc.SetRenderMode(RenderMode::ScreenOverlay);
  Frame();
  // As an overlay the canvas takes the size of the screen in place of its own 800 by 600.
  EXPECT_EQ(rect.Size(), Vec2(1920, 1080));
  EXPECT_EQ(DrawScreen().draws.size(), 1u);
  pc.SetRenderMode(RenderMode::WorldSpace);
  // Leaving the overlay restores size, position and scale within the setter; no frame runs before
  // these checks.
  EXPECT_EQ(rect.Size(), Vec2(800, 600));
  EXPECT_EQ(rect.LocalPosition(), Vec3(2, 1.2f, 4));
  EXPECT_EQ(rect.LocalScale(), Vec3(0.001f));
}

}  // namespace
}  // namespace engine::testing
