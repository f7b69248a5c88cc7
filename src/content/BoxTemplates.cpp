/*
 * Builds the box templates from the box designs and registers them under "box/" plus the model's
 * name, along with a picture of each closed box. MakeBox assembles a root with physics, outline,
 * animation and ItemBox, a body with walls, print and label, a lid with the flaps, and a grid for
 * the units. The flap clips find their nodes by path, so node names and clip paths must agree.
 * Prints and clips are shared assets, made on first use and found by name after that.
 */
#include "content/BoxDesign.h"
#include "content/ModelPalette.h"
#include "content/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/scene/GridArrangement.h"
#include "engine/scene/World.h"
#include "game/inventory/ItemBox.h"

// Box templates: a carriable ItemBox whose flaps open, with a print and its product's label.
namespace content {
namespace {
using engine::Node;
using engine::Vec3;

constexpr float kFlapSeconds = 0.35f;
// One mass for every model, whatever its size.
constexpr float kBoxMass = 3;
// A box in the hand: low, to the front, tipped so that its open top shows.
constexpr Vec3 kInHand{-0.2f, -0.22f, 0.34f};
constexpr Vec3 kInHandTurn{-28, 0, 0};
// The prints of men's and women's goods: the band's texture, tinted by the box.
constexpr int kPrintPixels = 64;

BoxDesign Design(const std::string& name) {
  std::optional<BoxDesign> design = BoxDesignOf(name);
  if (!design) throw engine::ArgumentError("no box model named " + name);
  return *design;
}

engine::Material& Print(const char* name, int stripe) {
  // The name alone is the key: a call with another stripe under a name already used returns the
  // first material.
  if (auto* made = engine::assets::Find<engine::Material>(name)) return *made;
  std::vector<uint8_t> pixels(static_cast<size_t>(kPrintPixels * kPrintPixels * 4), 255);
  // The stripes differ only in alpha, 200 against 255. With stripe 0 they run straight: x = 8
  // gives 8 / 8 = 1, odd, so 200, while x = 16 gives 2, so 255. Stripes 1 and -1 lean opposite
  // ways.
  for (int y = 0; y < kPrintPixels; ++y)
    for (int x = 0; x < kPrintPixels; ++x)
      if ((x + y * stripe) / 8 % 2) pixels[static_cast<size_t>((y * kPrintPixels + x) * 4) + 3] = 200;
  auto& texture = engine::assets::Store().Create<engine::Texture>(std::string(name) + " pattern");
  texture.SetPixels(kPrintPixels, kPrintPixels, pixels, engine::TextureFilter::Linear, engine::TextureWrap::Repeat);
  engine::Material& m = engine::Material::Create(name, engine::ShaderKind::LitTextured);
  m.SetTexture("_MainTex", &texture);
  m.SetVector("_MainTex_ST", {8, 8, 0, 0});
  return m;
}

// One clip for every box, played by its name ("BoxOpen", "BoxClose"): the flaps turn alike on every model.
engine::AnimationClip& FlapClip(const char* name, bool opening) {
  if (auto* made = engine::assets::Find<engine::AnimationClip>(name)) return *made;
  // The paths start at the box's root, which has the Animation. The curves hold pitch only; the
  // yaw of each hinge comes from its design.
  auto& clip = engine::assets::Store().Create<engine::AnimationClip>(name);
  for (const char* flap : kFlapNames)
    clip.SetCurve(
        std::string("lid/") + flap, engine::AnimatedProperty::RotationX,
        engine::AnimationCurve::Smooth({{0, opening ? 0 : kFlapOpen}, {kFlapSeconds, opening ? kFlapOpen : 0}}));
  return clip;
}

Node* MakeBox(const std::string& name) {
  BoxDesign d = Design(name);
  Node& root = engine::World::Current().CreateTemplate("box/" + name);
  root.SetLayer(engine::layers::NameToLayer("Pickable"));
  root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(kBoxMass); });
  // The design stands on its origin, so the collider's centre is raised by half the height.
  root.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(d.outer);
    c.SetCenter({0, d.outer.y / 2, 0});
  });
  int parts = engine::layers::NameToLayer("Default");
  Node& body = Node::Create("body", &root.GetTransform());
  Node& lid = Node::Create("lid", &root.GetTransform());
  body.SetLayer(parts);
  lid.SetLayer(parts);
  kit::Show(kit::MeshNamed("box walls/" + name, [&] { return d.walls; }), kit::Painted(), "walls", body.GetTransform());
  auto& print = kit::Show(kit::MeshNamed("box band/" + name, [&] { return d.band; }), Print("box print", 0), "print",
                          body.GetTransform());
  // The band's mesh is white, so this tint alone gives it its colour.
  print.SetColor(palette::kTeal);
  print.SetContactShadow(false);
  // One quad under one name serves every model; the size for each model is in the scale of
  // d.label.
  engine::Mesh& square = kit::MeshNamed(
      "box label", [] { return engine::MeshBuilder().Plane({kBoxLabelSize, kBoxLabelSize}, engine::Color::White()); });
  auto& label = kit::Show(square, kit::Glass(), "label", body.GetTransform(), d.label);
  label.SetContactShadow(false);
  for (const FlapDesign& flap : d.flaps) {
    auto& r = kit::Show(kit::MeshNamed(std::string("box flap/") + name + flap.name, [&] { return flap.mesh; }),
                        kit::Painted(), flap.name, lid.GetTransform(), flap.hinge);
    r.SetContactShadow(false);
  }
  Node& grid = Node::Create("grid", &root.GetTransform());
  // At 1 cm the units rest 2 mm above the floor slab, which is 8 mm thick.
  grid.GetTransform().SetLocalPosition({0, 0.01f, 0});
  auto& arrangement = grid.AddComponent<engine::GridArrangement>([&](engine::GridArrangement& g) {
    g.SetCellSize(d.cell);
    g.SetCounts(d.columns, d.rows);
  });
  auto& outline = root.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetEnabled(false); });
  auto& flaps = root.AddComponent<engine::Animation>(
      [](engine::Animation& a) { a.clips = {&FlapClip("BoxOpen", true), &FlapClip("BoxClose", false)}; });
  // Looked up when the template is made, not when it is registered. Without a BoxSO of this name
  // the box counts as BoxTshirt.
  const auto* asset = engine::assets::Find<game::BoxSO>(name);
  root.AddComponent<game::ItemBox>([&](game::ItemBox& b) {
    b.type = asset ? asset->boxData.boxType : game::BoxType::BoxTshirt;
    b.itemBox = body.GetTransform();
    b.itemBox2 = lid.GetTransform();
    b.itemAreaLayer = engine::layers::Mask({"ItemArea"});
    b.openAnim = flaps;
    b.gridLayout = arrangement;
    b.spMan = &Print("box print man", 1);
    b.spWoman = &Print("box print woman", -1);
    b.box = print;
    b.sp = label;
    b.outline = outline;
    // Larger boxes are held lower and farther off: boxtshirt8, 0.128 high and 0.516 deep, gets
    // (-0.2, -0.284, 0.598).
    b.offsetPos = kInHand + Vec3(0, -d.outer.y * 0.5f, d.outer.z * 0.5f);
    b.offsetRot = kInHandTurn;
  });
  return &root;
}

// The icon of a box: closed, its band in the neutral print.
engine::MeshBuilder ClosedBox(const std::string& name) {
  BoxDesign d = Design(name);
  engine::MeshBuilder b;
  b.Append(d.walls.Data());
  b.Append(d.band.Data(), {}, palette::kTeal);
  // At their hinges, with no pitch added, the flaps are shut, which is where the opening clip
  // starts.
  for (const FlapDesign& flap : d.flaps) b.Append(flap.mesh.Data(), flap.hinge);
  return b;
}
}  // namespace

void RegisterBoxTemplates() {
  for (std::string_view box : BoxNames()) {
    std::string name(box);
    // Both lambdas keep their own copy of the name, because the local string ends with each pass
    // of the loop.
    engine::resources::RegisterTemplate("box/" + name, [name] { return MakeBox(name); });
    kit::PictureOf(name, [name] { return ClosedBox(name); });
  }
}

}  // namespace content
