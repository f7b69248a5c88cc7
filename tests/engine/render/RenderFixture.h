#pragma once
// A world with the renderer over an offscreen GL window, and quick ways to put meshes in it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window_ = Window::Open({.title = "test", .size = {64, 64}, .offscreen = true}).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    world_ = std::make_unique<World>();
    renderer_ = &render::Install(*world_);
  }
  void TearDown() override {
    world_.reset();
    meshes_.clear();
    materials_.clear();
    assets::Store().Clear();
    Material::ClearGlobals();
  }

  // A square of `size` metres in the plane z = 0, facing -z (towards a camera looking along +z).
  Mesh& Square(float size = 1.0f) {
    auto mesh = std::make_unique<Mesh>();
    float h = size * 0.5f;
    MeshData d;
    d.positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    d.normals.assign(4, -axis::forward);
    d.indices = {0, 1, 2, 0, 2, 3};
    mesh->SetData(std::move(d));
    meshes_.push_back(std::move(mesh));
    return *meshes_.back();
  }
  Material& Flat(const Color& color, ShaderKind kind = ShaderKind::Unlit) {
    auto m = std::make_unique<Material>();
    m->SetKind(kind);
    m->SetColor("_Color", color);
    materials_.push_back(std::move(m));
    return *materials_.back();
  }
  MeshRenderer& Place(Mesh& mesh, Material& material, Vec3 at, int layer = 0) {
    Node& node = Node::Create("mesh");
    node.SetLayer(layer);
    node.GetTransform().SetPosition(at);
    return node.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
      r.SetMesh(&mesh);
      r.SetMaterial(&material);
      r.SetContactShadow(false);
    });
  }
  // A camera at the origin looking along +z, into `target` or the window.
  Camera& Eye(Texture* target = nullptr, float depth = 0) {
    Node& node = Node::Create("camera");
    return node.AddComponent<Camera>([&](Camera& c) {
      c.SetTargetTexture(target);
      c.SetClear(CameraClear::Color);
      c.SetBackgroundColor(Color::Black());
      c.SetDepth(depth);
    });
  }
  const RenderStats& Frame() {
    world_->RunFrame(1.0f / 60.0f);
    return renderer_->LastFrameStats();
  }
  static std::array<int, 4> PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  // Colours go through linear light and back, so a channel may end one step off.
  static void ExpectNear(std::array<int, 4> actual, std::array<int, 4> expected) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
  }

  static inline Window* window_ = nullptr;
  std::unique_ptr<World> world_;
  Renderer* renderer_ = nullptr;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<std::unique_ptr<Material>> materials_;
};

}  // namespace engine::testing
