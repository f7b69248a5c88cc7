#pragma once
// A perspective view of the world, drawn into the window or a texture. Enabled
// cameras draw in depth order; a later one that clears the whole view hides
// those before it, so switching cameras is enabling one and disabling another.

#include "engine/render/Registered.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

enum class CameraClear { Sky, Color, Depth, Nothing };

class Camera : public Component {
 public:
  // Vertical field of view in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClip() const { return nearClip_; }
  void SetNearClip(float distance) { nearClip_ = distance; }
  float FarClip() const { return farClip_; }
  void SetFarClip(float distance) { farClip_ = distance; }
  CameraClear Clear() const { return clear_; }
  void SetClear(CameraClear clear) { clear_ = clear; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
  // Layers drawn after the rest of this view, over it, with the depth cleared
  // (a carried box never sinks into a shelf).
  int32_t OverlayMask() const { return overlayMask_; }
  void SetOverlayMask(int32_t mask) { overlayMask_ = mask; }
  // A render target (Texture::CreateRenderTarget); null draws into the window.
  Texture* TargetTexture() const { return target_.TryGet(); }
  void SetTargetTexture(Texture* target) { target_ = target; }

  // The enabled camera tagged "MainCamera", else the enabled window camera of least depth.
  static Camera* Main();

  // Pixels of what it draws into: its target, the renderer's screen, or 1280x720 without either.
  Vec2 PixelSize() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  // From a pixel (origin at the lower left) into the world, from the near plane.
  Ray ScreenPointToRay(Vec2 pixels) const;
  // From a point of the view, (0, 0) lower left to (1, 1) upper right.
  Ray ViewportPointToRay(Vec2 viewport) const;
  // Pixels (origin at the lower left) and, in z, the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;

  ENGINE_RENDER_REGISTERED
  float fieldOfView_ = 60.0f;
  float nearClip_ = 0.05f;
  float farClip_ = 200.0f;
  CameraClear clear_ = CameraClear::Sky;
  Color background_ = Color::Hex(0x20242A);
  float depth_ = 0.0f;
  int32_t cullingMask_ = layers::kAll;
  int32_t overlayMask_ = 0;
  Ref<Texture> target_;
  ENGINE_CLASS(Camera, Component, (), (),
               (fieldOfView_, nearClip_, farClip_, clear_, background_, depth_, cullingMask_, overlayMask_, target_))
};

}  // namespace engine
