#pragma once
// One view to draw: a camera's, or an icon's made up in code.

#include "engine/render/Camera.h"

namespace engine::gl {

struct View {
  Mat4 view{1}, projection{1};
  Vec3 eye{0}, forward{0, 0, 1};
  Vec2i size{1, 1};
  int32_t layerMask = -1;
  int32_t overlayMask = 0;
  CameraClear clear = CameraClear::Sky;
  Color background = Color::Black();
  const Camera* camera = nullptr;  // null for views made up in code

  Mat4 ViewProjection() const { return projection * view; }
  float PixelsPerMetre() const { return projection[1][1] * static_cast<float>(size.y) * 0.5f; }
  static View Of(const Camera& camera, Vec2i size);
};

}  // namespace engine::gl
