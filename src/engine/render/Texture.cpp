#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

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

void CheckRegion(int x, int y, int width, int height, size_t bytes, int textureWidth, int textureHeight) {
  if (width < 0 || height < 0 || x < 0 || y < 0 || x + width > textureWidth || y + height > textureHeight)
    throw ArgumentOutOfRangeError("region", "the region lies outside the texture");
  if (bytes != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw ArgumentError("rgba holds " + std::to_string(bytes) + " bytes, not width * height * 4");
}

}  // namespace

Texture::~Texture() {
  if (!gl::HasContext()) return;
  if (handle_) glDeleteTextures(1, &handle_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void Texture::SetPixels(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter, TextureWrap wrap) {
  CheckRegion(0, 0, width, height, rgba.size(), width, height);
  width_ = width;
  height_ = height;
  if (!gl::HasContext()) return;
  if (!handle_) glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
  GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UpdateRegion(int x, int y, int width, int height, std::span<const uint8_t> rgba) {
  CheckRegion(x, y, width, height, rgba.size(), width_, height_);
  if (!handle_) return;
  glBindTexture(GL_TEXTURE_2D, handle_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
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
  glGenRenderbuffers(1, &t.depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &t.framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.handle_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw InvalidOperationError("the render target framebuffer is incomplete");
  return t;
}

std::vector<uint8_t> Texture::ReadPixels() const {
  if (!framebuffer_ || !gl::HasContext()) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

}  // namespace engine
