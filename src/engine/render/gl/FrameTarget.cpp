/*
 * Begin chooses between the window and an offscreen buffer and remembers the choice in offscreen_;
 * Finish acts on it, so the two are called in pairs with the same screen size. The offscreen
 * buffers are kept from frame to frame and made again only when the size or the sample count
 * changes.
 */
#include "engine/render/gl/FrameTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Context.h"

namespace engine::gl {
namespace {

// A multisampled picture resolves only into a window of the same format.
GLenum WindowFormat() {
  // The query reads the bound framebuffer, so the window is bound first; Create binds its own
  // afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint alpha = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
  return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

FrameTarget::~FrameTarget() {
  if (HasContext()) Release();
}

void FrameTarget::Release() {
  // framebuffer_ stands for all three names, which Create makes together.
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

void FrameTarget::Create(Vec2i size, int samples) {
  Release();
  GLenum format = WindowFormat();
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  // With 0 samples this makes ordinary single-sampled storage, so the scaled case shares the path.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  size_ = size;
  samples_ = samples;
}

Vec2i FrameTarget::Begin(Vec2i screen, const RenderQuality& quality) {
  // A multisampled buffer resolves only at its own size, so sampling keeps the full size.
  Vec2i size = quality.msaaSamples > 0 ? screen : glm::max(Vec2i(Vec2(screen) * quality.renderScale), Vec2i(1));
  // 1920 by 1080 at scale 0.5 gives 960 by 540, drawn offscreen; at scale 1 without multisampling
  // the size equals the screen and the window is used directly.
  offscreen_ = quality.msaaSamples > 0 || size != screen;
  if (!offscreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return screen;
  }
  if (!framebuffer_ || size != size_ || quality.msaaSamples != samples_) Create(size, quality.msaaSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return size;
}

void FrameTarget::Finish(Vec2i screen) {
  if (!offscreen_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied. Equal sizes map pixel to pixel, so filtering is needed only when
  // scaling.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                    size_ == screen ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
