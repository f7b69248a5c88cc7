/*
 * Holds the built shop against its layout constants and the JSON data: layers, spots, fittings,
 * section floors, where shelves may stand, which paths customers find and where a walking player
 * is stopped. One shop serves the whole suite, so a test that opens the sections must close them
 * again, and each walker is destroyed after its walk. Paths are asked of the navigation as last
 * built, so the hoardings are set and the navigation rebuilt before any path is taken.
 */
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "AssetFiles.h"
#include "ShopFixture.h"
#include "content/ShopLayout.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"

namespace content::testing {
namespace {

using engine::Vec3;
using namespace shop;

class ShopSceneTest : public ShopFixture {
 protected:
  // What a ray straight down from above a point of the floor meets first.
  static engine::Collider* FloorAt(float x, float z, float floorY = 0) {
    // The ray starts 0.1 above the given floor and runs 1 down, so it ends 0.9 below it. Only the
    // Ground layer is asked, so furniture or volumes on other layers do not hide the floor.
    auto hit = engine::physics::Get().Raycast({{x, floorY + 0.1f, z}, {0, -1, 0}}, 1.0f,
                                              engine::QueryFilter::Layers(engine::layers::Mask({"Ground"})));
    return hit ? hit->collider.TryGet() : nullptr;
  }
  static bool InPlacingArea(Vec3 at) {
    // The box is centred half a metre above the point and unrotated: {1, 0, 0, 0} is the identity
    // quaternion, w first.
    return engine::physics::Get().CheckBox(at + Vec3(0, 0.5f, 0), {0.3f, 0.3f, 0.3f}, {1, 0, 0, 0},
                                           engine::QueryFilter::Layers(engine::layers::Mask({"PlacingArea"})));
  }
  // Returns only the status. Callers compare it with Complete, so a path that gets just part of
  // the way counts as no way through.
  static engine::NavPathStatus Path(Vec3 from, Vec3 to) {
    engine::NavPath path;
    engine::navigation::Get().CalculatePath(from, to, path);
    return path.status;
  }
  // A section is open when its hoarding is inactive. The rebuild must follow the switch, or paths
  // would still be found on the navigation of the earlier state.
  static void OpenSections(bool open) {
    for (const ShopSection& section : Shop().sections) section.hoarding->SetActive(!open);
    engine::navigation::Get().BuildNow();
  }
};

TEST_F(ShopSceneTest, TheGameLayersHaveTheirNumbers) {
  const std::array<std::pair<const char*, int>, 8> layers = {{{"Default", kDefaultLayer},
                                                              {"FirstPerson", kFirstPersonLayer},
                                                              {"Pickable", kPickableLayer},
                                                              {"ItemArea", kItemAreaLayer},
                                                              {"Ground", kGroundLayer},
                                                              {"Wall", kWallLayer},
                                                              {"Interactable", kInteractableLayer},
                                                              {"PlacingArea", kPlacingAreaLayer}}};
  for (auto [name, layer] : layers) EXPECT_EQ(engine::layers::NameToLayer(name), layer) << name;
}

TEST_F(ShopSceneTest, EverySpotStandsWhereTheLayoutPutsItAboveTheCatchVolume) {
  // Opposite corners of the catch volume, its centre plus and minus half its size. Each spot must
  // lie above the top and strictly inside the x and z bounds, so that something falling there has
  // the volume beneath it.
  Vec3 catchTop = kCatchVolumeCentre + kCatchVolumeSize * 0.5f, catchLow = kCatchVolumeCentre - kCatchVolumeSize * 0.5f;
  for (const Spot& spot : AllSpots()) {
    const engine::Transform& node = Shop().Spot(spot);
    EXPECT_LT(glm::distance(node.Position(), spot.position), 1e-4f) << spot.name;
    // Compares the directions faced rather than the angles, because different Euler angles can
    // give the same rotation.
    EXPECT_LT(glm::length(node.Forward() - engine::EulerToQuat(spot.rotation) * engine::axis::forward), 1e-4f)
        << spot.name;
    EXPECT_GT(spot.position.y, catchTop.y) << spot.name;
    EXPECT_TRUE(spot.position.x > catchLow.x && spot.position.x < catchTop.x && spot.position.z > catchLow.z &&
                spot.position.z < catchTop.z)
        << spot.name << " is not over the catch volume";
  }
  EXPECT_EQ(Shop().Spot(QueueSpot(kQueueLength - 1)).GetNode().Name(), "Queue8");
  // An unknown name must throw, not return some other spot.
  EXPECT_THROW(Shop().Spot({"Nowhere"}), engine::KeyNotFoundError);
}

// The catalogue lists the shop's own fittings by template name; each must be there to load.
TEST_F(ShopSceneTest, TheFittingsOfTheCatalogueThatTheShopBuildsLoad) {
  engine::Json furniture = testing_assets::ReadJson(testing_assets::kAssets / "catalogue" / "furniture.json");
  const std::set<std::string> built = {"FrontDoor",      "ShopAwning", "CeilingLamp", "FittingRoom",
                                       "DeliveryPallet", "StreetLamp", "StreetTree"};
  int found = 0;
  for (const engine::Json& item : furniture.Find("assets")->Items()) {
    // The catalogue lists other furniture too, which is passed over here. A fitting missing from
    // the catalogue would then go unnoticed in the loop; the count at the end catches it.
    if (!built.contains(item.Find("name")->AsString())) continue;
    std::string prefab = item.Find("itemPrefab")->AsString();
    auto* fitting = engine::resources::Load<engine::Node>(prefab);
    ASSERT_TRUE(fitting) << prefab;
    // What loads must be a dormant template, which is why the renderer search below asks for
    // inactive children too.
    EXPECT_TRUE(fitting->IsDormant()) << prefab;
    EXPECT_TRUE(fitting->GetComponentInChildren<engine::MeshRenderer>(true)) << prefab;
    ++found;
  }
  EXPECT_EQ(found, static_cast<int>(built.size()));
}

// The store data names each section's floor; the plan must open that much floor, in the list's order.
TEST_F(ShopSceneTest, SectionsOpenTheFloorsTheStoreDataNames) {
  engine::Json store = testing_assets::ReadJson(testing_assets::kAssets / "store" / "store.json");
  const engine::Json* list = store.Find("lists") ? store.Find("lists")->Find("allSections") : nullptr;
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Items().size(), kSections.size());
  for (size_t i = 0; i < kSections.size(); ++i) {
    const SectionPlan& plan = kSections[i];
    EXPECT_EQ(list->Items()[i].AsString(), plan.asset);
    const engine::Json* floor = store.Find("sectionFloors")->Find(plan.asset);
    ASSERT_TRUE(floor) << plan.asset;
    std::array<double, 2> data = {floor->Find("width")->AsNumber(), floor->Find("depth")->AsNumber()};
    std::array<double, 2> built = {plan.floor.SizeX(), plan.floor.SizeZ()};
    // Width and depth are sorted on both sides, so a floor of 4 by 6 matches one of 6 by 4: the
    // data does not say which side lies along x. The sizes are then compared exactly, with no
    // tolerance.
    std::sort(data.begin(), data.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(data, built) << plan.asset;
    // Compares addresses: the handle must point at this very entry of kSections, at the same
    // index, not at an equal copy.
    EXPECT_EQ(Shop().sections[i].plan, &plan);
    EXPECT_TRUE(Shop().sections[i].hoarding->ActiveSelf()) << plan.asset << " starts closed";
  }
}

TEST_F(ShopSceneTest, ShelvesMayStandOnTheFloorsButNotWhereTheShopMustStayClear) {
  for (const Spot& clear : {kDelivery, kCounterPlayer, QueueSpot(0), QueueSpot(kQueueLength - 1), kGiftBox}) {
    engine::Collider* floor = FloorAt(clear.position.x, clear.position.z);
    ASSERT_TRUE(floor) << clear.name;
    EXPECT_TRUE(floor->GetNode().CompareTag(kUnplaceableTag)) << clear.name;
  }
  std::vector<Area> free = {kMainHall};
  for (const SectionPlan& section : kSections) free.push_back(section.floor);
  // Trims the copy of the main hall, which must be first in the list, so that its centre falls on
  // floor where shelves may stand. The later entries keep their full section floors.
  free.front().maxX = -3;  // the hall beyond the door and the queue
  free.front().minZ = -1;
  for (const Area& area : free) {
    // On a raised floor the probe moves half a metre towards -x from the centre. The floor's own
    // height goes to FloorAt, so the ray starts just above that floor and not at ground level.
    Vec3 centre = area.Centre() - (area.floorY > 0 ? Vec3(0.5f, 0, 0) : Vec3(0));
    engine::Collider* floor = FloorAt(centre.x, centre.z, area.floorY);
    ASSERT_TRUE(floor) << "no floor at " << centre.x << ", " << centre.z;
    EXPECT_FALSE(floor->GetNode().CompareTag(kUnplaceableTag));
    EXPECT_TRUE(InPlacingArea(centre)) << centre.x << ", " << centre.z;
  }
  EXPECT_TRUE(InPlacingArea(kStartingShelf.position));
  EXPECT_FALSE(InPlacingArea({2, 0, 0})) << "the pavement";
}

TEST_F(ShopSceneTest, CustomersWalkFromTheStationToTheShopTheQueueAndBack) {
  // Builds the navigation with every section closed, so the routes must work in the shop as it
  // starts.
  OpenSections(false);
  using engine::NavPathStatus;
  for (const Spot& spawn : kCustomerSpawns) {
    for (const Spot& to : {kStartingShelf, kGiftBox, QueueSpot(0), QueueSpot(4), QueueSpot(kQueueLength - 1)}) {
      Vec3 target = to.position - Vec3(0, to.position.y, 0) + (&to == &kStartingShelf ? Vec3(0, 0, -0.8f) : Vec3(0));
      EXPECT_EQ(Path(spawn.position, target), NavPathStatus::Complete) << spawn.name << " to " << to.name;
    }
  }
  for (int i = 0; i < kQueueLength; ++i)
    EXPECT_EQ(Path(QueueSpot(i).position, kCustomerExit.position), NavPathStatus::Complete) << "queue " << i;
}

TEST_F(ShopSceneTest, ASectionCanBeWalkedOnceItsHoardingIsGone) {
  Vec3 hall = kMainHall.Centre();
  OpenSections(false);
  // The closed check comes first: without it, a hoarding that never blocked anything would pass
  // the open check below.
  for (const SectionPlan& section : kSections)
    EXPECT_NE(Path(hall, section.floor.Centre()), engine::NavPathStatus::Complete) << section.asset << " is closed";
  OpenSections(true);
  // On a raised floor the goal lies a metre towards -x from the centre; on the others it is the
  // centre itself.
  for (const SectionPlan& section : kSections)
    EXPECT_EQ(Path(hall, section.floor.Centre() - Vec3(section.floor.floorY > 0 ? 1.0f : 0.0f, 0, 0)),
              engine::NavPathStatus::Complete)
        << section.asset;
  // Closes the sections again for the tests that share this shop.
  OpenSections(false);
}

// Each walk: where the walker starts, the way it walks, and how far it may get along that way.
struct Walk {
  // The limit is a coordinate along the way, not a distance walked. For a walk towards -z, 4.9
  // means z = -4.9; for the window, walked towards +x, -0.05 means x = -0.05.
  const char* what;
  Vec3 start, way;
  float limit;
};

TEST_F(ShopSceneTest, WallsHoardingsGlassAndFencesStopThePlayer) {
  const Walk walks[] = {
      {"the hall's side wall", {-3, 0, -3.5f}, {0, 0, -1}, 4.9f},
      {"the back wall", {-8.5f, 0, -2.2f}, {-1, 0, 0}, 9.9f},
      {"the shop window", {-1.5f, 0, -3}, {1, 0, 0}, -0.05f},
      {"the wall with the starting shelf", {-5.5f, 0, 3.5f}, {0, 0, 1}, 4.9f},
      {"the shoe gallery's hoarding", {-8, 0, 0.6f}, {-1, 0, 0}, 9.94f},
      {"the window corner's hoarding", {-1.9f, 0, 3.8f}, {0, 0, 1}, 4.94f},
      {"the railing along the kerb", {1.8f, 0, 1.5f}, {1, 0, 0}, 3.64f},
      {"the planters to the north", {1.8f, 0, 13}, {0, 0, 1}, 15.8f},
      {"the street works to the south", {0.5f, 0, -13}, {0, 0, -1}, 18.8f},
      {"the top of the station's stairs", {1.9f, 0, -10.5f}, {0, 0, -1}, 11.9f},
  };
  for (const Walk& walk : walks) {
    engine::Node& node = engine::Node::Create("walker");
    node.GetTransform().SetPosition(walk.start);
    Walker& walker = node.AddComponent<Walker>();
    walker.input.move = walk.way;
    // Must be long enough for the longest walk, to the street works: from 13 to past 18.3 along
    // the way, less the walker's radius.
    RunSeconds(3);
    // The dot product gives the position along the way, and the radius moves it to the body's
    // front edge. The side wall's walker starts at 3.5 and must end with that edge above 4.4 and
    // at most 4.901.
    float reached = glm::dot(walker.GetTransform().Position(), walk.way) + walker.Tuning().radius;
    EXPECT_LE(reached, walk.limit + 1e-3f) << walk.what;
    EXPECT_GT(reached, walk.limit - 0.5f) << walk.what << ": something stopped the walker early";
    // A walker that slipped through the floor could still meet the limit, so its height is checked
    // as well.
    EXPECT_GT(walker.GetTransform().Position().y, -0.05f) << walk.what;
    World().Destroy(node);
    // kFrame / kFrame is 1, so one frame runs after the walker is destroyed and before the next is
    // made.
    RunSeconds(kFrame);
  }
}

TEST_F(ShopSceneTest, ThePlayerWalksOutOfTheDoorOntoThePavement) {
  engine::Node& node = engine::Node::Create("walker");
  node.GetTransform().SetPosition({-2, 0, 0});
  Walker& walker = node.AddComponent<Walker>();
  walker.input.move = {1, 0, 0};
  // From x = -2 to beyond 1.5 is 3.5 metres in 1.5 seconds, so a door that held the walker up for
  // long would fail this too.
  RunSeconds(1.5f);
  EXPECT_GT(walker.GetTransform().Position().x, 1.5f);
  EXPECT_NEAR(walker.GetTransform().Position().y, 0, 0.05f);
  World().Destroy(node);
  RunSeconds(kFrame);
}

}  // namespace
}  // namespace content::testing
