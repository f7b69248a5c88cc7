/*
 * Picks the main camera and converts points between world space, the 0 to 1 view and pixels. Both
 * directions go through ViewProjection, whose aspect comes from PixelSize, so a new target or
 * window size shows in the next call; nothing is cached here. The pixel versions only scale the
 * viewport ones.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr Vec2 kDefaultPixelSize{1280, 720};
}  // namespace

Camera* Camera::Main() {
  RenderWorld* w = RenderWorld::Find();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : w->cameras.Items()) {
    if (c->GetNode().CompareTag("MainCamera")) return c;
    // A tagged camera wins at once, even one that draws into a texture; the strict comparison
    // keeps the earlier of two equal depths.
    if (!c->TargetTexture() && (!first || c->depth_ < first->depth_)) first = c;
  }
  return first;
}

Vec2 Camera::PixelSize() const {
  if (Texture* t = TargetTexture()) return {t->Width(), t->Height()};
  if (Renderer* r = render::Find()) return Vec2(r->ScreenSize());
  return kDefaultPixelSize;
}

float Camera::Aspect() const {
  Vec2 size = PixelSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The node's scale is left out, so scaling it cannot stretch the view.
  return glm::inverse(Compose(t.Position(), t.Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView_ * kDeg2Rad, Aspect(), nearClip_, farClip_);
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  Mat4 inverse = glm::inverse(ViewProjection());
  Vec2 ndc = viewport * 2.0f - 1.0f;
  // The projection maps depth to -1..1, so z = -1 is the near plane and 1 the far one; viewport
  // (0.75, 0.5) gives ndc (0.5, 0).
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const { return ViewportPointToRay(pixels / PixelSize()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
  float distance = glm::dot(world - GetTransform().Position(), GetTransform().Forward());
  // In the camera's own plane w nears zero, so the middle of the view stands in for a division
  // that would blow up. Behind the camera w is negative and x and y come out mirrored: check that
  // z is positive before using them.
  if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, distance};
  return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  Vec2 size = PixelSize();
  return {v.x * size.x, v.y * size.y, v.z};
}

ENGINE_RENDER_REGISTRY(Camera, cameras)

}  // namespace engine
