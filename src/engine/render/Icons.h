#pragma once
// Icons of products and furniture: pictures of their own models, drawn into a
// render target from a chosen angle under a fixed studio light, on a clear background.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Node;

struct IconView {
  // Euler degrees of the camera that looks at the model's middle (positive pitch looks down).
  Vec3 rotation{25, -35, 0};
  float fieldOfView = 25;
  Color background = Color::Clear();
};

namespace render {
// Draws the mesh renderers of `model` and its children (a template's dormant ones too), framed to fill
// `target` (Texture::CreateRenderTarget). False, with a logged reason, without a renderer.
bool DrawIcon(Texture& target, const Node& model, const IconView& view = {});
bool DrawIcon(Texture& target, const Mesh& mesh, const Material& material, const IconView& view = {});
}  // namespace render

}  // namespace engine
