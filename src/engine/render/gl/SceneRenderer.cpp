/*
 * Draws a view in a fixed order: clear, the world's layers, the caller's callback, then the
 * overlay layers over a fresh depth buffer. CollectLayers fills list_ and DrawLayers draws from
 * it, so the world must be drawn before the overlay is collected into the same list. RenderShadows
 * has to run before DrawView, which reads the shadow map and shadowsReady_ it leaves behind.
 * DrawStudio stands apart, drawing a ready-made list into a texture under constant lighting.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/ColorSpace.h"

namespace engine::gl {
namespace {
// The icons' studio: soft light all round and a key light from the upper left of the view.
constexpr Vec3 kStudioSky{0.62f, 0.62f, 0.64f}, kStudioEquator{0.48f, 0.47f, 0.46f}, kStudioGround{0.3f, 0.29f, 0.28f};
constexpr Vec3 kStudioKey{0.75f, 0.73f, 0.7f};
// Given in view space and not of unit length; DrawStudio turns it into world space and normalizes
// it, so the light follows the camera.
constexpr Vec3 kStudioKeyFromView{-0.45f, 0.75f, -0.5f};
}  // namespace
SceneRenderer::SceneRenderer()
    : white_(std::make_unique<Texture>()), black_(std::make_unique<Texture>()), meshes_(shaders_, instanceBuffer_) {
  const uint8_t white[4] = {255, 255, 255, 255}, black[4] = {0, 0, 0, 255};
  white_->SetPixels(1, 1, white);
  black_->SetPixels(1, 1, black);
  meshes_.SetDefaultTextures(white_->Handle(), black_->Handle());
}

SceneRenderer::~SceneRenderer() = default;

ViewUniforms SceneRenderer::Uniforms(const View& view, const RenderWorld& world) const {
  const LightingSettings& l = world.lighting;
  ViewUniforms u;
  u.viewProj = view.ViewProjection();
  // Mat3 drops the view's translation, leaving only its rotation, so moving the eye does not
  // change this matrix.
  u.viewRotationProj = view.projection * Mat4(Mat3(view.view));
  u.eye = view.eye;
  u.viewport = Vec2(view.size);
  u.ambientSky = LinearRgb(l.ambientSky);
  u.ambientEquator = LinearRgb(l.ambientEquator);
  u.ambientGround = LinearRgb(l.ambientGround);
  u.fogColor = LinearRgb(l.fogColor);
  // Fog from 10 to 60 gives a factor of 1 / 50 = 0.02. The floor of 0.01 caps it at 100 and
  // prevents a division by zero when both ends are equal.
  u.fog = {l.fogStart, 1.0f / std::max(l.fogEnd - l.fogStart, 0.01f), l.fog ? 1.0f : 0.0f};
  // Without a sun the defaults stay: a direction straight up and a black colour, which add no
  // sunlight.
  if (const Light* sun = Light::Sun()) {
    u.toSun = -sun->Direction();
    u.sunColor = LinearRgb(sun->GetColor()) * sun->Intensity();
  }
  if (shadowsReady_) {
    u.shadowMap = shadowMap_.DepthTexture();
    u.shadowMatrix = shadowMap_.Matrix();
    u.shadowTexel = shadowMap_.Texel();
  }
  return u;
}

// The result holds until the next call, so views drawn in between share one map. With no sun, or
// one of zero intensity, the meshes use variants without SHADOWS.
void SceneRenderer::RenderShadows(const View& view, RenderWorld& world, RenderStats& stats) {
  const Light* sun = Light::Sun();
  shadowsReady_ = sun && sun->Intensity() > 0.0f;
  if (!shadowsReady_) return;
  shadowMap_.Render(view, -sun->Direction(), world.renderers, meshes_, stats);
}

void SceneRenderer::Clear(const View& view, const RenderWorld& world) const {
  GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  if (view.clear == CameraClear::Nothing) return;
  if (view.clear == CameraClear::Sky || view.clear == CameraClear::Color) {
    Color c = view.clear == CameraClear::Color ? view.background : world.lighting.ambientSky;
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  // glClear obeys the write masks, and a blended draw may have left depth writes off.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(bits);
}

void SceneRenderer::DrawView(const View& view, RenderWorld& world, RenderStats& stats,
                             const std::function<void()>& beforeOverlay) {
  auto state = [&view] {
    glViewport(0, 0, view.size.x, view.size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);
  };
  state();
  Clear(view, world);
  ViewUniforms u = Uniforms(view, world);
  // With layers 0111 and overlay 0100, the world gets 0011 and the overlay 0100; an overlay layer
  // the view does not show is in neither.
  const int32_t worldMask = view.layerMask & ~view.overlayMask, overlayMask = view.layerMask & view.overlayMask;
  CollectLayers(view, u, world, worldMask, true, stats);
  DrawLayers(view, u, world, worldMask, true, stats);
  if (beforeOverlay) {
    beforeOverlay();
    // The callback may draw with GL state of its own, so the view's is set again.
    state();
  }
  if (!overlayMask) return;
  // An overlay with nothing in view keeps the world's depth: clearing it would cost a full pass.
  CollectLayers(view, u, world, overlayMask, false, stats);
  if (list_.Empty()) return;
  // Depth and stencil together: a software rasteriser clears either alone by reading and writing both.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // With depth cleared, the overlay covers the world however far away its meshes are.
  DrawLayers(view, u, world, overlayMask, false, stats);
}

// `main`: the view's world, with the blobs under it; else the overlay alone.
void SceneRenderer::CollectLayers(const View& view, const ViewUniforms& u, RenderWorld& world, int32_t mask, bool main,
                                  RenderStats& stats) {
  Frustum frustum(u.viewProj);
  // The overlay is drawn over the world, so the world's occluders must not cull it and it gets no
  // occlusion test.
  if (main) occlusion_.Prepare(world.occluders.Items(), frustum, view.eye);
  list_.Build(world.renderers, frustum, view.eye,
              {.layerMask = mask,
               .contactShadows = main,
               .pixelsPerMetre = view.PixelsPerMetre(),
               .occlusion = main ? &occlusion_ : nullptr},
              stats);
}

// `main`: the view's world, with its sky, contact shadows, billboards and outlines; else the overlay alone.
void SceneRenderer::DrawLayers(const View& view, const ViewUniforms& u, const RenderWorld& world, int32_t mask,
                               bool main, RenderStats& stats) {
  meshes_.Draw(list_.Opaque(), list_.Instances(), u, shadowsReady_, stats);
  if (main) {
    contactShadows_.Draw(list_.ContactShadows(), u.viewProj, instanceBuffer_, shaders_, stats);
    const Material* sky = world.lighting.sky.TryGet();
    if (view.clear == CameraClear::Sky && sky) sky_.Draw(*sky, u, meshes_, shaders_, stats);
  }
  // Comes after the opaque meshes and the sky because blending needs the colours behind it. The
  // contact shadows share the instance buffer, so Draw uploads the instances again.
  meshes_.Draw(list_.Transparent(), list_.Instances(), u, shadowsReady_, stats);
  if (!main) return;
  // These passes take their layers from the view, so a narrowed copy keeps overlay outlines out of
  // the world.
  View masked = view;
  masked.layerMask = mask;
  billboards_.Draw(masked, world.sprites.Items(), world.particles.Items(), u, meshes_, stats);
  outlines_.Draw(masked, world.outlines.Items(), shaders_, stats);
  // Transparent draws can leave blending on and depth writes off, and outlines leave culling off.
  SetBlendState(BlendMode::Opaque, false);
}

void SceneRenderer::DrawStudio(const View& view, const DrawList& list, const Texture& target, RenderStats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glViewport(0, 0, view.size.x, view.size.y);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Fog and the shadow map stay at their zero defaults, so icons do not depend on the world's
  // settings.
  ViewUniforms u;
  u.viewProj = view.ViewProjection();
  u.eye = view.eye;
  u.viewport = Vec2(view.size);
  u.ambientSky = kStudioSky;
  u.ambientEquator = kStudioEquator;
  u.ambientGround = kStudioGround;
  // The zero w keeps the camera's position out of the result, as this is a direction.
  u.toSun = glm::normalize(Vec3(glm::inverse(view.view) * Vec4(kStudioKeyFromView, 0.0f)));
  u.sunColor = kStudioKey;
  meshes_.Draw(list.Opaque(), list.Instances(), u, false, stats);
  meshes_.Draw(list.Transparent(), list.Instances(), u, false, stats);
  SetBlendState(BlendMode::Opaque, false);
  // Binds the default framebuffer, not the one bound before, so a caller drawing elsewhere must
  // bind its own again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
