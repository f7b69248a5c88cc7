/*
 * Turns the furniture designs named in the store's layout data into templates and icons.
 * Registration walks the data and hands over closures; when one runs, a node tree is built from a
 * design, which gives the shape, and a data entry, which gives the component and the areas. The
 * container component has to be on the root before its doors, areas, customer spot and ghost are
 * made, because they are stored in its fields. The ghost is a template of its own, reached through
 * the container.
 */
#include "content/AreaTemplates.h"
#include "content/ModelPalette.h"
#include "content/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Occluder.h"
#include "engine/render/Outline.h"
#include "engine/scene/World.h"
#include "game/inventory/Fridge.h"

// Container and decor templates: the furniture with its solids, areas, doors and placement ghost.
namespace content {
namespace {
using engine::Node;
using engine::Vec3;

// A carried piece is held behind the player, out of sight: its ghost shows where it goes.
constexpr Vec3 kCarried{-0.22f, -1.4f, -2.6f};
constexpr float kMass = 40;
// A customer's spot stands at least this far in front of the piece: a walker keeps its radius
// and a cell of the walking mesh clear of what it walks round.
constexpr float kCustomerClearance = 0.5f;

// Where a customer stands before the piece: its design's spot, moved out to where a walker can reach.
Vec3 CustomerSpot(const ContainerDesign& d) {
  Vec3 spot = d.customerSpot;
  // Only z changes, and only outwards. With the footprint's front at 0.4 the spot is at least 0.9
  // away, so a design asking for 0.6 gets 0.9 and one asking for 1.2 keeps it.
  spot.z = std::max(spot.z, d.footprint.Max().z + kCustomerClearance);
  return spot;
}
constexpr engine::Color kGhostTint{1, 1, 1, 0.45f};

// Gives a copy of the design and throws when the name has none. RegisterFamily skips such names
// beforehand, so a template in normal use does not reach the throw.
ContainerDesign Design(const std::string& name) {
  std::optional<ContainerDesign> design = DesignOf(name);
  if (!design) throw engine::ArgumentError("no furniture design named " + name);
  return *design;
}

// Looked up by name first, so that a material already made is reused by the ghosts of other
// pieces.
engine::Material& GhostMaterial() {
  if (auto* made = engine::assets::Find<engine::Material>("placement ghost")) return *made;
  return engine::Material::Create("placement ghost", engine::ShaderKind::Unlit, engine::BlendMode::Transparent);
}

// The body in plain white, so that the ghost's tint is its colour.
engine::MeshData Blank(const engine::MeshBuilder& body) {
  engine::MeshData data = body.Data();
  // Replaces the body's own colours with one entry for each vertex; the two lists have to stay the
  // same length.
  data.colors.assign(data.positions.size(), kGhostTint);
  return data;
}

// Only the body is drawn, without glass or doors, and no collider is added here, so the preview
// has no solid of its own.
game::Dummy& Ghost(const std::string& name, const ContainerDesign& d) {
  Node& root = engine::World::Current().CreateTemplate("ghost/" + name);
  engine::Mesh& shape = kit::MeshNamed("ghost/" + name, [&] {
    engine::MeshBuilder b;
    b.Append(Blank(d.body));
    return b;
  });
  auto& r = kit::Show(shape, GhostMaterial(), "shape", root.GetTransform());
  r.SetContactShadow(false);
  r.SetCastShadows(false);
  Node& check = Node::Create("check box", &root.GetTransform());
  // Centre becomes position and size becomes scale, so a unit cube under this transform covers
  // exactly the footprint.
  check.GetTransform().SetLocalPosition(d.footprint.center);
  check.GetTransform().SetLocalScale(d.footprint.Size());
  return root.AddComponent<game::Dummy>([&](game::Dummy& g) {
    g.renderers = {r};
    g.checkBox = check.GetTransform();
  });
}

// The container's own class, as the store data names it.
game::Container& AddContainer(Node& root, const std::string& component) {
  if (component == "Fridge") return root.AddComponent<game::Fridge>();
  if (component == "Freezer") return root.AddComponent<game::Freezer>();
  if (component == "FridgeDoubleDoor") return root.AddComponent<game::FridgeDoubleDoor>();
  // A name that matches none of the above gives a plain container.
  return root.AddComponent<game::Container>();
}

// Hangs the design's doors on a container that can hold them. For another class the cast gives
// null, the loop ends before its first turn and the design's doors are not shown.
void Doors(game::Container& container, const ContainerDesign& d, const std::string& name) {
  auto* cabinet = dynamic_cast<game::DoorContainer*>(&container);
  for (size_t i = 0; i < d.doors.size() && cabinet; ++i) {
    const DoorDesign& door = d.doors[i];
    std::string part = name + " door " + std::to_string(i);
    // The node stands at the hinge and the door's mesh is modelled around it, so turning this
    // transform swings the door. The pane is its child and swings along.
    auto& frame = kit::Show(kit::MeshNamed(part, [&] { return door.frame; }), kit::Painted(), i ? "door2" : "door",
                            container.GetTransform(), door.hinge);
    frame.GetNode().SetLayer(engine::layers::NameToLayer("Default"));
    auto& pane = kit::Show(kit::MeshNamed(part + " pane", [&] { return door.pane; }), kit::Glass(), "pane",
                           frame.GetTransform());
    pane.SetContactShadow(false);
    frame.SetContactShadow(false);
    // The first door goes into the field that door containers share; a second one has a place only
    // in the double-door class.
    if (i == 0) {
      cabinet->door = frame.GetTransform();
      cabinet->doorMaxAngle = door.maxAngle;
    } else if (auto* twin = dynamic_cast<game::FridgeDoubleDoor*>(cabinet)) {
      twin->door2 = frame.GetTransform();
      twin->door2MaxAngle = door.maxAngle;
    }
  }
}

void Model(Node& root, const ContainerDesign& d, const std::string& name) {
  Node& model = Node::Create("model", &root.GetTransform());
  model.SetLayer(engine::layers::NameToLayer("Default"));
  kit::Show(kit::MeshNamed("furniture/" + name, [&] { return d.body; }), kit::Painted(), "body", model.GetTransform());
  // Glass needs its own material and therefore its own mesh; a design without glass gets no empty
  // node.
  if (d.glass.TriangleCount() > 0) {
    auto& glass = kit::Show(kit::MeshNamed("furniture glass/" + name, [&] { return d.glass; }), kit::Glass(), "glass",
                            model.GetTransform());
    glass.SetContactShadow(false);
  }
  for (const PanelDesign& panel : d.panels) {
    Node& screen = Node::Create("panel", &model.GetTransform());
    screen.GetTransform().SetLocalPosition(panel.centre);
    screen.GetTransform().SetLocalEulerAngles({0, panel.yaw, 0});
    screen.AddComponent<engine::Occluder>([&](engine::Occluder& o) { o.SetSize(panel.size); });
  }
  // The boxes go on the root, next to the rigid body, and their centres are taken in the root's
  // space. The model node has no offset, so solids and visible body line up.
  for (const engine::Bounds& solid : d.solids)
    root.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
      c.SetCenter(solid.center);
      c.SetSize(solid.Size());
    });
}

// Builds the whole piece and returns its root. The entry must hold both "component" and "areas",
// as both are read without a fallback.
Node* MakeContainer(const std::string& prefix, const std::string& name, const engine::Json& spec,
                    const engine::Json& layouts) {
  ContainerDesign d = Design(name);
  Node& root = engine::World::Current().CreateTemplate(prefix + name);
  root.SetLayer(engine::layers::NameToLayer("Pickable"));
  root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
    b.SetMass(kMass);
    // A kinematic body is not moved by gravity or by being pushed, so the piece stays where it is
    // put.
    b.SetKinematic(true);
  });
  Model(root, d, name);
  auto& container = AddContainer(root, spec.Find("component")->AsString());
  Doors(container, d, name);
  const engine::Json& areas = *spec.Find("areas");
  // Areas of the design and of the data are paired by index and the shorter list decides: three in
  // the design and four in the data give three. Their order must therefore agree.
  for (size_t i = 0; i < areas.Size() && i < d.areas.size(); ++i)
    container.itemAreas.emplace_back(BuildArea(root, static_cast<int>(i), d.areas[i], areas.At(i), layouts));
  Node& spot = Node::Create("customer spot", &root.GetTransform());
  spot.GetTransform().SetLocalPosition(CustomerSpot(d));
  container.getItemPosition = spot.GetTransform();
  // Found by the bare name without the prefix, so item and design have to share one key.
  container.containerItem = engine::assets::Find<game::ItemSO>(name);
  container.dummyObject = Ghost(name, d);
  container.outline = root.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetEnabled(false); });
  container.offsetPos = kCarried;
  return &root;
}

// The icon of a piece: its body and glass with the doors shut, its front towards the icon's camera.
engine::MeshBuilder Picture(const std::string& name) {
  ContainerDesign d = Design(name);
  engine::MeshBuilder whole;
  whole.Append(d.body.Data());
  whole.Append(d.glass.Data());
  for (const DoorDesign& door : d.doors) {
    // Frame and pane both take the hinge's placement, as in Doors, where the pane sits at the
    // frame's origin. No turn is added, which leaves the door shut.
    whole.Append(door.frame.Data(), door.hinge);
    whole.Append(door.pane.Data(), door.hinge);
  }
  engine::MeshBuilder facing;
  // Half a turn about y takes the front from +z to -z: a point at (0.1, 1, 0.3) lands on (-0.1, 1,
  // -0.3).
  facing.Append(whole.Data(), {{0, 0, 0}, {0, 180, 0}});
  return facing;
}

// A family absent from the data registers nothing.
void RegisterFamily(const char* prefix, const engine::Json* family, const engine::Json& layouts) {
  if (!family) return;
  for (const auto& [key, spec] : family->Members()) {
    if (!DesignOf(key)) continue;
    std::string name = key;
    // The closure copies the name and the entry but keeps only a pointer to the prefix and a
    // reference to the layouts, so both of these must outlive the registered templates.
    engine::resources::RegisterTemplate(
        prefix + name, [prefix, name, spec, &layouts] { return MakeContainer(prefix, name, spec, layouts); });
    kit::PictureOf(name, [name] { return Picture(name); });
  }
}
}  // namespace

// The prefixes separate only the template names. Ghosts, meshes and icons go by the bare name, so
// a name used in both families would share them.
void RegisterContainerTemplates(const StoreData& data) {
  RegisterFamily("container/", data.layouts.Find("containers"), data.layouts);
  RegisterFamily("decor/", data.layouts.Find("decor"), data.layouts);
}

}  // namespace content
