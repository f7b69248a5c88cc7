/*
 * Builds small scenes of box colliders, lets the navigation world make its mesh from them, and
 * checks paths, point samples and walking agents. The fixture owns the world and installs physics
 * and navigation into it. Some tests build the mesh at once with BuildNow, then change the scene
 * and run frames to see the mesh and the agents follow.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// These are layer numbers, not masks; ShopSettings shifts 1 by them to make the masks.
constexpr int kGround = 10;
constexpr int kFurniture = 11;
constexpr float kFrame = 1 / 60.0f;

NavMeshSettings ShopSettings() {
  NavMeshSettings settings;
  settings.walkableLayers = 1 << kGround;
  settings.obstacleLayers = 1 << kFurniture;
  return settings;
}

class NavigationTest : public ::testing::Test {
 protected:
  // Together with TearDown this makes a test fail if anything logs an error while it runs, even
  // when its own checks pass.
  void SetUp() override { errorsBefore_ = log::ErrorCount(); }
  void TearDown() override { EXPECT_EQ(log::ErrorCount(), errorsBefore_); }

  // The size is the full extent and not half of it: a height of 2 centred at y = 1 stands on the
  // floor and reaches up to y = 2.
  Node& Block(std::string name, Vec3 center, Vec3 size, int layer) {
    Node& node = Node::Create(std::move(name));
    node.SetLayer(layer);
    node.GetTransform().SetPosition(center);
    node.AddComponent<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
    return node;
  }
  // A 30 x 20 m floor whose top is at y = 0, centred on the origin.
  Node& Floor() { return Block("floor", {0, -0.5f, 0}, {30, 1, 20}, kGround); }
  NavAgent& Agent(Vec3 at) {
    Node& node = Node::Create("agent");
    node.GetTransform().SetPosition(at);
    return node.AddComponent<NavAgent>();
  }
  void RunSeconds(float seconds) {
    // The cast drops a part frame, so the time run can fall slightly short of what was asked.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world.RunFrame(kFrame);
  }
  // Leaves out height, so that only the place on the floor is compared.
  static float Planar(Vec3 a, Vec3 b) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }

  // Members are initialised in the order they are declared, so the world must stay above the two
  // references that are installed into it.
  World world;
  PhysicsWorld& physics = physics::Install(world);
  NavigationWorld& navigation = navigation::Install(world, ShopSettings());

 private:
  int errorsBefore_ = 0;
};

TEST_F(NavigationTest, PathsGoRoundObstaclesAndSamplesFindTheFloor) {
  Floor();
  // Covers x from -0.5 to 0.5 and z from -3 to 3, right across the straight line between the
  // path's two ends.
  Block("shelf", {0, 1, 0}, {1, 2, 6}, kFurniture);
  Node& crate = Node::Create("crate");  // carves whatever its layer
  crate.GetTransform().SetPosition({-8, 0.5f, 0});
  crate.AddComponent<NavObstacle>();
  navigation.BuildNow();
  EXPECT_FALSE(navigation.SamplePosition({-8, 0, 0}, 0.5f));
  auto sample = navigation.SamplePosition({4, 0.5f, 2}, 1);
  ASSERT_TRUE(sample);
  EXPECT_NEAR(sample->position.y, 0, 0.02f);
  // The shelf's top is at y = 2, so this point is only 0.1 above it and would find a surface there
  // if the mesh had one.
  EXPECT_FALSE(navigation.SamplePosition({0, 2.1f, 0}, 0.5f)) << "the shelf's top is no walkable island";
  EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, 0.5f)) << "the floor under the shelf is carved away";

  NavPath path;
  ASSERT_TRUE(navigation.CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // A straight path has just its two ends, so a third corner proves a turn.
  ASSERT_GE(path.corners.size(), 3u) << "it turns round the shelf";
  for (Vec3 corner : path.corners) EXPECT_FALSE(std::abs(corner.x) < 0.5f && std::abs(corner.z) < 3.0f);
}

TEST_F(NavigationTest, AnAgentWalksRoundAMovedShelfAndStopsWithinReach) {
  Floor();
  // Here the shelf covers z from 5 to 11, clear of the agent's line along z = 0, so the first path
  // can run straight.
  Node& shelf = Block("shelf", {0, 1, 8}, {1, 2, 6}, kFurniture);
  navigation.BuildNow();
  NavAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  shelf.GetTransform().SetPosition({0, 1, 0});  // into the way
  bool crossedTheShelf = false;
  // The position is checked in each of the eight seconds' frames, since the end position alone
  // would not show a walk through the shelf.
  for (int i = 0; i < 8 * 60; ++i) {
    world.RunFrame(kFrame);
    Vec3 at = agent.GetTransform().Position();
    if (std::abs(at.x) < 0.5f && std::abs(at.z) < 3.0f) crossedTheShelf = true;
  }
  EXPECT_FALSE(crossedTheShelf);
  EXPECT_LT(Planar(agent.GetTransform().Position(), {5, 0, 0}), 0.2f);
  EXPECT_NEAR(agent.GetTransform().Position().y, 0, 0.02f) << "it walks on the floor, not above it";
  EXPECT_LT(agent.RemainingDistance(), 0.2f);
  EXPECT_LT(glm::length(agent.Velocity()), 0.05f) << "it stands at its goal";
  EXPECT_FALSE(agent.PathPending());
}

// Between the frames nothing moves: the mesh must still follow a layer, a trigger flag or a
// collider that goes.
TEST_F(NavigationTest, AStillColliderThatBecomesAnObstacleTriggerOrGoesChangesTheMesh) {
  Floor();
  Node& crate = Block("crate", {0, 0.5f, 0}, {2, 1, 2}, 0);  // on no layer the mesh reads
  navigation.BuildNow();
  RunSeconds(0.1f);
  // The crate covers 1 m to each side of the origin, so a search of 0.3 m can't reach the floor
  // beyond it and finds nothing while the crate is carved out.
  auto walkable = [&] { return navigation.SamplePosition({0, 0, 0}, 0.3f).has_value(); };
  EXPECT_TRUE(walkable());
  crate.SetLayer(kFurniture);
  // The layer change reaches the mesh through the frames that run here; BuildNow is not called
  // again.
  RunSeconds(0.1f);
  EXPECT_FALSE(walkable()) << "a new obstacle";
  crate.GetComponent<BoxCollider>()->SetTrigger(true);
  RunSeconds(0.1f);
  EXPECT_TRUE(walkable()) << "a trigger carves nothing";
  crate.GetComponent<BoxCollider>()->SetTrigger(false);
  RunSeconds(0.1f);
  EXPECT_FALSE(walkable());
  crate.SetActive(false);
  RunSeconds(0.1f);
  EXPECT_TRUE(walkable()) << "a disabled collider is gone";
}

TEST_F(NavigationTest, AgentsSentToSuccessiveQueueSpotsStandInALine) {
  Floor();
  // The spots are 0.7 m apart and each agent must end within 0.2 m of its own, so two agents can't
  // pass by sharing a spot.
  const std::array<Vec3, 3> spots = {Vec3(0, 0, 0), Vec3(0, 0, -0.7f), Vec3(0, 0, -1.4f)};
  navigation.BuildNow();
  std::array<NavAgent*, 3> agents = {&Agent({-6, 0, 5}), &Agent({6, 0, 4}), &Agent({1, 0, 7})};
  for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(spots[i]));
  RunSeconds(12);
  for (size_t i = 0; i < agents.size(); ++i)
    EXPECT_LT(Planar(agents[i]->GetTransform().Position(), spots[i]), 0.2f) << "agent " << i;
}

TEST_F(NavigationTest, OpeningASectionLetsThePathThroughAFewTilesAFrame) {
  Floor();
  Node& annex = Block("annex floor", {0, -0.5f, 15}, {30, 1, 10}, kGround);  // z from 10 to 20
  annex.SetActive(false);
  // Spans the full 30 m width where the floor and the annex meet at z = 10, leaving no way round.
  Node& hoarding = Block("hoarding", {0, 1.5f, 10}, {30, 3, 0.2f}, kFurniture);
  navigation.BuildNow();
  NavPath path;
  EXPECT_FALSE(navigation.CalculatePath({0, 0, 0}, {0, 0, 15}, path)) << "the annex is no floor yet";
  EXPECT_FALSE(navigation.SamplePosition({0, 0, 15}, 1));

  // Both changes are needed: the annex provides the floor, and the hoarding would still block the
  // seam.
  annex.SetActive(true);
  hoarding.SetActive(false);
  // A single frame, to catch the rebuild half done: some tiles still wait, and the last build kept
  // to tilesPerFrame.
  world.RunFrame(kFrame);
  EXPECT_GT(navigation.PendingTiles(), 0) << "the tiles are rebuilt over several frames";
  EXPECT_LE(navigation.LastBuild().tiles, navigation.Settings().tilesPerFrame);
  RunSeconds(1);
  EXPECT_EQ(navigation.PendingTiles(), 0);
  ASSERT_TRUE(navigation.CalculatePath({0, 0, 0}, {0, 0, 15}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndWarpMovesItAtOnce) {
  Floor();
  navigation.BuildNow();
  NavAgent& agent = Agent({-5, 0, 0});
  agent.SetDestination({5, 0, 0});
  RunSeconds(0.5f);
  agent.SetStopped(true);
  // Taken after stopping, so the check below measures any drift during the half second that
  // follows.
  Vec3 held = agent.GetTransform().Position();
  RunSeconds(0.5f);
  EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 0.01f);
  EXPECT_TRUE(agent.HasPath());
  agent.SetStopped(false);
  ASSERT_TRUE(agent.Warp({3, 0, 3}));
  EXPECT_LT(Planar(agent.GetTransform().Position(), {3, 0, 3}), 0.01f);
  // No new destination is set. The goal is about 3.6 m from the warp point, so arriving there
  // shows that the old one was kept.
  RunSeconds(3);
  EXPECT_LT(Planar(agent.GetTransform().Position(), {5, 0, 0}), 0.2f) << "it goes on after the warp";
}

}  // namespace
}  // namespace engine
