/*
 * Looks up meshes and the one painted material by name before making them, and shows a mesh with
 * that material on a new node.
 */
#include "content/Models.h"

#include "engine/scene/Node.h"

namespace content::models {

// The name alone is the key: a later call with the same name gets the first mesh and its recipe
// does not run, so different shapes need different names.
engine::Mesh& Cached(const std::string& name, const std::function<void(engine::MeshBuilder&)>& recipe) {
  if (auto* made = engine::assets::Find<engine::Mesh>(name)) return *made;
  engine::MeshBuilder builder;
  recipe(builder);
  return builder.Build(name);
}

engine::Material& Painted() {
  constexpr const char* kName = "props painted";
  if (auto* made = engine::assets::Find<engine::Material>(kName)) return *made;
  return engine::Material::Create(kName, engine::ShaderKind::LitColor);
}

engine::MeshRenderer& Show(engine::Mesh& mesh, const std::string& name, engine::Transform* parent) {
  engine::Node& node = engine::Node::Create(name, parent);
  return node.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
    r.SetMesh(&mesh);
    r.SetMaterial(&Painted());
  });
}

}  // namespace content::models
