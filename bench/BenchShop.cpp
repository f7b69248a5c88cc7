/*
 * Builds the whole bench scene: the room with its textures, occluders and lamps, then the street,
 * the stock, the sun, the sky and the camera. The geometry is merged into a few meshes where it
 * shares a material, and MakeMesh and Put turn those into nodes with renderers. The room's
 * measures come from the shared constants, while the glazed front and the street use literal
 * numbers that have to agree with one another. Light and sky are created before the hour is set,
 * because SetHour works on what it finds.
 */
#include "BenchShop.h"

#include <cmath>
#include <vector>

#include "BenchModels.h"
#include "BenchScene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"
#include "engine/scene/Node.h"

namespace bench {
using namespace engine;
namespace {

// A texture of `size` pixels whose colour at (x, y) a function gives.
template <class F>
Texture& Paint(const std::string& name, int size, F colorAt, TextureWrap wrap = TextureWrap::Repeat) {
  // Pixels go in row by row, four bytes each, in the order the nested loops visit them. Clamping
  // comes before the cast, because a float outside the byte's range has no defined conversion.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Color c = colorAt(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(mathf::Clamp01(v) * 255.0f));
    }
  auto& t = assets::Store().Create<Texture>(name);
  t.SetPixels(size, size, rgba, TextureFilter::Mipmapped, wrap);
  return t;
}

float Noise(int x, int y) { return static_cast<float>((x * 73856093 ^ y * 19349663) & 255) / 255.0f; }

void BuildRoom() {
  Material& surface = Material::Create("shop surfaces", ShaderKind::Surface);
  Texture& planks = Paint("oak planks", 128, [](int x, int y) {
    // The 128 pixels hold eight planks of 16 rows. Each plank is shifted by a multiple of 37, so
    // the end joints do not line up: plank 1 has its joint at x = 91, plank 2 at x = 54.
    int plank = y / 16, shift = (plank * 37) % 128;
    float grain = 0.92f + 0.08f * Noise((x + shift) / 4, plank);
    bool seam = y % 16 == 0 || (x + shift) % 128 == 0;
    return seam ? Color::Hex(0x9C7650) : Color::Hex(0xD2A877) * grain;
  });
  Texture& plaster =
      Paint("plaster", 64, [](int x, int y) { return Color::Hex(0xF4EEE4) * (0.97f + 0.03f * Noise(x, y)); });
  surface.SetTexture("_FloorTex", &planks);
  surface.SetTexture("_WallTex", &plaster);
  surface.SetFloat("_TexScale", 2.0f);
  MeshBuilder room;
  room.Plane({2 * kHalfWidth, kDepth}, Color::White(), {{0, 0, kDepth / 2}});
  // The half turn about x makes the ceiling face down into the room.
  room.Plane({2 * kHalfWidth, kDepth}, Color::Hex(0xFBF8F2), {{0, kHeight, kDepth / 2}, {180, 0, 0}});
  // The walls are 0.2 thick and centred 0.1 outside the floor plan, which puts their inner faces
  // exactly on its edge.
  room.Box({0.2f, kHeight, kDepth}, 0, Color::White(), {{-kHalfWidth - 0.1f, kHeight / 2, kDepth / 2}});
  room.Box({0.2f, kHeight, kDepth}, 0, Color::White(), {{kHalfWidth + 0.1f, kHeight / 2, kDepth / 2}});
  room.Box({2 * kHalfWidth, kHeight, 0.2f}, 0, Color::White(), {{0, kHeight / 2, kDepth + 0.1f}});
  // The front leaves an opening from x = -8 to 8. The sill ends at 0.4 and the lintel starts at
  // 2.8, so the pane of 16 by 2.4 centred at 1.6 fills it exactly; change these together.
  for (float x : {-10.0f, 10.0f}) room.Box({4, kHeight, 0.2f}, 0, Color::White(), {{x, kHeight / 2, -0.1f}});
  room.Box({16, 0.4f, 0.2f}, 0, Color::White(), {{0, 0.2f, -0.1f}});
  room.Box({16, 0.4f, 0.2f}, 0, Color::White(), {{0, 3.0f, -0.1f}});
  Put(MakeMesh("room", room), surface, {}).SetCastShadows(false);
  // Places an upright rectangle of the given width and height. At yaw 0 the width runs along x, so
  // the side walls take a yaw of 90 to run along z. The glazed front gets none, as the street
  // shows through it.
  auto occluder = [](Vec3 at, float yaw, Vec2 size) {
    Node& wall = Node::Create("wall occluder");
    wall.GetTransform().SetPosition(at);
    wall.GetTransform().SetEulerAngles({0, yaw, 0});
    wall.AddComponent<Occluder>([&](Occluder& o) { o.SetSize(size); });
  };
  occluder({-kHalfWidth, kHeight / 2, kDepth / 2}, 90, {kDepth, kHeight});
  occluder({kHalfWidth, kHeight / 2, kDepth / 2}, 90, {kDepth, kHeight});
  occluder({0, kHeight / 2, kDepth}, 0, {2 * kHalfWidth, kHeight});
  MeshBuilder trim;
  trim.Box({2 * kHalfWidth, 0.12f, 0.03f}, 0.005f, Color::Hex(0x1F6F6B), {{0, 0.06f, kDepth - 0.015f}});
  // Four bars, at -6, -2, 2 and 6. They are deeper than the glass and share its centre plane, so
  // they stand out on both sides.
  for (float x = -6; x <= 6; x += 4) trim.Box({0.06f, 2.4f, 0.12f}, 0.01f, Color::Hex(0x33383D), {{x, 1.6f, -0.1f}});
  Material& painted = Material::Create("painted", ShaderKind::LitColor);
  Put(MakeMesh("trim", trim), painted, {}).SetContactShadow(false);
  Material& glass = Material::Create("glass", ShaderKind::LitColor, BlendMode::Transparent);
  glass.SetColor("_Color", Color::Hex(0xCFE6F0, 0.22f));
  Put(MakeMesh("glass", MeshBuilder().Box({16, 2.4f, 0.02f}, 0, Color::White())), glass, {0, 1.6f, -0.1f})
      .SetContactShadow(false);
  // The lamps' light over the floor plan and a little past it: pools under each lamp, nothing outside.
  constexpr int kMask = 48;
  // The mask reaches half a unit past the floor on each side, so it covers 25 by 17 units starting
  // at (-12.5, -0.5).
  constexpr float kReach = 0.5f;
  const Vec2 low{-kHalfWidth - kReach, -kReach}, span{2 * (kHalfWidth + kReach), kDepth + 2 * kReach};
  Texture& mask = Paint(
      "lamp mask", kMask,
      [&](int px, int py) {
        // Takes the pixel's centre, hence the half, to its place on the floor plan.
        Vec2 at = low + Vec2(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f) / float(kMask) * span;
        // With clamped wrapping, a lookup outside the mask repeats its border, so a black border
        // is what keeps the light from spreading outside.
        if (px == 0 || py == 0 || px == kMask - 1 || py == kMask - 1) return Color::Black();
        float light = 0.55f;
        // This grid of five by four lamps must match the loop that hangs the lamp meshes below, or
        // the pools would part from their lamps. Steps of 4.5 are exact in floating point, so the
        // loop does reach 9.
        for (float x = -9; x <= 9; x += 4.5f)
          for (float z = 3; z < kDepth; z += 4)
            light += 0.3f * std::exp(-glm::dot(at - Vec2(x, z), at - Vec2(x, z)) / 3.0f);
        return Color(light, light, light);
      },
      TextureWrap::Clamp);
  Material::SetGlobalTexture("_FakeLightTex", &mask);
  // The first pair scales a floor position and the second shifts it into the 0 to 1 range of the
  // mask: x = -12.5 gives 0, x = 0 gives 0.5 and x = 12.5 gives 1.
  Material::SetGlobalVector("_maskOffset", {1.0f / span.x, 1.0f / span.y, -low.x / span.x, -low.y / span.y});
  Material& lamp = Material::Create("ceiling lamp", ShaderKind::Emissive);
  lamp.SetFloat("_ShopLight", 1.0f);
  Mesh& lampMesh = MakeMesh("ceiling lamp", models::CeilingLamp());
  for (float x = -9; x <= 9; x += 4.5f)
    for (float z = 3; z < kDepth; z += 4) Put(lampMesh, lamp, {x, kHeight - 0.03f, z}).SetContactShadow(false);
}

void BuildStreet() {
  Material& ground = Material::Create("street", ShaderKind::LitColor);
  MeshBuilder street;
  // The flat layers lie at slightly different heights, -0.01 to -0.06, so that overlapping ones do
  // not fight for the same depth. The road markings are 0.01 above the road, and the grass passes
  // beneath the shop's floor.
  street.Plane({60, 6}, Color::Hex(0xB9B4AA), {{0, -0.01f, -3}});
  street.Plane({60, 8}, Color::Hex(0x4A4D52), {{0, -0.05f, -10}});
  for (float x = -28; x < 30; x += 4) street.Plane({2, 0.15f}, Color::Hex(0xE8E4DA), {{x, -0.04f, -10}});
  street.Plane({60, 30}, Color::Hex(0x7E8C6A), {{0, -0.06f, 20}});
  Put(MakeMesh("street", street), ground, {}).SetCastShadows(false);
  MeshBuilder facades;
  const Color colors[] = {Color::Hex(0xE3C9A8), Color::Hex(0xB7C4C9), Color::Hex(0xD9A38F), Color::Hex(0xCFCFB8)};
  for (int i = 0; i < 6; ++i)
    facades.Box({9.5f, 7.0f + static_cast<float>(i % 3), 4}, 0.05f, colors[i % 4],
                {{-25.0f + 10.0f * static_cast<float>(i), 3.5f, -17}});
  Put(MakeMesh("facades", facades), ground, {});
  Material& windows = Material::Create("lit windows", ShaderKind::Emissive);
  windows.SetColor("_Color", Color::Hex(0x2E3A48));
  windows.SetColor("_EmissionColor", Color::Hex(0xFFD9A0));
  windows.SetFloat("_NightGlow", 1.0f);
  MeshBuilder panes;
  for (int i = 0; i < 6; ++i)
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col)
        panes.Box({1.4f, 1.5f, 0.05f}, 0, Color::White(),
                  {{-28.0f + 10.0f * static_cast<float>(i) + 3.0f * static_cast<float>(col),
                    2.2f + 2.6f * static_cast<float>(row), -14.98f}});
  Put(MakeMesh("panes", panes), windows, {}).SetContactShadow(false);
  Material& lampGlow = Material::Create("street lamp glow", ShaderKind::Emissive);
  lampGlow.SetFloat("_NightGlow", 1.0f);
  Mesh& lamp = MakeMesh("street lamp", models::StreetLamp());
  Mesh& bulb = MakeMesh("bulb", MeshBuilder().Sphere(0.12f, 8, Color::White()));
  Mesh& tree = MakeMesh("tree", models::Tree());
  for (float x = -20; x <= 20; x += 10) {
    Put(lamp, ground, {x, 0, -5.5f});
    Put(bulb, lampGlow, {x + 0.7f, 4.3f, -5.5f}).SetContactShadow(false);
    Put(tree, ground, {x + 5, 0, -5.2f});
  }
}

}  // namespace

Mesh& MakeMesh(const std::string& name, const MeshBuilder& model) { return model.Build(name); }

// The position and angles are local, so they are relative to the parent when one is given. The
// renderer is returned so that a caller can set its shadows or colour in the same statement.
MeshRenderer& Put(Mesh& mesh, Material& material, Vec3 at, Vec3 euler, Transform* parent) {
  Node& node = Node::Create(mesh.Name(), parent);
  node.GetTransform().SetLocalPosition(at);
  node.GetTransform().SetLocalEulerAngles(euler);
  return node.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(&mesh);
    r.SetMaterial(&material);
  });
}

Camera& BuildShop(const ShopCounts& counts) {
  BuildRoom();
  BuildStreet();
  BuildStock(counts);
  Node& sun = Node::Create("sun");
  sun.AddComponent<Light>();
  Material& sky = Material::Create("sky", ShaderKind::Sky);
  render::Lighting().sky = &sky;
  // Must follow the sun and the sky: without a sky SetHour skips the blend values, and without a
  // sun it returns before setting any sunlight. Its first call also hangs the sun from a pivot.
  SetHour(13);
  Node& eye = Node::Create("player camera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition({-2.6f, 1.6f, 0.9f});
  eye.GetTransform().SetEulerAngles({10, 12, 0});
  return eye.AddComponent<Camera>();
}

}  // namespace bench
