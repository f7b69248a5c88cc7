/*
 * Gathers static geometry into one mesh for each chunk and material, and makes the nodes that go
 * with it: colliders, barriers, triggers, occluders and renderers. Callers first fill the builders
 * they get from Into, and Build then turns them into renderers. SharedMesh hands out meshes by
 * name and builds one only when the name is new.
 */
#include "content/StaticWorld.h"

#include "content/ShopLayout.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"

namespace content::shop {
using namespace engine;

MeshBuilder& StaticWorld::Into(std::string_view chunk, Material& material) {
  for (Part& part : parts_)
    if (part.chunk == chunk && part.material == &material) return part.builder;
  return parts_.emplace_back(Part{std::string(chunk), &material, MeshBuilder()}).builder;
}

void StaticWorld::Build(Transform* parent) {
  for (const Part& part : parts_) {
    // Into makes a part on first request, so one that got no geometry is still in the list and is
    // passed over here.
    if (part.builder.TriangleCount() == 0) continue;
    // This name is the mesh's key: two materials of one name in a chunk would share the first
    // one's mesh, and a later build under the same name reuses the old mesh even if the geometry
    // has changed.
    std::string name = part.chunk + " / " + part.material->Name();
    Mesh& mesh = SharedMesh(name, [&part] { return part.builder; });
    Place(mesh, *part.material, Vec3(0), 0, parent, name).SetContactShadow(false);
  }
}

Node& Solid(std::string name, Vec3 centre, Vec3 size, int layer, Transform* parent, std::string_view tag, float yaw) {
  Node& node = Node::Create(std::move(name), parent);
  node.SetLayer(layer);
  if (!tag.empty()) node.SetTag(std::string(tag));
  node.GetTransform().SetPosition(centre);
  node.GetTransform().SetEulerAngles({0, yaw, 0});
  node.AddComponent<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
  return node;
}

Node& Barrier(std::string name, Vec3 centre, Vec3 size, Transform* parent, float yaw) {
  // Thick enough for the mesh's cells of 15 cm to see.
  constexpr float kThinnestCarve = 0.35f;
  Node& node = Solid(std::move(name), centre, size, kWallLayer, parent, {}, yaw);
  // Only the carved footprint is widened, not the collider: a wall of 0.1 x 3 x 4 carves 0.35 x 3
  // x 4.
  node.AddComponent<NavObstacle>(
      [size](NavObstacle& o) { o.SetSize(glm::max(size, Vec3(kThinnestCarve, 0, kThinnestCarve))); });
  return node;
}

Node& Trigger(std::string name, Vec3 centre, Vec3 size, int layer, Transform* parent) {
  Node& node = Node::Create(std::move(name), parent);
  node.SetLayer(layer);
  node.GetTransform().SetPosition(centre);
  node.AddComponent<BoxCollider>([size](BoxCollider& box) {
    box.SetSize(size);
    box.SetTrigger(true);
  });
  return node;
}

void Occlude(Vec3 base, Vec2 size, float yaw, Transform* parent) {
  Node& node = Node::Create("occluder", parent);
  // The base is the middle of the bottom edge, so an occluder 3 high is centred 1.5 above it.
  node.GetTransform().SetPosition(base + Vec3(0, size.y / 2, 0));
  node.GetTransform().SetEulerAngles({0, yaw, 0});
  node.AddComponent<Occluder>([size](Occluder& o) { o.SetSize(size); });
}

MeshRenderer& Place(Mesh& mesh, Material& material, Vec3 at, float yaw, Transform* parent, std::string name) {
  Node& node = Node::Create(name.empty() ? std::string(mesh.Name()) : std::move(name), parent);
  // Local to the parent, where Solid and Trigger go through SetPosition.
  node.GetTransform().SetLocalPosition(at);
  node.GetTransform().SetLocalEulerAngles({0, yaw, 0});
  return node.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(&mesh);
    r.SetMaterial(&material);
  });
}

// The shop is the same every time it is built, so a second build (a scene reload) reuses the meshes.
Mesh& SharedMesh(std::string_view name, const std::function<MeshBuilder()>& model) {
  if (Mesh* mesh = assets::Find<Mesh>(name)) return *mesh;
  return model().Build(std::string(name));
}

}  // namespace content::shop
