/*
 * Finds a furniture design by name and offers two steps for finishing one: a floor footprint
 * worked out from the solid boxes, and a half turn that brings the front from -z to +z. A lookup
 * goes through the four families in turn and calls the maker of the first match, so the caller
 * gets a design of its own. An unknown name gives an empty optional.
 */
#include "content/ContainerDesign.h"

namespace content {
namespace {
// The check box stays this far above the floor and inside the solids, so a piece
// may stand on the floor and against a wall without touching either.
constexpr float kFloorClearance = 0.03f;
constexpr float kSideClearance = 0.02f;
}  // namespace

std::optional<ContainerDesign> DesignOf(std::string_view name) {
  for (auto family : {designs::Shelving, designs::Stands, designs::Cabinets, designs::Decor})
    for (const designs::Named& named : family())
      if (named.name == name) return named.make();
  return std::nullopt;
}

namespace designs {

engine::Bounds FootprintOf(const std::vector<engine::Bounds>& solids) {
  // The list must hold at least one solid, as front() of an empty vector is undefined.
  engine::Bounds all = solids.front();
  for (const engine::Bounds& b : solids) {
    all.Encapsulate(b.Min());
    all.Encapsulate(b.Max());
  }
  engine::Vec3 min = all.Min() + engine::Vec3(kSideClearance, 0, kSideClearance);
  engine::Vec3 max = all.Max() - engine::Vec3(kSideClearance, 0, kSideClearance);
  // The floor gap is a lower limit, not an added margin: solids that start at 0 give 0.03, while a
  // piece whose lowest solid is at 1 keeps 1.
  min.y = std::max(min.y, kFloorClearance);
  return engine::Bounds::FromMinMax(min, max);
}

ContainerDesign TurnedToFaceForward(ContainerDesign d) {
  constexpr float kHalfTurn = 180;
  auto turn = [](engine::Vec3 p) { return engine::Vec3(-p.x, p.y, -p.z); };
  auto turnMesh = [](const engine::MeshBuilder& m) {
    engine::MeshBuilder turned;
    turned.Append(m.Data(), {{0, 0, 0}, {0, kHalfTurn, 0}});
    return turned;
  };
  auto turnPlacement = [&](engine::Placement& p) {
    p.position = turn(p.position);
    p.rotation.y += kHalfTurn;
  };
  d.body = turnMesh(d.body);
  d.glass = turnMesh(d.glass);
  for (AreaDesign& area : d.areas) turnPlacement(area.frame);
  for (DoorDesign& door : d.doors) turnPlacement(door.hinge);
  // Only the centre moves, as a half turn leaves the size of an axis-aligned box unchanged.
  for (engine::Bounds& solid : d.solids) solid.center = turn(solid.center);
  for (PanelDesign& panel : d.panels) {
    panel.centre = turn(panel.centre);
    panel.yaw += kHalfTurn;
  }
  d.footprint.center = turn(d.footprint.center);
  d.customerSpot = turn(d.customerSpot);
  return d;
}

}  // namespace designs
}  // namespace content
