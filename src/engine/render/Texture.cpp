/*
 * Stores images in GL textures, either as four-byte RGBA or as one byte of alpha read as white.
 * SetPixels and SetAlpha both go through Upload, which checks the byte count, records size and
 * revision, and calls GL only if there is a context; UpdateRegion then patches the image in the
 * same texel format. CreateRenderTarget builds on SetPixels by attaching the texture to a
 * framebuffer with depth and stencil, from which ReadPixels reads back.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Error.h"
#include "engine/render/gl/Context.h"

namespace engine {
namespace {

GLint MinFilter(TextureFilter f) {
  switch (f) {
    case TextureFilter::Nearest:
      return GL_NEAREST;
    case TextureFilter::Linear:
      return GL_LINEAR;
    // Between two levels of a mipmap the nearer one: half the fetches, which a software rasteriser feels.
    case TextureFilter::Mipmapped:
      return GL_LINEAR_MIPMAP_NEAREST;
  }
  return GL_LINEAR;
}

// Upload passes the whole image as the region, so there only a negative size or a wrong byte count
// can fail. The count must match exactly: 3 by 2 texels of four channels need 24 bytes, and a
// longer span is refused too.
void CheckRegion(int x, int y, int width, int height, size_t bytes, int channels, int textureWidth, int textureHeight) {
  if (width < 0 || height < 0 || x < 0 || y < 0 || x + width > textureWidth || y + height > textureHeight)
    throw ArgumentOutOfRangeError("region", "the region lies outside the texture");
  if (bytes != static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels))
    throw ArgumentError("the texels hold " + std::to_string(bytes) + " bytes, not width * height * " +
                        std::to_string(channels));
}

// The GL formats of texels of four bytes (RGBA) or of one (alpha, read as white).
struct Format {
  GLint internal;
  GLenum format;
};
// One counter serves all textures. The first value handed out is 1, which leaves 0 to a texture
// that was never uploaded.
uint64_t NextRevision() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

Format FormatOf(int channels) { return channels == 1 ? Format{GL_R8, GL_RED} : Format{GL_RGBA8, GL_RGBA}; }

// The next level of a mipmap, each texel the mean of the (up to) four beneath it. Made here rather
// than by the driver: a software rasteriser compiles a blit shader for its first mipmap, a stall of
// a few tenths of a second before the first frame.
std::vector<uint8_t> HalveLevel(std::span<const uint8_t> texels, int width, int height, int channels) {
  // Sizes round down but stay at least 1, as GL expects of mipmap levels: 5 by 1 becomes 2 by 1.
  int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  const auto n = static_cast<size_t>(channels);
  std::vector<uint8_t> half(static_cast<size_t>(w) * static_cast<size_t>(h) * n);
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(
        texels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * n +
               static_cast<size_t>(c)]);
  };
  for (int y = 0; y < h; ++y) {
    // The clamp matters once a side is down to one texel: with height 1, y0 and y1 are both 0 and
    // the row counts twice, so the divisor can stay 4.
    int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < w; ++x) {
      int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      uint8_t* out = &half[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * n];
      // Adding 2 before the division rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 /
      // 4 gives 11 where 43 / 4 would give 10.
      for (int c = 0; c < channels; ++c)
        out[c] = static_cast<uint8_t>((at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
    }
  }
  return half;
}

// Uploads the levels below the bound texture's first, down to one texel.
void UploadMipmaps(std::span<const uint8_t> texels, int width, int height, int channels) {
  const Format f = FormatOf(channels);
  std::vector<uint8_t> level;
  // An 8 by 2 image gets levels of 4 by 1, 2 by 1 and 1 by 1. The chain has to reach 1 by 1, since
  // GL treats a texture with a mipmap filter and missing levels as incomplete.
  for (int depth = 1; width > 1 || height > 1; ++depth) {
    level = HalveLevel(depth == 1 ? texels : level, width, height, channels);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, depth, f.internal, width, height, 0, f.format, GL_UNSIGNED_BYTE, level.data());
  }
}

}  // namespace

Texture::~Texture() {
  if (!gl::HasContext()) return;
  if (handle_) glDeleteTextures(1, &handle_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void Texture::SetPixels(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter, TextureWrap wrap) {
  Upload(width, height, rgba, 4, filter, wrap);
}

void Texture::SetAlpha(int width, int height, std::span<const uint8_t> alpha, TextureFilter filter, TextureWrap wrap) {
  Upload(width, height, alpha, 1, filter, wrap);
}

void Texture::Upload(int width, int height, std::span<const uint8_t> texels, int channels, TextureFilter filter,
                     TextureWrap wrap) {
  CheckRegion(0, 0, width, height, texels.size(), channels, width, height);
  // Kept even without a context, so that UpdateRegion can still check its regions and the revision
  // still moves on.
  width_ = width;
  height_ = height;
  channels_ = channels;
  revision_ = NextRevision();
  if (!gl::HasContext()) return;
  if (!handle_) glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  // Rows are tightly packed; at GL's default alignment of 4, rows of three one-byte texels would
  // be read as if they lay 4 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const Format f = FormatOf(channels);
  glTexImage2D(GL_TEXTURE_2D, 0, f.internal, width, height, 0, f.format, GL_UNSIGNED_BYTE, texels.data());
  // One byte a texel is the alpha of a white image.
  const bool alpha = channels == 1;
  // Set for both kinds, because a texture that goes from SetAlpha to SetPixels would otherwise
  // keep the white swizzle.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
  GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  if (filter == TextureFilter::Mipmapped) UploadMipmaps(texels, width, height, channels);
}

void Texture::UpdateRegion(int x, int y, int width, int height, std::span<const uint8_t> texels) {
  CheckRegion(x, y, width, height, texels.size(), channels_, width_, height_);
  revision_ = NextRevision();
  if (!handle_) return;
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, FormatOf(channels_).format, GL_UNSIGNED_BYTE, texels.data());
  // The filter is not stored in the object, so GL is asked for it. Only level 0 was patched, and
  // the levels below have to be rebuilt to match.
  GLint minFilter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  if (minFilter == GL_LINEAR_MIPMAP_NEAREST) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture& Texture::CreateRenderTarget(std::string name, int width, int height) {
  if (width <= 0 || height <= 0) throw ArgumentOutOfRangeError("width", "a render target needs a positive size");
  auto& t = assets::Store().Create<Texture>(std::move(name));
  std::vector<uint8_t> clear(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  t.SetPixels(width, height, clear);
  if (!gl::HasContext()) return t;
  glGenFramebuffers(1, &t.framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.handle_, 0);
  glGenRenderbuffers(1, &t.depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Unbound before the status is judged, so that the throw too leaves the default framebuffer
  // bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw InvalidOperationError("the render target framebuffer is incomplete");
  return t;
}

std::vector<uint8_t> Texture::ReadPixels() const {
  // Only a render target has a framebuffer to read from. The call ends with the default
  // framebuffer bound, so a caller drawing into another one must bind it again.
  if (!framebuffer_ || !gl::HasContext()) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

}  // namespace engine
