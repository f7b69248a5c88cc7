/*
 * Lays shelves, a box position and queued people over the shop's floors, builds that stock into a
 * scene with the game's own shop, and relights the shop for a chosen hour. The scene's builder
 * leaves the shop's handles in a variable of this file. SetGameHour reads them, so it must follow
 * BuildGameShop and acts on the shop built last.
 */
#include "GameShop.h"

#include <cmath>

#include "BenchScene.h"
#include "app/Assembly.h"
#include "app/DesktopHost.h"
#include "content/ShopScene.h"
#include "engine/render/Camera.h"

namespace bench {
using namespace engine;
namespace {

content::ShopHandles shop;

constexpr float kShelfLength = 2.0f, kShelfPitch = 2.4f, kRowPitch = 2.2f, kMargin = 0.7f;

// Rows of shelves across a floor, until `count` stand in the shop.
void Fill(const content::shop::Area& area, size_t count, StockLayout& layout) {
  // `count` is the layout's total, so successive areas share it and the earlier ones fill first.
  // Centres keep 1.7 from both x edges: an area 8 wide takes shelves at 1.7 and 4.1, since 6.5
  // passes the limit of 6.3.
  for (float z = area.minZ + kMargin; z <= area.maxZ - kMargin && layout.shelves.size() < count; z += kRowPitch)
    for (float x = area.minX + kMargin + kShelfLength / 2;
         x <= area.maxX - kMargin - kShelfLength / 2 && layout.shelves.size() < count; x += kShelfPitch)
      layout.shelves.push_back({{x, area.floorY, z}, 0});
}

StockLayout GameShopLayout(const ShopCounts& counts) {
  StockLayout layout;
  auto count = static_cast<size_t>(counts.containers);
  Fill({-9.3f, -2.9f, -1.3f, 1.6f}, count, layout);
  Fill({-7.6f, -2.9f, 1.6f, 4.8f}, count, layout);
  // Sections still behind their hoardings get shelves too. When the floors run out, fewer than
  // `count` stand.
  for (const content::shop::SectionPlan& section : content::shop::kSections) {
    content::shop::Area floor = section.floor;
    if (floor.floorY > 0) floor.maxX -= 0.6f;
    Fill(floor, count, layout);
  }
  layout.boxes = {-14.5f, 0, -12.5f};
  for (int i = 0; i < counts.people; ++i)
    layout.people.push_back(content::shop::QueueSpot(i % content::shop::kQueueLength).position +
                            Vec3(0, 0, i >= 9 ? 2.0f : 0.0f));
  return layout;
}

}  // namespace

Camera& BuildGameShop(World& world, const ShopCounts& counts, int openSections, const char* argv0) {
  world.App().assetsPath = app::FindAssetsFolder(argv0);
  app::Assemble(world, {.silent = true});
  // `counts` is held by reference and must outlive every run of this builder; `openSections` may
  // be at most the number of sections.
  world.AddScene("bench game shop", [&counts, openSections](Scene&) {
    shop = content::BuildShop();
    for (int i = 0; i < openSections; ++i) shop.sections[static_cast<size_t>(i)].hoarding->SetActive(false);
    BuildStock(counts, GameShopLayout(counts));
  });
  world.LoadSceneNow("bench game shop");
  Node& eye = Node::Create("player camera");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition({-1.0f, 1.6f, 0.6f});
  eye.GetTransform().SetEulerAngles({8, -100, 0});
  return eye.AddComponent<Camera>();
}

void SetGameHour(float hour, bool shadowMap) {
  using namespace content::shop;
  LightState s = OpeningLight();
  if (hour >= 12 && hour < 16) {
    // The angle reaches -140 at 16, where the next branch takes over.
    s = {kDay, -55.0f - 85.0f * (hour - 9) / 7, {1, 1, 0, 0}, 0, 0.3f, true, false};
  } else if (hour >= 16 && hour < 18) {
    // 17.25 gives v = 0.83; from 17.5 on v stays 1.
    float v = std::min((hour - 16) / 1.5f, 1.0f);
    LightPreset p{Lerp(kDay.sky, kSunset.sky, v), Lerp(kDay.equator, kSunset.equator, v),
                  Lerp(kDay.ground, kSunset.ground, v), Lerp(kDay.light, kSunset.light, v),
                  mathf::Lerp(kDay.intensity, kSunset.intensity, v)};
    s = {p, -140.0f - 35.0f * v, {1, 1, 1, 0}, 0, 0.3f + 0.2f * v, true, true};
  } else if (hour >= 18) {
    s = {kNight, -200.0f - 65.0f * std::min((hour - 18) / 6, 1.0f), {1, 1, 1, 1}, 1, 1, false, true};
  }
  if (!shadowMap) s.bright *= 0.7f;
  ApplyLight(shop.lighting, s);
}

}  // namespace bench
