/*
 * Models the shop's fittings from boxes, tubes, turned profiles and spheres, and registers a
 * template and a picture for each. A model function returns a fresh MeshBuilder, kFittings pairs
 * it with a name, and RegisterFixtureTemplates walks that table. The template's builder is only
 * stored during registration and makes its node when it is called, while the picture is requested
 * straight away. Adding a fitting takes a model function and a row in the table, whose size is
 * written out.
 */
#include <array>
#include <vector>

#include "content/ModelPalette.h"
#include "content/Templates.h"
#include "engine/scene/World.h"

// The fittings the catalogue lists ahead of the furniture it sells: plain models
// (the scene builds its own working pieces), for their icons and their templates.
namespace content {
namespace {
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using namespace palette;

constexpr engine::Color kScreen = engine::Color::Hex(0x395FDA);
constexpr engine::Color kLeaf = engine::Color::Hex(0x5E9A55);
constexpr engine::Color kWarmLight = engine::Color::Hex(0xFFE7B0);

MeshBuilder CheckoutCounter() {
  MeshBuilder b;
  b.Box({1.6f, 0.95f, 0.6f}, 0.02f, kOak, {{0, 0.475f, 0}});
  b.Box({1.64f, 0.04f, 0.64f}, 0.01f, kOffWhite, {{0, 0.97f, 0}});
  b.Box({0.35f, 0.25f, 0.03f}, 0.01f, kCharcoal, {{0.45f, 1.15f, 0.1f}, {-10, 0, 0}});
  // The screen shares the case's tilt and straddles its front face, at about 0.1 - 0.015 = 0.085,
  // so a thin layer stands out and isn't buried in the case.
  b.Box({0.31f, 0.2f, 0.005f}, 0, kScreen, {{0.45f, 1.15f, 0.084f}, {-10, 0, 0}});
  b.Box({0.12f, 0.06f, 0.18f}, 0.01f, kCharcoal, {{-0.3f, 1.02f, 0}});
  return b;
}

MeshBuilder ShopComputer() {
  MeshBuilder b;
  b.Box({0.55f, 0.36f, 0.04f}, 0.012f, kCharcoal, {{0, 0.38f, 0}});
  b.Box({0.5f, 0.3f, 0.005f}, 0, kScreen, {{0, 0.39f, -0.022f}});
  b.Box({0.06f, 0.2f, 0.05f}, 0.01f, kCharcoal, {{0, 0.12f, 0.03f}});
  b.Box({0.25f, 0.02f, 0.18f}, 0.006f, kCharcoal, {{0, 0.01f, 0.03f}});
  return b;
}

MeshBuilder RecyclingBin() {
  MeshBuilder b;
  b.Lathe(std::array<Vec2, 3>{{{0.2f, 0}, {0.24f, 0.7f}, {0.25f, 0.72f}}}, 12, kTeal);
  // The lid starts at radius 0.27, wider than the bin's rim of 0.25, so it overhangs, and it
  // closes at radius 0.
  b.Lathe(std::array<Vec2, 3>{{{0.27f, 0.72f}, {0.25f, 0.78f}, {0, 0.8f}}}, 12, kCharcoal);
  return b;
}

MeshBuilder Sign(const engine::Color& board, const engine::Color& stripe) {
  MeshBuilder b;
  b.Box({0.6f, 0.3f, 0.03f}, 0.01f, board, {{0, 0.15f, 0}});
  // The stripe is 0.005 deeper than the board, so it shows on the front and on the back.
  b.Box({0.5f, 0.08f, 0.035f}, 0, stripe, {{0, 0.15f, 0}});
  return b;
}

MeshBuilder FrontDoor() {
  MeshBuilder b;
  b.Box({1.0f, 2.2f, 0.06f}, 0.01f, kCharcoal, {{0, 1.1f, 0}});
  b.Box({0.84f, 2.0f, 0.065f}, 0, kGlass, {{0, 1.1f, 0}});
  b.Box({0.04f, 0.4f, 0.05f}, 0.01f, kBrass, {{0.35f, 1.05f, -0.05f}});
  return b;
}

MeshBuilder ShopAwning() {
  MeshBuilder b;
  // Eight strips of 0.3 make 2.4 in width: the centres run from -1.05 to 1.05 and the edges meet
  // without gaps.
  for (int i = 0; i < 8; ++i)
    b.Box({0.3f, 0.02f, 1.0f}, 0, i % 2 ? kOffWhite : kTeal,
          {{-1.05f + 0.3f * static_cast<float>(i), 0, 0}, {-20, 0, 0}});
  return b;
}

MeshBuilder CeilingLamp() {
  MeshBuilder b;
  b.Tube(std::array<Vec3, 2>{{{0, 0.6f, 0}, {0, 0.25f, 0}}}, 0.008f, 4, kCharcoal);
  b.Lathe(std::array<Vec2, 3>{{{0.2f, 0}, {0.08f, 0.2f}, {0.03f, 0.25f}}}, 12, kCharcoal, {}, false, false);
  b.Sphere(0.06f, 8, kWarmLight, {{0, 0.04f, 0}});
  return b;
}

MeshBuilder FittingRoom() {
  MeshBuilder b;
  for (float x : {-0.6f, 0.6f}) b.Box({0.04f, 2.2f, 1.2f}, 0.01f, kOak, {{x, 1.1f, 0}});
  b.Box({1.24f, 0.04f, 1.2f}, 0.01f, kOak, {{0, 2.2f, 0}});
  // Six strips of 0.2 fill the opening from -0.6 to 0.6, and every other one sits 0.02 further
  // back so that the curtain seems to hang in folds.
  for (int i = 0; i < 6; ++i)
    b.Box({0.2f, 1.95f, 0.03f}, 0.01f, kCoral,
          {{-0.5f + 0.2f * static_cast<float>(i), 1.15f, -0.58f + 0.02f * static_cast<float>(i % 2)}});
  return b;
}

MeshBuilder DeliveryPallet() {
  MeshBuilder b;
  for (int i = 0; i < 5; ++i)
    b.Box({0.1f, 0.02f, 1.0f}, 0.004f, kOak, {{-0.5f + 0.25f * static_cast<float>(i), 0.13f, 0}});
  for (float z : {-0.45f, 0.0f, 0.45f}) b.Box({1.2f, 0.1f, 0.1f}, 0.006f, kDarkOak, {{0, 0.06f, z}});
  return b;
}

MeshBuilder StreetLamp() {
  MeshBuilder b;
  b.Tube(std::array<Vec3, 4>{{{0, 0, 0}, {0, 4.2f, 0}, {0.1f, 4.5f, 0}, {0.6f, 4.6f, 0}}}, 0.06f, 8, kCharcoal);
  b.Lathe(std::array<Vec2, 3>{{{0.22f, 0}, {0.12f, 0.15f}, {0, 0.18f}}}, 10, kCharcoal, {{0.7f, 4.42f, 0}});
  b.Sphere(0.08f, 8, kWarmLight, {{0.7f, 4.4f, 0}});
  return b;
}

MeshBuilder StreetTree() {
  MeshBuilder b;
  b.Tube(std::array<Vec3, 3>{{{0, 0, 0}, {0, 1.2f, 0}, {0.05f, 2.0f, 0}}}, 0.09f, 7, kDarkOak);
  // The crown begins at 1.5 and the trunk ends at 2.0, so the trunk's open top is hidden among the
  // leaves.
  b.Lathe(std::array<Vec2, 5>{{{0, 1.5f}, {1.1f, 2.2f}, {0.9f, 3.2f}, {0.4f, 3.9f}, {0, 4.1f}}}, 9, kLeaf);
  return b;
}

struct Fitting {
  const char* name;
  // A plain function pointer takes only lambdas without captures, so the signs' colours are
  // written inside theirs.
  MeshBuilder (*model)();
};

const std::array<Fitting, 12> kFittings = {{
    {"CheckoutCounter", CheckoutCounter},
    {"ShopComputer", ShopComputer},
    {"RecyclingBin", RecyclingBin},
    {"OpenSign", [] { return Sign(kOffWhite, kCoral); }},
    {"NameSign", [] { return Sign(kTeal, kOffWhite); }},
    {"FrontDoor", FrontDoor},
    {"ShopAwning", ShopAwning},
    {"CeilingLamp", CeilingLamp},
    {"FittingRoom", FittingRoom},
    {"DeliveryPallet", DeliveryPallet},
    {"StreetLamp", StreetLamp},
    {"StreetTree", StreetTree},
}};
}  // namespace

void RegisterFixtureTemplates() {
  for (const Fitting& fitting : kFittings) {
    std::string name = fitting.name;
    auto model = fitting.model;
    // The name and the model are captured by value because the builder can run after the loop's
    // variables are gone.
    engine::resources::RegisterTemplate("fixture/" + name, [name, model] {
      engine::Node& root = engine::World::Current().CreateTemplate("fixture/" + name);
      kit::Show(kit::MeshNamed("fitting/" + name, model), kit::Painted(), "model", root.GetTransform());
      return &root;
    });
    kit::PictureOf(name, model);
  }
}

}  // namespace content
