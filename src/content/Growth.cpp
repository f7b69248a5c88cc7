/*
 * Adds the user record, the finish screen, the computer and the store-name dialog to a scene that
 * already has its shop. The asset names and the new user's values come from the store's JSON; the
 * names are resolved to assets once, and the same floor and wall lists go to both the user record
 * and the computer. BuildGrowth reads refs.storeDatabase, so that must be set beforehand, and the
 * name sign must already stand in the scene. It leaves the global event, the computer and the name
 * dialog in refs for others to reach.
 */
#include "content/Growth.h"

#include "content/Catalogue.h"
#include "content/Computer.h"
#include "content/FinishTextures.h"
#include "content/Finishes.h"
#include "content/ShopScene.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/computer/PC.h"
#include "game/finishes/CustomizeStore.h"
#include "game/hud/LocalizedText.h"
#include "game/props/StoreName.h"
#include "game/save/DataManager.h"
#include "game/session/GlobalEvent.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/shopname/MapGeometry.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace content {
namespace {
template <class T>
std::vector<engine::Ref<T>> Assets(const engine::Json& names) {
  // The result keeps the order of the names, and one unknown name throws instead of being skipped,
  // so positions always match the JSON list.
  std::vector<engine::Ref<T>> found;
  for (const engine::Json& name : names.Items()) {
    T* asset = engine::assets::Find<T>(name.AsString());
    if (!asset) throw engine::KeyNotFoundError("no asset " + name.AsString());
    found.emplace_back(asset);
  }
  return found;
}

// Nothing is checked here: "lists" and the named list must both be present in the store's JSON.
const engine::Json& List(const char* name) { return *Store().store.Find("lists")->Find(name); }

// The user record, with the new user's finishes when nothing is stored.
void BuildUserRecord(const FinishList& floors, const FinishList& walls) {
  engine::Node& node = engine::Node::Create("user record");
  node.AddComponent<game::DataManager>([&](game::DataManager& d) {
    d.dataFloor = floors;
    d.dataWalls = walls;
    // The JSON object is flat while the record is nested, so it is read twice, once into the data
    // and once into its dataUnlock member.
    const engine::Json& newUser = *Store().store.Find("newUser");
    engine::JsonContext context;
    engine::field::ReadMembers(d.data, newUser, context);
    engine::field::ReadMembers(d.data.dataUnlock, newUser, context);
  });
}

void BuildFinishes(const ShopHandles& shop, const game::StoreDatabase& store) {
  FinishScreenParts parts;
  parts.floorAndWalls = shop.floorAndWalls;
  parts.walls = shop.walls;
  // Textures follow the order of the list the floor assets come from, so the same index means the
  // same finish in both.
  for (const engine::Json& name : List("dataFloor").Items())
    parts.floorTextures.emplace_back(&FinishTexture(name.AsString()));
  for (const engine::Json& name : List("dataWalls").Items())
    parts.wallTextures.emplace_back(&FinishTexture(name.AsString()));
  parts.decor = store.alldecorData;
  BuildFinishScreen(parts);
}

// The name sign shows the store's name as the player typed it, never the table's entry.
void ShowNameOnSign() {
  auto* sign = engine::World::Current().FindFirst<game::StoreName>(true);
  if (!sign) throw engine::KeyNotFoundError("the scene has no name sign");
  auto* label = sign->GetComponentInChildren<engine::Text>(true);
  // Left enabled, the localized text could write the table's entry over the player's name.
  if (auto* words = label->GetNode().GetComponent<game::LocalizedText>()) words->SetEnabled(false);
  label->GetNode().AddComponent<game::MapGeometry>([&](game::MapGeometry& m) { m.storeNameLabel1 = label; });
}
}  // namespace

void BuildGrowth(game::SceneReferences& refs, const ShopHandles& shop) {
  engine::Node& services = engine::Node::Create("growth services");
  refs.globalEvent = services.AddComponent<game::GlobalEvent>();
  engine::Node::Create("ads").AddComponent<game::AdsManager>();
  FinishList floors = Assets<game::DataCustomize>(List("dataFloor"));
  FinishList walls = Assets<game::DataCustomize>(List("dataWalls"));
  BuildUserRecord(floors, walls);
  BuildFinishes(shop, *refs.storeDatabase);
  refs.pC = BuildComputer(floors, walls);
  refs.changeStoreName = BuildNameDialog();
  ShowNameOnSign();
}

}  // namespace content
