#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// The interface drawn into a 32 x 32 target, in canvas units equal to its pixels.
class UiBatchTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    target_ = &Texture::CreateRenderTarget("ui", 32, 32);
    Eye(target_);
  }
  static void Quad(UiBatch& batch, Rect r, const Color& color, const Texture* texture = nullptr) {
    const UiVertex v[4] = {{{r.x, r.y, 0}, {0, 0}, color},
                           {{r.x, r.y + r.height, 0}, {0, 1}, color},
                           {{r.x + r.width, r.y + r.height, 0}, {1, 1}, color},
                           {{r.x + r.width, r.y, 0}, {1, 0}, color}};
    const uint16_t i[6] = {0, 1, 2, 0, 2, 3};
    batch.Draw(texture, v, i);
  }
  std::vector<uint8_t> Draw(const std::function<void(UiBatch&)>& draw) {
    renderer_->SetUiDrawer([&](UiBatch& batch, const Camera* camera, Vec2 size) {
      if (!camera) return;
      batch.BeginCanvas(glm::ortho(0.0f, size.x, 0.0f, size.y), false);
      draw(batch);
      batch.EndCanvas();
    });
    Frame();
    return target_->ReadPixels();
  }
  Texture* target_ = nullptr;
};

TEST_F(UiBatchTest, ClipsIntersectAndMasksShowOnlyInsideTheirShape) {
  std::vector<uint8_t> p = Draw([](UiBatch& b) {
    b.PushClip({0, 0, 16, 32});
    b.PushClip({8, 0, 24, 32});  // nested: only x 8..16 remains
    Quad(b, {0, 0, 32, 32}, Color::White());
    b.PopClip();
    b.PushMask();
    Quad(b, {0, 16, 32, 16}, Color::White());  // the mask's shape: the upper half
    b.EndMaskShape();
    Quad(b, {0, 0, 32, 32}, Color::Hex(0xFF0000));
    b.PopMask();
    b.PopClip();
    Quad(b, {30, 0, 2, 2}, Color::Hex(0x00FF00));  // after the pops nothing clips
  });
  ExpectNear(PixelAt(p, 32, 12, 8), {255, 255, 255, 255});  // inside both clips, below the mask
  ExpectNear(PixelAt(p, 32, 4, 8), {0, 0, 0, 255});         // outside the inner clip
  ExpectNear(PixelAt(p, 32, 4, 24), {255, 0, 0, 255});      // inside the outer clip and the mask
  ExpectNear(PixelAt(p, 32, 24, 24), {0, 0, 0, 255});       // outside the outer clip
  ExpectNear(PixelAt(p, 32, 31, 0), {0, 255, 0, 255});
  EXPECT_EQ(renderer_->LastFrameStats().drawCalls, 5);  // white, the mask's shape, red, its removal, green
}

// A canvas cut short inside a mask leaves its shape in the stencil; the next mask starts afresh.
TEST_F(UiBatchTest, AMaskAfterACanvasEndedInsideOneShowsOnlyInsideItsOwnShape) {
  std::vector<uint8_t> p = Draw([](UiBatch& b) {
    b.PushMask();
    Quad(b, {0, 0, 32, 32}, Color::White());
    b.EndMaskShape();
    b.EndCanvas();
    b.BeginCanvas(glm::ortho(0.0f, 32.0f, 0.0f, 32.0f), false);
    b.PushMask();
    Quad(b, {0, 0, 16, 32}, Color::White());  // the left half
    b.EndMaskShape();
    Quad(b, {0, 0, 32, 32}, Color::Hex(0xFF0000));
    b.PopMask();
  });
  ExpectNear(PixelAt(p, 32, 4, 16), {255, 0, 0, 255});
  ExpectNear(PixelAt(p, 32, 24, 16), {0, 0, 0, 255});
}

// An image given as alpha alone is white under the vertex colour, and a region of it is replaced in
// single bytes too.
TEST_F(UiBatchTest, AnAlphaTextureTintsByItsAlpha) {
  Texture alpha;
  const std::vector<uint8_t> half = {255, 0, 255, 0};  // 2 x 2: opaque on the left, clear on the right
  alpha.SetAlpha(2, 2, half, TextureFilter::Nearest);
  std::vector<uint8_t> p = Draw([&](UiBatch& b) { Quad(b, {0, 0, 32, 16}, Color::Hex(0x20C040), &alpha); });
  ExpectNear(PixelAt(p, 32, 4, 8), {0x20, 0xC0, 0x40, 255});
  ExpectNear(PixelAt(p, 32, 28, 8), {0, 0, 0, 255});

  const std::vector<uint8_t> opaque = {255};
  alpha.UpdateRegion(1, 0, 1, 1, opaque);
  p = Draw([&](UiBatch& b) { Quad(b, {0, 0, 32, 16}, Color::White(), &alpha); });
  ExpectNear(PixelAt(p, 32, 28, 4), {255, 255, 255, 255});
  ExpectNear(PixelAt(p, 32, 28, 12), {0, 0, 0, 255});
  EXPECT_THROW(alpha.UpdateRegion(0, 0, 1, 1, std::vector<uint8_t>(4, 255)), ArgumentError);  // RGBA into alpha
}

TEST_F(UiBatchTest, ConsecutiveDrawsWithOneTextureAreOneCall) {
  Draw([](UiBatch& b) {
    for (int i = 0; i < 10; ++i) Quad(b, {static_cast<float>(i * 3), 0, 2, 2}, Color::White());
  });
  EXPECT_EQ(renderer_->LastFrameStats().drawCalls, 1);
}

TEST_F(UiBatchTest, AnIndexPastItsVerticesIsAnErrorOfThatPassAlone) {
  const UiVertex v[1] = {};
  const uint16_t bad[3] = {0, 1, 2};
  int errors = log::ErrorCount();
  std::vector<uint8_t> p = Draw([&](UiBatch& b) {
    Quad(b, {0, 0, 4, 4}, Color::White());
    b.Draw(nullptr, v, bad);
  });
  EXPECT_EQ(log::ErrorCount(), errors + 1);
  ExpectNear(PixelAt(p, 32, 1, 1), {255, 255, 255, 255});  // what came before it is still drawn
}

}  // namespace
}  // namespace engine::testing
