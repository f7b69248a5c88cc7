#include "content/ShopScene.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace content {
namespace {
using namespace engine;

constexpr float kHalfWidth = 6, kDepth = 12, kHeight = 3.2f;

MeshRenderer& Put(Mesh& mesh, Material& material, const std::string& name) {
  Node& node = Node::Create(name);
  return node.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(&mesh);
    r.SetMaterial(&material);
  });
}

void AddWallCollider(Vec3 center, Vec3 size) {
  Node& wall = Node::Create("wall collider");
  wall.GetTransform().SetPosition(center);
  wall.AddComponent<BoxCollider>([&](BoxCollider& c) { c.SetSize(size); });
}

void BuildRoom() {
  Material& painted = Material::Create("shop painted", ShaderKind::LitColor);
  MeshBuilder room;
  room.Box({2 * kHalfWidth, 0.2f, kDepth}, 0, Color::Hex(0xD2A877), {{0, -0.1f, kDepth / 2}});
  room.Box({0.2f, kHeight, kDepth}, 0, Color::Hex(0xF4EEE4), {{-kHalfWidth - 0.1f, kHeight / 2, kDepth / 2}});
  room.Box({0.2f, kHeight, kDepth}, 0, Color::Hex(0xF4EEE4), {{kHalfWidth + 0.1f, kHeight / 2, kDepth / 2}});
  room.Box({2 * kHalfWidth, kHeight, 0.2f}, 0, Color::Hex(0x1F6F6B), {{0, kHeight / 2, kDepth + 0.1f}});
  room.Box({2 * kHalfWidth, kHeight, 0.2f}, 0, Color::Hex(0xF4EEE4), {{0, kHeight / 2, -0.1f}});
  Put(room.Build("shop room"), painted, "shop room");
  AddWallCollider({0, -0.1f, kDepth / 2}, {2 * kHalfWidth, 0.2f, kDepth});
  AddWallCollider({-kHalfWidth - 0.1f, kHeight / 2, kDepth / 2}, {0.2f, kHeight, kDepth});
  AddWallCollider({kHalfWidth + 0.1f, kHeight / 2, kDepth / 2}, {0.2f, kHeight, kDepth});
  AddWallCollider({0, kHeight / 2, kDepth + 0.1f}, {2 * kHalfWidth, kHeight, 0.2f});
  AddWallCollider({0, kHeight / 2, -0.1f}, {2 * kHalfWidth, kHeight, 0.2f});
}

void BuildLight() {
  Material& sky = Material::Create("sky", ShaderKind::Sky);
  render::Lighting().sky = &sky;
  Node& pivot = Node::Create("sun pivot");
  pivot.GetTransform().SetEulerAngles({0, -60, -120});
  Node& sun = Node::Create("sun", &pivot.GetTransform());
  sun.GetTransform().SetLocalEulerAngles({0, 90, 0});
  sun.AddComponent<Light>();
}

}  // namespace

void BuildShop() {
  BuildRoom();
  BuildLight();
  Node& eye = Node::Create("view");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition({0, 1.6f, 1});
  eye.GetTransform().SetEulerAngles({10, 0, 0});
  eye.AddComponent<Camera>();
}

}  // namespace content
