#include "FullShop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/ShopLayout.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Asset.h"
#include "game/computer/PC.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/GameManager.h"
#include "game/day/DaynightManager.h"
#include "game/delivery/Deliverer.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/sections/Section.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace bench {
using engine::Vec3;
namespace {

// A mix that a player would stand, heavy on the tall clothes shelves that hold most of the stock.
constexpr std::array<std::string_view, 20> kKinds = {
    "TallWallShelf", "FoldingTable",  "TallWallShelf", "ShoeWall",     "TallWallShelf", "TallWallShelf", "DoubleRail",
    "TallWallShelf", "FoldingTable",  "TallWallShelf", "HatStand",     "TallWallShelf", "TallWallShelf", "OakWallShelf",
    "TallWallShelf", "SunglassTower", "TallWallShelf", "FoldingTable", "TallWallShelf", "BagWall"};
// Rows of furniture: a container's length along x, the gap between two, the pitch of
// the rows (an aisle a customer passes), and the room kept free along the walls.
constexpr float kLength = 2.0f, kGap = 0.3f, kRowPitch = 2.0f, kWallRoom = 0.35f;
// The hall's part for furniture: clear of the door, the delivery pallet, the counter and its queue.
constexpr content::shop::Area kHallFloor{-9.6f, -2.6f, -1.3f, 4.9f};
// Boxes stand in piles on the front part of the garden annex; one row of furniture stands behind them.
constexpr Vec3 kBoxCorner{-18.4f, 0, -0.4f};
constexpr content::shop::Area kGardenBack{-19, -13, 3.1f, 5};
constexpr int kPileRows = 5, kPileHeight = 3;
constexpr float kPilePitch = 0.8f, kBoxLift = 0.45f;
// The new shelf's place, and the order that is delivered.
constexpr Vec3 kNewShelf{-3.6f, 0, 4.3f};
constexpr int kOrderedBoxes = 3;
// Customers come in one at a time, this many seconds apart.
constexpr float kSpawnSpacing = 0.7f;
// The player's walk: speed, look and a path through the hall's aisles, walked there and back.
constexpr float kWalkSpeed = 1.4f, kWalkPitch = 8, kLookSwing = 25, kLookPeriod = 4;
constexpr std::array<Vec3, 7> kPath = {{{-2.2f, 0, 0.15f},
                                        {-9.0f, 0, 0.15f},
                                        {-4.4f, 0, 0.15f},
                                        {-4.4f, 0, 2.15f},
                                        {-9.0f, 0, 2.15f},
                                        {-3.5f, 0, 2.15f},
                                        {-3.5f, 0, 6.5f}}};

game::SceneReferences& Scene() { return game::SceneReferences::Get(); }
game::StoreDatabase& Store() { return *Scene().storeDatabase; }
game::ItemSO& Entry(std::string_view name) {
  auto* entry = engine::assets::Find<game::ItemSO>(std::string(name));
  if (!entry) throw engine::NullReferenceError("the catalogue has no " + std::string(name));
  return *entry;
}

// Container spots in rows over one floor, appended until there are `count`.
void Rows(const content::shop::Area& floor, size_t count, std::vector<Vec3>& spots) {
  for (float z = floor.minZ + kWallRoom + 0.5f; z <= floor.maxZ - kWallRoom && spots.size() < count; z += kRowPitch)
    for (float x = floor.minX + kWallRoom + kLength / 2;
         x <= floor.maxX - kWallRoom - kLength / 2 && spots.size() < count; x += kLength + kGap)
      spots.emplace_back(x, floor.floorY, z);
}

std::vector<Vec3> ContainerSpots(size_t count) {
  std::vector<Vec3> spots;
  Rows(kHallFloor, count, spots);
  for (const content::shop::SectionPlan& section : content::shop::kSections)
    Rows(section.asset == "SectionGardenAnnex" ? kGardenBack : section.floor, count, spots);
  return spots;
}

// The products that stand on a container.
std::vector<game::ItemSO*> ProductsFor(game::ItemSO& container) {
  std::vector<game::ItemSO*> products;
  for (const auto& ref : Store().allProductsData)
    if (game::ItemSO* p = ref.TryGet();
        p && std::ranges::count(p->containerTypes, engine::Ref<game::ItemSO>(container)))
      products.push_back(p);
  return products;
}

// Fills an area with units of the product until it takes no more or `budget` is spent.
void Fill(game::ItemArea& area, game::ItemSO& product, Vec3 near, int& budget) {
  while (budget > 0) {
    auto& unit = *product.Spawn1(near, engine::QuatIdentity()).GetComponent<game::Item>();
    if (!area.DisplayItem(unit)) {
      engine::Destroy(unit.GetNode());
      return;
    }
    --budget;
  }
}

int BoxUnits() {
  int units = 0;
  for (const auto& ref : Store().spawnedItemBoxes)
    if (game::ItemBox* box = ref.TryGet()) units += static_cast<int>(box->itemList.size());
  return units;
}

}  // namespace

void FullShop::RunFrame() {
  world_.RunFrame(1.0f / 60.0f);
  if (endFrame_) endFrame_();
}

void FullShop::Build(const ShopCounts& counts) {
  counts_ = counts;
  OpenSections();
  StandContainers();
  for (int i = 0; i < 30; ++i) RunFrame();
  FillBoxes();
  Scene().gameManager->autoSpawn = true;
  Scene().gameManager->EnableCashierNPC();
}

void FullShop::OpenSections() {
  game::StoreDatabase& store = Store();
  for (const auto& ref : store.allSections) {
    game::Section* section = ref.TryGet();
    if (!section || std::ranges::count(store.sectionsUnlocked, section->sectionData)) continue;
    store.AddCash(section->sectionData->price, "Bench", false, false);
    store.UnlockSection(*section->sectionData);
  }
}

void FullShop::StandContainers() {
  std::vector<Vec3> spots = ContainerSpots(static_cast<size_t>(counts_.containers));
  int budget = counts_.items;
  for (size_t i = 0; i < spots.size(); ++i) {
    game::ItemSO& kind = Entry(kKinds[i % kKinds.size()]);
    auto& shelf = *kind.Spawn1(spots[i], engine::EulerToQuat({0, 0, 0})).GetComponent<game::Container>();
    shelf.Body().SetKinematic(true);
    RunFrame();
    std::vector<game::ItemSO*> products = ProductsFor(kind);
    for (size_t a = 0; a < shelf.itemAreas.size() && !products.empty(); ++a)
      Fill(*shelf.itemAreas[a], *products[(i + a) % products.size()], spots[i] + Vec3(0, 1, 0), budget);
  }
}

void FullShop::FillBoxes() {
  std::vector<game::ItemSO*> goods = ProductsFor(Entry("OakWallShelf"));
  int left = counts_.items - Displayed();
  for (int i = 0; i < counts_.boxes; ++i) {
    // A box holds its product's package: the product whose package comes nearest to the share left.
    // Equal packages take turns, so that the boxes show many products.
    int share = std::max(left / (counts_.boxes - i), 0);
    size_t best = static_cast<size_t>(i) % goods.size();
    for (size_t k = 1; k < goods.size(); ++k)
      if (size_t next = (static_cast<size_t>(i) + k) % goods.size();
          std::abs(goods[next]->packageSize - share) < std::abs(goods[best]->packageSize - share))
        best = next;
    game::ItemSO& product = *goods[best];
    left -= product.packageSize;
    int pile = i / kPileHeight, level = i % kPileHeight, row = pile / kPileRows;
    Vec3 at = kBoxCorner + Vec3(kPilePitch * static_cast<float>(pile % kPileRows),
                                kBoxLift * (0.5f + static_cast<float>(level)), kPilePitch * static_cast<float>(row));
    Scene().itemBoxFactory->SpawnBox(&product, product.boxData.boxType, at, Vec3(0, 90, 0), product.packageSize);
  }
}

int FullShop::Containers() const { return static_cast<int>(Store().spawnedContainers.size()); }
int FullShop::Displayed() const { return static_cast<int>(Store().displayedItems.size()); }
int FullShop::Items() const { return Displayed() + BoxUnits(); }

void FullShop::Step(float dt) {
  game::GameManager& customers = *Scene().gameManager;
  sinceSpawn_ += dt;
  if (open_ && static_cast<int>(customers.customers.size()) < counts_.customers && sinceSpawn_ > kSpawnSpacing) {
    customers.SpawnNpc();
    sinceSpawn_ = 0;
  }
  if (open_ && !Scene().pC->usingPC) Walk(dt);
}

// Along the path and back, looking ahead with the head turning slowly from side to side.
void FullShop::Walk(float dt) {
  walked_ += kWalkSpeed * dt;
  float length = 0;
  for (size_t i = 1; i < kPath.size(); ++i) length += glm::length(kPath[i] - kPath[i - 1]);
  float along = std::fmod(walked_, 2 * length);
  bool back = along > length;
  if (back) along = 2 * length - along;
  size_t leg = 1;
  for (; leg + 1 < kPath.size() && along > glm::length(kPath[leg] - kPath[leg - 1]); ++leg)
    along -= glm::length(kPath[leg] - kPath[leg - 1]);
  Vec3 from = kPath[leg - 1], to = kPath[leg];
  Vec3 way = engine::SafeNormalize(to - from) * (back ? -1.0f : 1.0f);
  Vec3 at = from + engine::SafeNormalize(to - from) * std::min(along, glm::length(to - from));
  game::Player& player = *Scene().player;
  player.GetTransform().SetPosition(at);
  if (auto* body = player.GetComponent<engine::Rigidbody>()) body->SetPosition(at);
  auto& look = *player.GetComponent<game::CameraController>();
  look._targetYaw = std::atan2(way.x, way.z) * engine::kRad2Deg + kLookSwing * std::sin(walked_ / kLookPeriod);
  look._targetPitch = kWalkPitch;
}

void FullShop::ThinOut(int count) {
  game::StoreDatabase& store = Store();
  for (const auto& ref : store.spawnedItemBoxes)
    for (game::ItemBox* box = ref.TryGet(); box && !box->itemList.empty() && BoxUnits() + Displayed() > count;) {
      if (game::Item* unit = box->itemList.back().TryGet()) engine::Destroy(unit->GetNode());
      box->itemList.pop_back();
    }
  for (const auto& ref : store.spawnedContainers) {
    game::Container* shelf = ref.TryGet();
    for (size_t a = 0; shelf && a < shelf->itemAreas.size(); ++a)
      for (game::ItemArea& area = *shelf->itemAreas[a]; !area.itemList.empty() && Items() > count;) {
        game::Item& unit = *area.itemList.back();
        area.RemoveItem(unit);
        engine::Destroy(unit.GetNode());
      }
  }
}

void FullShop::Close() {
  open_ = false;
  game::GameManager& customers = *Scene().gameManager;
  customers.autoSpawn = false;
  for (const auto& ref : std::vector(customers.customers))
    if (game::CustomerFSM* customer = ref.TryGet()) {
      customers.RemoveCustomer(*customer);
      engine::Destroy(customer->GetNode());
    }
}

void FullShop::NextDay() {
  Scene().daynightManager->NextDay();
  Scene().gameManager->EnableCashierNPC();
}

void FullShop::PlaceShelf() {
  game::Player& player = *Scene().player;
  if (!player.pickupObject) {
    Vec3 hand = player.GetTransform().Position() + Vec3(0, 1, 0);
    auto& shelf = *Entry("FoldingTable").Spawn1(hand, engine::QuatIdentity()).GetComponent<game::Container>();
    player.PickUp(shelf);
    return;
  }
  player.PlaceObject(kNewShelf, Vec3(0, 0, 0), true);
}

void FullShop::Deliver() { Scene().deliverer->AddOders({game::Order(Entry("CloudcottonTee"), kOrderedBoxes)}, false); }

void FullShop::UseComputer(bool use) {
  game::PC& computer = *Scene().pC;
  if (use)
    computer.OnTapped();
  else
    computer.LeavePC();
}

}  // namespace bench
