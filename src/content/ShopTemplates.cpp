/*
 * Registers fittings as templates, each given as a list of pieces that join a shared mesh, the
 * function that models it and a material. Running a template's factory makes the shop's materials,
 * creates a root node and hangs a renderer for each piece under it. Meshes are looked up by name
 * first, so a model function runs only when no mesh of that name exists yet.
 */
#include "content/ShopTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "content/ShopMaterials.h"
#include "content/ShopModels.h"
#include "content/StaticWorld.h"
#include "engine/scene/World.h"

namespace content::shop {
using namespace engine;
namespace {

// One renderer of a fitting: its shared mesh, the model it is made from, and its material.
struct Piece {
  const char* mesh;
  std::function<MeshBuilder()> model;
  // A pointer to member, because the ShopMaterials object it selects from is made only when the
  // factory runs.
  Material* ShopMaterials::* material;
};

void Register(const std::string& name, const std::vector<Piece>& pieces) {
  // Name and pieces are captured by copy, as the caller's temporary list is gone once registration
  // returns.
  resources::RegisterTemplate(name, [name, pieces] {
    ShopMaterials materials = MakeMaterials();
    Node& root = World::Current().CreateTemplate(name);
    for (const Piece& piece : pieces)
      Place(SharedMesh(piece.mesh, piece.model), *(materials.*piece.material), {}, 0, &root.GetTransform());
    return &root;
  });
}

}  // namespace

void RegisterFixtureTemplates() {
  // Shade and glow take the same drop, so that the two pieces keep matching when it changes.
  constexpr float kHallLampDrop = 0.65f;
  Register("fixture/StreetLamp", {{"shop/street lamp", models::StreetLampPost, &ShopMaterials::painted},
                                  {"shop/street lamp glass", models::StreetLampGlass, &ShopMaterials::streetLamps}});
  Register("fixture/StreetTree", {{"shop/street tree", models::StreetTree, &ShopMaterials::painted},
                                  {"shop/tree pit", models::TreePit, &ShopMaterials::painted}});
  Register("fixture/CeilingLamp",
           {{"shop/pendant", [] { return models::PendantShade(kHallLampDrop); }, &ShopMaterials::painted},
            {"shop/pendant glow", [] { return models::PendantGlow(kHallLampDrop); }, &ShopMaterials::shopLamps}});
  Register("fixture/FittingRoom", {{"shop/fitting room", models::FittingRoom, &ShopMaterials::painted},
                                   {"shop/fitting room walls", models::FittingRoomWalls, &ShopMaterials::walls}});
  Register("fixture/DeliveryPallet", {{"shop/delivery pallet", models::DeliveryPallet, &ShopMaterials::painted}});
  Register("fixture/ShopAwning",
           {{"shop/awning", [] { return models::Awning(models::kShopAwningLength); }, &ShopMaterials::painted}});
  Register("fixture/FrontDoor", {{"shop/front door", models::FrontDoor, &ShopMaterials::painted},
                                 {"shop/front door glass", models::FrontDoorGlass, &ShopMaterials::glass}});
}

}  // namespace content::shop
