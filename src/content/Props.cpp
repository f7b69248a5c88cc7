/*
 * Assembles the store's props as scene nodes: each builder creates a root node, places it, and
 * adds meshes, labels, colliders and a game component as the prop needs. The interactive props get
 * their component last, because it is handed references to the outline and child nodes made before
 * it. Meshes are fetched through a cache under a name, with the model functions supplying the
 * geometry. World labels are laid out in large canvas units and scaled down to metres.
 */
#include "content/Props.h"

#include "content/Models.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "game/hud/LocalizedText.h"
#include "game/props/StoreBoard.h"
#include "game/props/StoreName.h"
#include "game/props/TrashBin.h"
#include "game/props/Underbound.h"

namespace content {
namespace {
using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kOak = theme::kOak;
constexpr engine::Color kMetal = theme::kCharcoal;
// World labels are laid out at this many units per metre.
constexpr float kUnitsPerMetre = 1000;

// The board is centred on the node's origin, so half of this depth, 0.015, is where its faces lie.
// The painted panels and labels of the door sign are offset from that.
constexpr Vec3 kSignBoard{0.62f, 0.36f, 0.03f};
constexpr float kSignDrop = 0.28f;  // from the hook down to the board's middle
constexpr Vec3 kClosedTurn{0, 90, 0};

// The radius is measured near the foot. The body widens by 0.02 towards the top, and the collider
// and lid are sized from that wider end.
constexpr float kBinRadius = 0.28f, kBinHeight = 0.74f;

// Over the delivered boxes, clear of the ceiling lamps and above eye height at the bottom of its bob.
constexpr float kMarkerRise = 1.7f;
constexpr float kMarkerDisc = 300;  // canvas units, at kUnitsPerMetre
constexpr float kMarkerGlyph = 170;
constexpr float kLidHeight = 0.07f;

// The outline starts disabled, so the prop is not highlighted until something enables it. The
// builders pass the returned reference to the prop's game component.
engine::Outline& AddOutline(engine::Node& node) {
  auto& outline = node.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetColor(theme::kGold); });
  outline.SetEnabled(false);
  return outline;
}

// Only the yaw is taken from the spot, so props stand level.
void PlaceAt(engine::Node& node, const Spot& spot) {
  node.GetTransform().SetPosition(spot.position);
  node.GetTransform().SetEulerAngles({0, spot.yaw, 0});
}

void SignModel(engine::MeshBuilder& b) {
  b.Box(kSignBoard, 0.008f, kOak);
  // Teal is the open side at -z and coral the closed side at +z, matching the labels in
  // BuildDoorSign. The panels span 0.014 to 0.020 from the middle, so they stand 0.005 out of the
  // board.
  b.Box({0.56f, 0.3f, 0.006f}, 0, theme::kTeal, {{0, 0, -0.017f}});
  b.Box({0.56f, 0.3f, 0.006f}, 0, theme::kCoral, {{0, 0, 0.017f}});
  for (float x : {-0.22f, 0.22f}) {
    // The two cords start on the board's top edge, at y = 0.18, and meet at the hook point, where
    // the sphere covers the joint.
    Vec3 path[] = {{x, kSignBoard.y / 2, 0}, {0, kSignDrop, 0}};
    b.Tube(path, 0.006f, 5, kMetal);
  }
  b.Sphere(0.02f, 8, kMetal, {{0, kSignDrop, 0}});
}

void BinModel(engine::MeshBuilder& b) {
  // The profile is radius against height, turned about the y axis. It starts and ends at radius 0,
  // which closes the bottom and the top.
  Vec2 body[] = {{0.0f, 0.0f},
                 {kBinRadius - 0.03f, 0.0f},
                 {kBinRadius, 0.05f},
                 {kBinRadius + 0.02f, kBinHeight},
                 {0.0f, kBinHeight}};
  b.Lathe(body, 20, theme::kTeal, {}, false, true);
  // At this height the body is about 0.297 wide in radius. The band runs from 0.285 to 0.31, so
  // its inner edge is buried and the outer one stands out.
  Vec2 rim[] = {{kBinRadius + 0.005f, kBinHeight - 0.09f},
                {kBinRadius + 0.03f, kBinHeight - 0.09f},
                {kBinRadius + 0.03f, kBinHeight - 0.06f},
                {kBinRadius + 0.005f, kBinHeight - 0.06f}};
  b.Lathe(rim, 20, kMetal, {}, false, false);
  b.Box({0.16f, 0.03f, 0.09f}, 0.008f, kMetal, {{0, 0.03f, -kBinRadius - 0.02f}});
}

void LidModel(engine::MeshBuilder& b) {
  // The lid's origin is its underside, so its node can sit exactly at kBinHeight. Its radius of
  // 0.32 overhangs the body's 0.30.
  Vec2 lid[] = {
      {0.0f, 0.0f}, {kBinRadius + 0.04f, 0.0f}, {kBinRadius + 0.035f, 0.025f}, {0.18f, kLidHeight}, {0.0f, kLidHeight}};
  b.Lathe(lid, 20, kMetal, {}, true, true);
  b.Box({0.12f, 0.03f, 0.04f}, 0.01f, theme::kGold, {{0, kLidHeight + 0.015f, 0}});
}

// The board faces +z, the way its spot looks.
void NameSignModel(engine::MeshBuilder& b) {
  b.Box({2.6f, 0.62f, 0.08f}, 0.02f, kOak);
  b.Box({2.46f, 0.5f, 0.01f}, 0, theme::kCharcoal, {{0, 0, 0.041f}});
}
}  // namespace

engine::Transform& WorldLabel(engine::Transform& parent, const char* table, const char* key, Vec2 metres,
                              float textSize, const engine::Color& color) {
  // The node is created with a RectTransform as its transform, which the cast on the next line
  // relies on.
  engine::Node& node = engine::Node::Create<engine::RectTransform>(std::string(key) + " label", &parent);
  auto& rect = static_cast<engine::RectTransform&>(node.GetTransform());
  node.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
  // Size and scale cancel out: 0.52 m becomes 520 units, scaled by 1/1000 back to 0.52 m. Text
  // sizes are in those units too, so 150 is 0.15 m. This holds as long as the parent is not
  // scaled.
  rect.SetSizeDelta(metres * kUnitsPerMetre);
  rect.SetLocalScale(Vec3(1 / kUnitsPerMetre));
  engine::Text& text = kit::Label(rect, "", textSize, color);
  text.SetFontStyle(engine::FontStyle::Bold);
  // A longer translation may shrink to half the given size to fit the label.
  text.SetBestFit(true, textSize / 2, textSize);
  // The label is created empty because its words come from the table entry.
  text.GetNode().AddComponent<game::LocalizedText>(
      [&](game::LocalizedText& t) { t.stringReference = engine::LocalizedString(table, key); });
  return rect;
}

game::StoreBoard& BuildDoorSign(engine::Vec3 position) {
  engine::Node& sign = engine::Node::Create("door sign");
  sign.SetLayer(engine::layers::NameToLayer("Interactable"));
  sign.GetTransform().SetPosition(position);
  sign.GetTransform().SetLocalEulerAngles(kClosedTurn);
  models::Show(models::Cached("door sign", SignModel), "board", &sign.GetTransform()).SetContactShadow(false);
  engine::Transform& open = WorldLabel(sign.GetTransform(), "Hud", "signOpen", {0.52f, 0.26f}, 150, theme::kWhite);
  // The labels lie at 0.021, just off the painted faces at 0.020. A label faces -z by itself, so
  // only the closed one, on the +z face, needs the half turn.
  open.SetLocalPosition({0, 0, -0.021f});
  engine::Transform& closed = WorldLabel(sign.GetTransform(), "Hud", "signClosed", {0.52f, 0.26f}, 150, theme::kWhite);
  closed.SetLocalPosition({0, 0, 0.021f});
  closed.SetLocalEulerAngles({0, 180, 0});
  // The extra 0.02 of depth puts the collider's faces at 0.025, in front of both labels.
  sign.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(kSignBoard + Vec3(0, 0, 0.02f)); });
  engine::Outline& outline = AddOutline(sign);
  return sign.AddComponent<game::StoreBoard>([&](game::StoreBoard& b) { b.outline = outline; });
}

game::TrashBin& BuildTrashBin(const Spot& spot) {
  engine::Node& bin = engine::Node::Create("trash bin");
  PlaceAt(bin, spot);
  models::Show(models::Cached("trash bin", BinModel), "body", &bin.GetTransform());
  // The lid gets a node of its own, handed to TrashBin as cap, so that it can move without the
  // body.
  engine::Node& cap = engine::Node::Create("lid", &bin.GetTransform());
  cap.GetTransform().SetLocalPosition({0, kBinHeight, 0});
  models::Show(models::Cached("trash bin lid", LidModel), "lid mesh", &cap.GetTransform()).SetContactShadow(false);
  engine::Node& inside = engine::Node::Create("inside", &bin.GetTransform());
  inside.GetTransform().SetLocalPosition({0, kBinHeight * 0.4f, 0});
  // The full width at the top of the body, 2 * 0.30 = 0.6, used for both colliders.
  float width = 2 * (kBinRadius + 0.02f);
  bin.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize({width, kBinHeight + kLidHeight, width});
    // A collider is centred on its middle, so it is raised by half its height to stand on the
    // floor.
    c.SetCenter({0, (kBinHeight + kLidHeight) / 2, 0});
  });
  // Carried objects sent into the bin are moved, not flung: the trigger over its mouth takes them.
  bin.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    // The trigger encloses the solid box, with 0.05 more on each side and a top at 1.14 against
    // 0.81. An object therefore touches it before the solid one can stop it.
    c.SetSize({width + 0.1f, kBinHeight + 0.4f, width + 0.1f});
    c.SetCenter({0, (kBinHeight + 0.4f) / 2, 0});
    c.SetTrigger(true);
  });
  engine::Outline& outline = AddOutline(bin);
  return bin.AddComponent<game::TrashBin>([&](game::TrashBin& t) {
    t.pos = inside.GetTransform();
    t.cap = cap.GetTransform();
    t.outlines.emplace_back(outline);
  });
}

// The centre is the middle of the box, not its floor. As a trigger it stops nothing that falls
// into it, and Underbound sits on the same node as the collider.
void BuildCatchVolume(Vec3 centre, Vec3 size) {
  engine::Node& volume = engine::Node::Create("catch volume");
  volume.GetTransform().SetPosition(centre);
  volume.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  volume.AddComponent<game::Underbound>();
}

game::StoreName& BuildNameSign(const Spot& spot) {
  engine::Node& sign = engine::Node::Create("name sign");
  PlaceAt(sign, spot);
  sign.SetLayer(engine::layers::NameToLayer("Interactable"));
  models::Show(models::Cached("name sign", NameSignModel), "board", &sign.GetTransform()).SetContactShadow(false);
  // The Chinese text is the key of an entry in the Literals table, not the words to show, so it
  // must stay equal to that entry's key.
  engine::Transform& name = WorldLabel(sign.GetTransform(), "Literals", "商店", {2.3f, 0.44f}, 300, theme::kGold);
  // The dark face ends at 0.041 + 0.005 = 0.046, and the name lies 0.001 in front of it. The half
  // turn makes it read from +z, the side the board faces.
  name.SetLocalPosition({0, 0, 0.047f});
  name.SetLocalEulerAngles({0, 180, 0});
  sign.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({2.6f, 0.62f, 0.1f}); });
  engine::Outline& outline = AddOutline(sign);
  return sign.AddComponent<game::StoreName>([&](game::StoreName& s) { s.outline = outline; });
}

void BuildDeliveryMarker(Vec3 spot) {
  engine::Node& root = engine::Node::Create("delivery marker");
  root.GetTransform().SetPosition(spot);
  engine::RectTransform& canvas =
      kit::WorldCanvas("sign", root.GetTransform(), {0, kMarkerRise, 0}, kUnitsPerMetre, true);
  canvas.SetSizeDelta(Vec2(kMarkerDisc));
  // A corner radius of half the side turns the square into a disc, 0.3 m across. Neither graphic
  // takes raycasts, so the marker does not block pointing at what is behind it.
  kit::Rounded(canvas, theme::kTeal, kMarkerDisc / 2).SetRaycastTarget(false);
  kit::Icon(canvas, theme::kIconBox, kMarkerGlyph, theme::kWhite).SetRaycastTarget(false);
}

}  // namespace content
