#pragma once
// An RGBA image on the GPU, made from pixels in memory (fonts, icons, render targets).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Asset {
 public:
  ~Texture() override;
  // Replaces the whole image; `rgba` holds width * height * 4 bytes, rows from the bottom.
  void SetPixels(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter = TextureFilter::Linear,
                 TextureWrap wrap = TextureWrap::Clamp);
  // Replaces the whole image with a white one of which only the alpha is given, one byte a texel:
  // a quarter of the memory, for glyphs and generated cards.
  void SetAlpha(int width, int height, std::span<const uint8_t> alpha, TextureFilter filter = TextureFilter::Linear,
                TextureWrap wrap = TextureWrap::Clamp);
  // Replaces a region of the image (a font atlas grows glyph by glyph), in the image's own texels:
  // four bytes each, or one after SetAlpha.
  void UpdateRegion(int x, int y, int width, int height, std::span<const uint8_t> texels);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes a texel: 4, or 1 after SetAlpha.
  int Channels() const { return channels_; }
  // Changes with every upload, and no two uploads of any textures share one: what was drawn from
  // this texture's texels is stale once it differs.
  uint64_t Revision() const { return revision_; }
  // The GL name, for the drawing code only; 0 before the first SetPixels or without a context.
  uint32_t Handle() const { return handle_; }
  // A texture drawn into by a camera (render to texture).
  static Texture& CreateRenderTarget(std::string name, int width, int height);
  bool IsRenderTarget() const { return framebuffer_ != 0; }
  // What a render target holds, width * height * 4 bytes, rows from the bottom; empty for other textures.
  std::vector<uint8_t> ReadPixels() const;
  uint32_t Framebuffer() const { return framebuffer_; }

 private:
  void Upload(int width, int height, std::span<const uint8_t> texels, int channels, TextureFilter filter,
              TextureWrap wrap);

  int width_ = 0, height_ = 0;
  int channels_ = 4;
  uint32_t handle_ = 0;
  uint64_t revision_ = 0;
  uint32_t framebuffer_ = 0, depthBuffer_ = 0;
  ENGINE_CLASS(Texture, Asset, (), (), ())
};

}  // namespace engine
