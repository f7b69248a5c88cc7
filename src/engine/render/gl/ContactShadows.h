#pragma once
// Soft contact shadows: one instanced draw of darkening quads under the standing objects of a view.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/MeshPass.h"

namespace engine::gl {

class ContactShadows {
 public:
  ContactShadows();
  void Draw(const std::vector<Instance>& blobs, const Mat4& viewProj, StreamBuffer& buffer, ShaderLibrary& shaders,
            RenderStats& stats);

 private:
  std::unique_ptr<Mesh> quad_;
};

}  // namespace engine::gl
