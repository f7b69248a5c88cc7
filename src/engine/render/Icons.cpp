/*
 * Frames a model with a perspective view and draws it once into a texture. Both DrawIcon overloads
 * reduce their input to a list of parts, and DrawParts bounds them, places the view and hands a
 * draw list to the renderer's studio pass. Parts only point at their meshes and materials, which
 * must stay alive until the call returns.
 */
#include "engine/render/Icons.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Node.h"

namespace engine::render {
namespace {
// The model's sphere fills the picture but for this margin.
constexpr float kMargin = 1.05f;

struct Part {
  const Mesh* mesh;
  const Material* material;
  Mat4 model;
  Color tint;
};

bool DrawParts(Texture& target, std::span<const Part> parts, const IconView& look) {
  auto* renderer = dynamic_cast<gl::GlRenderer*>(Find());
  if (!renderer || !target.Framebuffer()) {
    log::Errorf("no icon into {}: {}", target.Name(), renderer ? "it is no render target" : "there is no renderer");
    return false;
  }
  if (parts.empty()) return false;
  // Starts from the first part's box, not an empty one, which would pull the origin into the
  // frame.
  Bounds box = TransformBounds(parts[0].mesh->LocalBounds(), parts[0].model);
  for (const Part& p : parts) {
    Bounds b = TransformBounds(p.mesh->LocalBounds(), p.model);
    box.Encapsulate(b.Min());
    box.Encapsulate(b.Max());
  }
  // The floor keeps the distance above zero when all vertices share one point.
  float radius = std::max(glm::length(box.extents), 1e-3f);
  float fov = look.fieldOfView * kDeg2Rad;
  // The sine, not the tangent, makes the view's edge touch the sphere: at 25 degrees the eye
  // stands 1.05 / sin(12.5°), about 4.85 radii, away.
  float distance = radius * kMargin / std::sin(fov * 0.5f);
  Quat rotation = EulerToQuat(look.rotation);
  gl::View view;
  view.forward = rotation * axis::forward;
  view.eye = box.center - view.forward * distance;
  view.view = glm::inverse(Compose(view.eye, rotation, Vec3(1)));
  view.size = {target.Width(), target.Height()};
  float aspect = static_cast<float>(view.size.x) / static_cast<float>(view.size.y);
  // The planes lie two radii either side of the middle, about 2.85 and 6.85 radii at 25 degrees.
  // Above roughly 63 degrees the near one would fall behind the eye, so it is held at 0.01.
  view.projection = glm::perspectiveLH_NO(fov, aspect, std::max(distance - 2 * radius, 0.01f), distance + 2 * radius);
  view.background = look.background;
  gl::DrawList list;
  for (const Part& p : parts) list.Add(*p.mesh, *p.material, p.model, p.tint, distance);
  list.Finish();
  RenderStats stats;
  renderer->Scene().DrawStudio(view, list, target, stats);
  return true;
}

}  // namespace

bool DrawIcon(Texture& target, const Node& model, const IconView& view) {
  std::vector<MeshRenderer*> renderers;
  model.GetComponentsInChildren(renderers, true);
  // Undoes the model's own placement, so the icon is the same wherever the node stands and however
  // it is turned or scaled.
  Mat4 toModel = glm::inverse(model.GetTransform().LocalToWorld());
  std::vector<Part> parts;
  for (const MeshRenderer* r : renderers)
    if (r->GetMesh() && r->GetMaterial())
      parts.push_back({r->GetMesh(), r->GetMaterial(), toModel * r->GetTransform().LocalToWorld(), r->GetColor()});
  return DrawParts(target, parts, view);
}

bool DrawIcon(Texture& target, const Mesh& mesh, const Material& material, const IconView& view) {
  const Part part{&mesh, &material, Mat4(1.0f), Color::White()};
  return DrawParts(target, {&part, 1}, view);
}

}  // namespace engine::render
