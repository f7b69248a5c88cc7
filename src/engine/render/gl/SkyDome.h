#pragma once
// The sky material on a dome around the eye, at the far plane, behind everything drawn before it.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshPass.h"

namespace engine::gl {

class SkyDome {
 public:
  SkyDome();
  void Draw(const Material& sky, const ViewUniforms& view, MeshPass& pass, ShaderLibrary& shaders, RenderStats& stats);

 private:
  std::unique_ptr<Mesh> dome_;
};

}  // namespace engine::gl
