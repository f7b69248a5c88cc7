/*
 * Builds the node tree of one item area and links its parts into the area's ItemArea component.
 * BuildArea makes the node with its two trigger volumes, then fills in layouts, price tag, price
 * camera, props and highlight. The helpers pass results through the ItemArea, so their order
 * counts: the camera's price editor needs the label that PriceTag made. Positions come from the
 * AreaDesign, area type numbers and slot grids from the two JSON documents. The price camera,
 * props and highlight start switched off.
 */
#include "content/AreaTemplates.h"

#include <cmath>

#include "content/ModelPalette.h"
#include "content/PriceEditor.h"
#include "content/SlotLayout.h"
#include "content/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One item area of a container: its volumes, layouts with their slots, price tag,
// price camera, display props, highlight and (on a rail) hooks that swing.
namespace content {
namespace {
using engine::Node;
using engine::Vec3;

// A player standing this far in front of an area sees its price tag.
constexpr float kReachDepth = 1.3f;
// Measured up from the floor, however high on its container the area is mounted.
constexpr float kReachHeight = 2.2f;
// The price tag: 200 x 64 millimetres, readable across an aisle.
constexpr engine::Vec2 kTagSize{200, 64};
// One canvas unit becomes a millimetre, so the tag's 200 units are 0.2 m in the world.
constexpr float kTagScale = 0.001f;
constexpr float kTagText = 44;
constexpr float kTagTextSmallest = 24;
// The price camera stands back from the area and a little above it.
constexpr float kCameraBack = 1.0f;
constexpr float kCameraRise = 0.3f;
constexpr float kCameraFieldOfView = 50;
constexpr float kCameraDepth = 5;
// The price editor's panel covers the lower part of the view, so the camera looks this far
// below the area's middle and the area shows above the panel.
constexpr float kCameraLookBelow = 0.34f;
// A hung garment's swing when it lands on its hook.
constexpr float kSwing = 9;

// The placement is relative to the parent. The layer is copied at this moment, so a parent's layer
// is set before its children are made.
Node& Child(const std::string& name, Node& parent, const engine::Placement& at = {}) {
  Node& node = Node::Create(name, &parent.GetTransform());
  node.SetLayer(parent.Layer());
  node.GetTransform().SetLocalPosition(at.position);
  node.GetTransform().SetLocalEulerAngles(at.rotation);
  node.GetTransform().SetLocalScale(at.scale);
  return node;
}

// The box is given in the node's own space. A trigger reports what enters it and blocks nothing.
void Trigger(Node& node, const engine::Bounds& box) {
  node.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetTrigger(true);
    c.SetCenter(box.center);
    c.SetSize(box.Size());
  });
}

engine::AnimationClip& HookSwing() {
  // Played by its name: a rack's area plays "Hook".
  if (auto* made = engine::assets::Find<engine::AnimationClip>("Hook")) return *made;
  auto& clip = engine::assets::Store().Create<engine::AnimationClip>("Hook");
  // Tips 9 degrees at 0.15 s, back to -4.5, over to 1.8, and rests at 0 after 0.9 s. Starting and
  // ending at 0 lets the hook be played again without a jump.
  clip.SetCurve("", engine::AnimatedProperty::RotationX,
                engine::AnimationCurve::Smooth(
                    {{0, 0}, {0.15f, kSwing}, {0.4f, -kSwing * 0.5f}, {0.65f, kSwing * 0.2f}, {0.9f, 0}}));
  return clip;
}

// Reads the grid of the layout whose "type" equals `kind`; with no match the default AreaData
// comes back. Each layout must have a "type", and a matching one a "grid", as both are used
// without a check.
game::AreaData GridOf(const engine::Json& layouts, int kind) {
  game::AreaData grid;
  for (const auto& [name, layout] : layouts.Find("layouts")->Members()) {
    if (static_cast<int>(layout.Find("type")->AsNumber()) != kind) continue;
    engine::JsonContext context;
    engine::field::ReadMembers(grid, *layout.Find("grid"), context);
  }
  return grid;
}

// Makes one layout node per entry of "areaTypes", in that order, each with its own slots. The
// order matters, since the hooks below are taken from the first layout.
void Layouts(game::ItemArea& area, const AreaDesign& design, const engine::Json& spec, const engine::Json& layouts) {
  for (const engine::Json& kind : spec.Find("areaTypes")->Items()) {
    int type = static_cast<int>(kind.AsNumber());
    Node& layoutNode = Child("layout " + std::to_string(type), area.GetNode());
    auto& grid = layoutNode.AddComponent<game::AreaTypeGrid>(
        [&](game::AreaTypeGrid& g) { g.type = static_cast<game::AreaType>(type); });
    int index = 0;
    for (const engine::Placement& slot : SlotPlacements(GridOf(layouts, type), design.bend))
      grid.itemStorePos.emplace_back(Child("slot " + std::to_string(index++), layoutNode, slot).GetTransform());
    area.areaTypes.emplace_back(grid);
  }
  // Hooks are for areas in the `notfolded` state. They are added to the first layout's slots in
  // slot order, so hook[i] belongs to itemStorePos[i]. The state must therefore be set before this
  // runs.
  if (area.iTemState != game::iTemState::notfolded || area.areaTypes.empty()) return;
  for (const auto& slot : area.areaTypes.front()->itemStorePos)
    area.hook.emplace_back(
        slot->GetNode().AddComponent<engine::Animation>([](engine::Animation& a) { a.clips = {&HookSwing()}; }));
}

// Position and extent are in canvas units, which on the price tag are millimetres.
engine::Text& Label(Node& parent, const std::string& name, float size, engine::Vec2 at, engine::Vec2 extent) {
  Node& node = Node::Create<engine::RectTransform>(name, &parent.GetTransform());
  auto& rect = static_cast<engine::RectTransform&>(node.GetTransform());
  rect.SetAnchoredPosition(at);
  rect.SetSizeDelta(extent);
  return node.AddComponent<engine::Text>([&](engine::Text& t) {
    t.SetFontSize(size);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetColor(palette::kCharcoal);
  });
}

// A small card on the area's edge: "count | price", and the count alone in its corner.
void PriceTag(game::ItemArea& area, const AreaDesign& design) {
  Node& node = Node::Create<engine::RectTransform>("price tag", &area.GetTransform());
  node.SetLayer(engine::layers::NameToLayer("Default"));
  auto& rect = static_cast<engine::RectTransform&>(node.GetTransform());
  rect.SetSizeDelta(kTagSize);
  rect.SetLocalPosition(design.tag);
  rect.SetLocalScale(Vec3(kTagScale));
  node.AddComponent<engine::Canvas>([](engine::Canvas& c) { c.SetRenderMode(engine::RenderMode::WorldSpace); });
  node.AddComponent<engine::Image>([](engine::Image& plate) {
    plate.SetSprite(&engine::CanvasSystem::Get().RoundedRect(12));
    plate.SetType(engine::ImageType::Sliced);
  });
  // The label spans x from -97 to 73 on a card that reaches from -100 to 100, which leaves the
  // right-hand corner to the count.
  area.price = Label(node, "price", kTagText, {-kTagSize.x * 0.06f, 0}, {kTagSize.x * 0.85f, kTagSize.y});
  // A count and a price of several digits shrink to stay on the card's one line.
  area.price->SetBestFit(true, kTagTextSmallest, kTagText);
  area.count = Label(node, "count", kTagText * 0.5f, {kTagSize.x * 0.41f, kTagSize.y * 0.22f}, {34, 26});
  area.priceCanvas = node;
}

void PriceCamera(game::ItemArea& area, const AreaDesign& design) {
  Vec3 target = design.volume.center;
  // For a volume 0.4 deep centred on z = 0, the front is at -0.2 and the eye at -1.2, a metre in
  // front of it. Aiming 0.34 below the middle from 0.3 above it tilts the view down by about 28
  // degrees.
  Vec3 eye = target + Vec3(0, kCameraRise, design.volume.Min().z - kCameraBack);
  Node& node = Child("price camera", area.GetNode(), {eye});
  node.GetTransform().SetLocalRotation(engine::LookRotation(target - Vec3(0, kCameraLookBelow, 0) - eye));
  node.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.SetFieldOfView(kCameraFieldOfView);
    c.SetDepth(kCameraDepth);
    c.SetCullingMask(engine::layers::kAll & ~engine::layers::Mask({"TutorialArrow"}));
  });
  // Uses the label PriceTag stored in the area, so PriceCamera has to run after it.
  AddPriceEditor(node, *area.price);
  node.SetActive(false);
  area.changePriceCam = node;
}

// A round plaque with a figure: a dress for women's goods, shoulders for men's.
engine::MeshBuilder Figure(bool woman) {
  const std::vector<engine::Vec2> dress = {{0, 0.025f}, {0.022f, -0.035f}, {-0.022f, -0.035f}};
  const std::vector<engine::Vec2> suit = {{-0.018f, 0.02f}, {0.018f, 0.02f}, {0.014f, -0.035f}, {-0.014f, -0.035f}};
  engine::MeshBuilder b;
  // The disc is turned to face -z with its front at z = -0.004. The figure reaches to -0.007 and
  // so stands out in relief, and the head's top at 0.043 stays inside the radius of 0.045.
  b.Lathe(std::vector<engine::Vec2>{{0.045f, -0.004f}, {0.045f, 0.004f}}, 14, palette::kOffWhite,
          {{0, 0, 0}, {-90, 0, 0}});
  engine::Color ink = woman ? palette::kCoral : palette::kTeal;
  b.Extrude(woman ? dress : suit, 0.004f, 0, ink, {{0, -0.005f, -0.005f}});
  b.Sphere(0.011f, 6, ink, {{0, 0.032f, -0.006f}});
  return b;
}

void Props(game::ItemArea& area, const AreaDesign& design) {
  // Half the tag's width is 0.1, and the plaque's radius of 0.045 leaves a 1 cm gap beside the
  // tag. Both plaques share this place, so they are meant to be shown one at a time.
  Vec3 at = design.tag + Vec3(kTagSize.x * kTagScale * 0.5f + 0.055f, 0, 0);
  for (bool woman : {true, false}) {
    std::string name = woman ? "prop woman" : "prop man";
    engine::Mesh& mesh = kit::MeshNamed(name, [woman] { return Figure(woman); });
    auto& prop = kit::Show(mesh, kit::Painted(), name, area.GetTransform(), {at});
    prop.SetContactShadow(false);
    prop.GetNode().SetLayer(engine::layers::NameToLayer("Default"));
    prop.GetNode().SetActive(false);
    (woman ? area.obj_woman : area.objman) = prop.GetNode();
  }
}

void Highlight(game::ItemArea& area, const AreaDesign& design) {
  Vec3 size = design.volume.Size();
  // A unit cube that Show scales to the area's width and depth, so one mesh serves areas of
  // different sizes.
  engine::Mesh& plate =
      kit::MeshNamed("area plate", [] { return engine::MeshBuilder().Box({1, 1, 1}, 0, palette::kTeal); });
  Vec3 at = design.volume.center;
  // Half of the plate's 0.01 height, which puts its underside exactly on the volume's bottom.
  at.y = design.volume.Min().y + 0.005f;
  auto& r = kit::Show(plate, kit::Glass(), "highlight", area.GetTransform(), {at, {0, 0, 0}, {size.x, 0.01f, size.z}});
  r.SetContactShadow(false);
  r.GetNode().SetLayer(engine::layers::NameToLayer("Default"));
  area.visualize = r.GetNode().AddComponent<engine::Outline>([](engine::Outline& o) { o.SetColor(palette::kTeal); });
  r.GetNode().SetActive(false);
}
}  // namespace

// The state is set as the component is added, because Layouts reads it to decide on hooks.
game::ItemArea& BuildArea(Node& container, int index, const AreaDesign& design, const engine::Json& spec,
                          const engine::Json& layouts) {
  Node& node = Child("area " + std::to_string(index), container, design.frame);
  node.SetLayer(engine::layers::NameToLayer("AreaReach"));
  engine::Bounds v = design.volume;
  // The floor's height as seen from the area. An upright frame mounted 0.9 up gives -0.9, so the
  // reach volume spans -0.9 to 1.3 in the area's space, which is 0 to 2.2 above the floor.
  float floor = -design.frame.position.y;
  Trigger(node, engine::Bounds::FromMinMax({v.Min().x, floor, v.Min().z - kReachDepth},
                                           {v.Max().x, floor + kReachHeight, v.Min().z}));
  // A node has one layer, so the goods' own volume gets a separate node. That keeps it apart from
  // the reach volume, which ends where this one's front begins.
  Node& volume = Child("volume", node);
  volume.SetLayer(engine::layers::NameToLayer("ItemArea"));
  Trigger(volume, v);
  auto& area = node.AddComponent<game::ItemArea>([&](game::ItemArea& a) {
    a.iTemState = static_cast<game::iTemState>(static_cast<int>(spec.Find("iTemState")->AsNumber()));
  });
  Layouts(area, design, spec, layouts);
  PriceTag(area, design);
  PriceCamera(area, design);
  Props(area, design);
  Highlight(area, design);
  return area;
}

}  // namespace content
