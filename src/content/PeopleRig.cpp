/*
 * Turns a look into a figure of nested nodes: meshes are built or found by name, and joints are
 * placed relative to their parents, so turning a shoulder carries the forearm and hand along. The
 * animator and the customer skin go on the root once the joints exist. CustomerSkins keeps one
 * such figure per look as a template in the current world and returns the skins in the order of
 * the looks.
 */
#include <string>

#include "content/PeopleBody.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/customers/CustomerSkin.h"

namespace content::people {
namespace {
using namespace engine;

Material& PeopleMaterial() {
  constexpr const char* kName = "people";
  if (auto* made = assets::Find<Material>(kName)) return *made;
  return Material::Create(kName, ShaderKind::LitColor);
}

// The meshes of a look, each built once per process and found again by name.
struct LookMeshes {
  Mesh *pelvis, *torso, *head, *upperArm, *forearm, *hand, *thigh, *shin, *foot;
};

LookMeshes MeshesOf(const Look& look) {
  std::string prefix(look.name);
  // The foot stands for the whole set: it is the last part built, so finding it means that the
  // other eight were built too.
  if (!assets::Find<Mesh>(prefix + "/foot")) {
    BodyParts p = BuildBody(look);
    for (auto [builder, part] : {std::pair{&p.pelvis, "pelvis"},
                                 {&p.torso, "torso"},
                                 {&p.head, "head"},
                                 {&p.upperArm, "upperArm"},
                                 {&p.forearm, "forearm"},
                                 {&p.hand, "hand"},
                                 {&p.thigh, "thigh"},
                                 {&p.shin, "shin"},
                                 {&p.foot, "foot"}})
      builder->Build(prefix + "/" + part);
  }
  auto find = [&](const char* part) { return assets::Find<Mesh>(prefix + "/" + part); };
  return {find("pelvis"), find("torso"), find("head"), find("upperArm"), find("forearm"),
          find("hand"),   find("thigh"), find("shin"), find("foot")};
}

// A joint at `at` below its parent, showing `mesh`.
Transform& Joint(const char* name, Transform& parent, Vec3 at, Mesh* mesh, bool standsOnFloor = false) {
  Node& node = Node::Create(name, &parent);
  node.GetTransform().SetLocalPosition(at);
  node.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.SetMesh(mesh);
    r.SetMaterial(&PeopleMaterial());
    r.SetContactShadow(standsOnFloor);
  });
  return node.GetTransform();
}

void Arm(const LookMeshes& m, Transform& spine, float side, const char* arm, const char* forearm, const char* hand,
         float build) {
  // The build widens the shoulders only; Leg places the hips without it.
  Transform& shoulder = Joint(arm, spine, {side * kShoulderSpacing * build, kShoulderRise, 0}, m.upperArm);
  // A positive z turn swings a hanging limb towards +x, so multiplying by side opens both arms
  // away from the body. The Shrug motion starts and ends at this angle and at the elbow's below.
  shoulder.SetLocalEulerAngles({0, 0, side * kArmOut});
  Transform& elbow = Joint(forearm, shoulder, {0, -kUpperArm, 0}, m.forearm);
  elbow.SetLocalEulerAngles({kElbow, 0, 0});
  Joint(hand, elbow, {0, -kForearm, 0}, m.hand);
}

void Leg(const LookMeshes& m, Transform& hips, float side, const char* leg, const char* shin, const char* foot) {
  Transform& hip = Joint(leg, hips, {side * kHipSpacing, 0, 0}, m.thigh);
  // The walk's curves reckon the ankle's place with these same lengths; a joint hung at another
  // distance would make the standing foot slide or leave the floor.
  Transform& knee = Joint(shin, hip, {0, -kThigh, 0}, m.shin);
  Joint(foot, knee, {0, -kShin, 0}, m.foot, true);
}

}  // namespace

game::CustomerSkin& BuildPerson(const Look& look, Transform* parent) {
  LookMeshes m = MeshesOf(look);
  Node& root = Node::Create(std::string(look.name), parent);
  Transform& hips = Joint("Hips", root.GetTransform(), {0, kHipHeight, 0}, m.pelvis);
  Transform& spine = Joint("Spine", hips, {0, kSpineRise, 0}, m.torso);
  Joint("Head", spine, {0, kNeckRise, 0}, m.head);
  Arm(m, spine, -1, "Arm.L", "Forearm.L", game::CustomerSkin::kLeftHand, look.build);
  Arm(m, spine, 1, "Arm.R", "Forearm.R", game::CustomerSkin::kRightHand, look.build);
  Leg(m, hips, -1, "Leg.L", "Shin.L", "Foot.L");
  Leg(m, hips, 1, "Leg.R", "Shin.R", "Foot.R");
  root.AddComponent<Animator>([](Animator& a) { a.controller = &PeopleController(); });
  auto& skin = root.AddComponent<game::CustomerSkin>();
  // Setup waits until the hand nodes and the animator are in place.
  skin.Setup();
  return skin;
}

std::vector<Ref<game::CustomerSkin>> CustomerSkins() {
  std::vector<Ref<game::CustomerSkin>> skins;
  World& world = World::Current();
  for (const Look& look : CustomerLooks()) {
    std::string name(look.name);
    Node* made = world.FindTemplate(name);
    // For a new figure this is the person's own root, for a found one the template node above it;
    // the search below reaches the skin from either.
    if (!made) made = &BuildPerson(look, &world.CreateTemplate(name).GetTransform()).GetNode();
    skins.emplace_back(made->GetComponentInChildren<game::CustomerSkin>(true));
  }
  return skins;
}

}  // namespace content::people
