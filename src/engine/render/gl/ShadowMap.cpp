/*
 * Renders the shadow casters near the view into a depth texture as seen from the light. Render
 * creates the GL objects on first use, fits an orthographic box to the view, culls and draws the
 * casters, and leaves in matrix_ the transform that the lookup needs. The texture and matrix
 * belong together, and both last until the next Render.
 */
#include "engine/render/gl/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/Context.h"

namespace engine::gl {
namespace {
// The map covers a square this many metres across the view's middle, and this deep along the light.
constexpr float kRadius = 14.0f;
constexpr float kDepth = 60.0f;
// The square's centre lies this share of its radius in front of the eye.
constexpr float kAhead = 0.6f;
// Polygon offset pushes the stored depths away from the light, which keeps lit surfaces from
// shadowing themselves.
constexpr float kSlopeBias = 2.0f, kConstantBias = 4.0f;
}  // namespace

ShadowMap::~ShadowMap() {
  if (!HasContext()) return;
  if (texture_) glDeleteTextures(1, &texture_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void ShadowMap::Create() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns the result of the depth test instead of the depth, and
  // linear filtering can blend neighbouring results.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

// An orthographic box along the light, moved in whole texels so shadow edges do not crawl as the view turns.
Mat4 ShadowMap::LightViewProjection(const View& view, Vec3 toLight) const {
  // Only the heading counts. Looking straight up or down leaves no heading, and the square then
  // centres on the eye instead of normalizing a zero vector.
  Vec3 ahead = view.forward;
  ahead.y = 0;
  ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : Vec3(0);
  Vec3 center = view.eye + ahead * (kRadius * kAhead);
  // An up axis parallel to the light would leave the rotation undefined, so a nearly vertical
  // light uses another one.
  Quat rotation = LookRotation(-toLight, std::abs(toLight.y) > 0.99f ? axis::forward : axis::up);
  Vec3 local = glm::inverse(rotation) * center;
  // The square is 28 m wide over 2048 texels, about 0.0137 m each. A local.x of 1.0 is 73.14
  // texels and snaps to 73, or about 0.998. Depth along the light needs no snapping.
  float texel = 2.0f * kRadius / static_cast<float>(kSize);
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  center = rotation * local;
  // The light's eye sits 30 m toward the light, so the 60 m box reaches 30 m to either side of the
  // centre.
  Mat4 lightView = glm::inverse(Compose(center + toLight * (kDepth * 0.5f), rotation, Vec3(1)));
  return glm::orthoLH_NO(-kRadius, kRadius, -kRadius, kRadius, 0.0f, kDepth) * lightView;
}

void ShadowMap::Render(const View& view, Vec3 toLight, RendererRegistry& renderers, MeshPass& pass,
                       RenderStats& stats) {
  if (!texture_) Create();
  Mat4 viewProj = LightViewProjection(view, toLight);
  RenderStats unused;
  // Overlay layers are left out, so they cast no shadows here.
  list_.Build(renderers, Frustum(viewProj), view.eye,
              {.layerMask = view.layerMask & ~view.overlayMask, .castersOnly = true, .coarsest = true}, unused);
  // This framebuffer and viewport stay set on return, so the next pass must set its own.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // The depth mask also governs glClear; with it off the old depths would remain.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  pass.DrawDepth(list_.Opaque(), list_.Instances(), viewProj, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Scales first, then shifts, taking clip space to texture space: -1 becomes 0, 0 becomes 0.5 and
  // 1 becomes 1.
  Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  matrix_ = bias * viewProj;
}

}  // namespace engine::gl
