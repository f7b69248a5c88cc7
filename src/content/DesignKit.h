#pragma once
// Small helpers shared by the furniture designs.

#include "content/ContainerDesign.h"
#include "content/ModelPalette.h"

namespace content::designs {

// A box that is drawn and also stands solid.
inline void Solid(ContainerDesign& d, engine::Vec3 size, float bevel, const engine::Color& color, engine::Vec3 at) {
  d.body.Box(size, bevel, color, {at});
  d.solids.push_back({at, size * 0.5f});
}

// A solid box that also hides what stands behind it from the cameras (a shelf's back or side): the
// rectangle across its thinner way, x or z, within its bevelled edges.
inline void SolidPanel(ContainerDesign& d, engine::Vec3 size, float bevel, const engine::Color& color,
                       engine::Vec3 at) {
  Solid(d, size, bevel, color, at);
  bool acrossX = size.x < size.z;
  engine::Vec2 face{acrossX ? size.z : size.x, size.y};
  d.panels.push_back({at, face - 2.0f * bevel, acrossX ? 90.0f : 0.0f});
}

// An area frame at a position, turned by yaw (an area on the far side of a table looks the other way).
inline engine::Placement Frame(engine::Vec3 at, float yaw = 0, float pitch = 0) { return {at, {pitch, yaw, 0}}; }

// A volume from its lower and upper corners, in the area's frame.
inline engine::Bounds Volume(engine::Vec3 min, engine::Vec3 max) { return engine::Bounds::FromMinMax(min, max); }

// Closes a design: its footprint from its solids, and the whole turned to face +z.
inline ContainerDesign Finished(ContainerDesign d) {
  d.footprint = FootprintOf(d.solids);
  return TurnedToFaceForward(std::move(d));
}

}  // namespace content::designs
