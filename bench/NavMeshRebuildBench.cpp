// How long the main thread spends on the navigation mesh of a furnished 30 x 20 m
// shop: the whole build, and the rebuild after one shelf moves.

#include <benchmark/benchmark.h>

#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// The two layers must differ: ShopSettings turns each into a mask bit, one for ground to walk on,
// the other for what blocks it.
constexpr int kGround = 10;
constexpr int kFurniture = 11;

Node& Block(Vec3 center, Vec3 size, int layer) {
  Node& node = Node::Create("block");
  node.SetLayer(layer);
  node.GetTransform().SetPosition(center);
  node.AddComponent<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
  return node;
}

// Floor, four walls, a counter and four rows of five shelves; returns one shelf.
Node& FurnishShop() {
  // The floor's top lies at y = 0, so blocks centred at half their height stand on it.
  Block({0, -0.5f, 0}, {30, 1, 20}, kGround);
  Block({0, 1.5f, 10}, {30, 3, 0.2f}, kFurniture);
  Block({0, 1.5f, -10}, {30, 3, 0.2f}, kFurniture);
  Block({15, 1.5f, 0}, {0.2f, 3, 20}, kFurniture);
  Block({-15, 1.5f, 0}, {0.2f, 3, 20}, kFurniture);
  Block({-11, 0.5f, -7}, {3, 1, 1}, kFurniture);
  Node* shelf = nullptr;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column)
      shelf = &Block({-8.0f + static_cast<float>(column) * 4.0f, 1, -4.0f + static_cast<float>(row) * 3.5f},
                     {2, 2, 0.6f}, kFurniture);
  // The last shelf placed, at x = 8, z = 6.5, with room to move 1 towards the wall at x = 15.
  return *shelf;
}

NavMeshSettings ShopSettings() {
  NavMeshSettings settings;
  settings.walkableLayers = 1 << kGround;
  settings.obstacleLayers = 1 << kFurniture;
  return settings;
}

// Each iteration furnishes a fresh world while the timer is paused, so BuildNow never starts from
// an earlier iteration's mesh.
void FullBuild(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    World world;
    physics::Install(world);
    NavigationWorld& navigation = navigation::Install(world, ShopSettings());
    FurnishShop();
    state.ResumeTiming();
    navigation.BuildNow();
    state.counters["tiles"] = navigation.LastBuild().tiles;
  }
}
BENCHMARK(FullBuild)->Unit(benchmark::kMillisecond);

void RebuildAfterOneShelfMoves(benchmark::State& state) {
  World world;
  physics::Install(world);
  NavigationWorld& navigation = navigation::Install(world, ShopSettings());
  Node& shelf = FurnishShop();
  // The first whole build happens before the loop, which leaves the iterations only the rebuilds.
  navigation.BuildNow();
  Vec3 home = shelf.GetTransform().Position();
  int step = 0;
  double worstTile = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Odd steps put the shelf 1 along x from home, even ones put it back. It therefore moves
    // before every rebuild, yet never drifts, as the offset is added to the saved position.
    shelf.GetTransform().SetPosition(home + Vec3((++step % 2) ? 1.0f : 0.0f, 0, 0));
    navigation.BuildNow();
    const NavBuildStats& build = navigation.LastBuild();
    state.counters["tiles"] = build.tiles;
    // Keeps the highest per-build average, not the slowest single tile: 6 ms over 4 tiles counts
    // as 1.5. The lower bound of 1 avoids dividing by zero when a build reports no tiles.
    worstTile = std::max(worstTile, build.milliseconds / std::max(build.tiles, 1));
  }
  state.counters["msPerTile"] = worstTile;
}
BENCHMARK(RebuildAfterOneShelfMoves)->Unit(benchmark::kMillisecond);

}  // namespace
