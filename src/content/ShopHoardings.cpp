// The hoardings that keep the sections closed: one node for each section, holding a
// painted board in each of its arches with the collider and occluder behind it.

#include <cstdio>

#include "content/ShopBuild.h"
#include "content/ShopModels.h"
#include "content/WallGeometry.h"

namespace content::shop {
using namespace engine;
namespace {

constexpr float kBoardDepth = 0.12f;

Mesh& HoardingMesh(float width, float height) {
  char name[64];
  std::snprintf(name, sizeof name, "shop/hoarding %.2f x %.2f", static_cast<double>(width),
                static_cast<double>(height));
  return SharedMesh(name, [=] { return models::Hoarding(width, height); });
}

void CloseArch(ShopBuild& b, const Wall& w, const Opening& o) {
  Transform& hoarding = b.hoardings[static_cast<size_t>(o.section)]->GetTransform();
  float width = o.to - o.from, mid = (o.from + o.to) / 2;
  Vec3 base = OnWall(w, mid, 0, 0);
  Place(HoardingMesh(width, o.top), *b.materials.painted, base, WallYaw(w), &hoarding, "board");
  Barrier("board", base + Vec3(0, o.top / 2, 0), WallBox(w, width, o.top, kBoardDepth), &hoarding);
  Occlude(base, {width, o.top}, WallYaw(w), &hoarding);
}

}  // namespace

void BuildHoardings(ShopBuild& b) {
  for (size_t i = 0; i < kSections.size(); ++i)
    b.hoardings[i] = &Node::Create("hoarding", &b.sections[i]->GetTransform());
  for (const Wall& w : Walls())
    for (const Opening& o : w.openings)
      if (o.section >= 0) CloseArch(b, w, o);
}

}  // namespace content::shop
