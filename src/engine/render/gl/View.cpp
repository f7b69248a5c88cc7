/*
 * Takes a snapshot of a camera for drawing: later camera changes do not reach the copied values,
 * but the camera pointer still needs the camera alive.
 */
#include "engine/render/gl/View.h"

#include "engine/scene/Transform.h"

namespace engine::gl {

View View::Of(const Camera& camera, Vec2i size) {
  View v;
  v.view = camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix();
  v.eye = camera.GetTransform().Position();
  v.forward = camera.GetTransform().Forward();
  v.size = size;
  v.layerMask = camera.CullingMask();
  v.overlayMask = camera.OverlayMask();
  v.clear = camera.Clear();
  v.background = camera.BackgroundColor();
  v.camera = &camera;
  return v;
}

}  // namespace engine::gl
