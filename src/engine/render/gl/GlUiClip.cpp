#include <GLES3/gl3.h>

#include "engine/render/gl/GlUiBatch.h"

// The clip and mask half of the interface batch.
namespace engine::gl {

Vec4 GlUiBatch::PixelBox(const Rect& rect) const {
  Vec2 lo(1e9f), hi(-1e9f);
  for (Vec2 corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.y + rect.height), Vec2(rect.x + rect.width, rect.y)}) {
    Vec4 clip = transform_ * Vec4(corner, 0.0f, 1.0f);
    Vec2 ndc = Vec2(clip) / std::max(clip.w, 1e-6f);
    Vec2 pixel = (ndc * 0.5f + 0.5f) * Vec2(viewport_);
    lo = glm::min(lo, pixel), hi = glm::max(hi, pixel);
  }
  return {lo, hi};
}

void GlUiBatch::PushClip(const Rect& rect) {
  Flush();
  Vec4 box = PixelBox(rect);
  if (!clips_.empty()) {
    const Vec4& outer = clips_.back();
    box = {std::max(box.x, outer.x), std::max(box.y, outer.y), std::min(box.z, outer.z), std::min(box.w, outer.w)};
  }
  clips_.push_back(box);
  ApplyClip();
}

void GlUiBatch::PopClip() {
  Flush();
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void GlUiBatch::ApplyClip() const {
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Vec4& b = clips_.back();
  int x0 = static_cast<int>(std::floor(b.x)), y0 = static_cast<int>(std::floor(b.y));
  int x1 = static_cast<int>(std::ceil(b.z)), y1 = static_cast<int>(std::ceil(b.w));
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

// Each mask raises the stencil by one inside its shape; what follows shows where the stencil equals the depth.
// Its end lowers the shape again, so the stencil is back at zero after every mask, and one clear a pass serves.
void GlUiBatch::PushMask() {
  Flush();
  if (stencilUnknown_) ZeroStencil();
  masks_.emplace_back();
  shaping_ = true;
  ApplyStencil();
}

void GlUiBatch::EndMaskShape() {
  Flush();
  shaping_ = false;
  ApplyStencil();
}

void GlUiBatch::PopMask() {
  Flush();
  if (masks_.empty()) return;
  auto level = static_cast<GLint>(masks_.size());
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_EQUAL, level, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
  shaping_ = true;
  for (const Piece& piece : masks_.back()) Submit(piece.style, piece.vertices, piece.indices);
  shaping_ = false;
  masks_.pop_back();
  ApplyStencil();
}

// Clearing the stencil alone keeps the depth beside it, which costs a software rasteriser a pass
// over the whole target: done only when a pass's first mask needs it.
void GlUiBatch::ZeroStencil() {
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xFF);
  glClear(GL_STENCIL_BUFFER_BIT);
  ApplyClip();
  stencilUnknown_ = false;
}

void GlUiBatch::ApplyStencil() const {
  auto level = static_cast<GLint>(masks_.size());
  if (level == 0) {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  if (shaping_) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, level - 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  } else {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
}

}  // namespace engine::gl
