#pragma once
// What a piece of store furniture is made of, before it becomes a template: its
// model, the frames of its item areas, its doors, its solid boxes and its footprint.
// A design is drawn with its front towards -z and finished facing +z, the way the shop's
// spots and the placement turn their objects.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content {

// One item area. Its frame has x along the area, y up and z into it; the slots of a
// layout are centred across x and z and stacked up from the frame's origin.
struct AreaDesign {
  engine::Placement frame;
  // The volume that the box's and the crosshair's rays hit, in the frame.
  engine::Bounds volume;
  // Radius of the arc that the slots follow around a stand (0: a straight row).
  float bend = 0;
  // Where the price tag hangs, in the frame, facing -z.
  engine::Vec3 tag{0};
};

// A door that turns about its hinge: the frame's pivot is the hinge.
struct DoorDesign {
  engine::Placement hinge;
  engine::MeshBuilder frame;
  engine::MeshBuilder pane;  // glass
  float maxAngle = 0;        // degrees, about the axis the container's kind turns its doors
};

// A solid panel of the body (a shelf's back) that hides what stands behind it from the cameras:
// a rectangle in the xy plane about `centre`, turned by `yaw` degrees.
struct PanelDesign {
  engine::Vec3 centre{0};
  engine::Vec2 size{0};
  float yaw = 0;
};

struct ContainerDesign {
  engine::MeshBuilder body;
  engine::MeshBuilder glass;  // fixed glass panes, drawn see-through
  std::vector<AreaDesign> areas;
  std::vector<DoorDesign> doors;
  std::vector<PanelDesign> panels;
  // Solid boxes of the piece, as it stands.
  std::vector<engine::Bounds> solids;
  // The room it needs on the floor: the placement ghost's check box.
  engine::Bounds footprint;
  // Where a customer stands to take items.
  engine::Vec3 customerSpot{0, 0, -0.8f};
};

// The design of a container or decor piece by its catalogue name; none for an unknown name.
std::optional<ContainerDesign> DesignOf(std::string_view name);

namespace designs {
// A design by its catalogue name.
struct Named {
  std::string_view name;
  ContainerDesign (*make)();
};
// The families of designs, each in its own file.
std::span<const Named> Shelving();
std::span<const Named> Stands();
std::span<const Named> Cabinets();
std::span<const Named> Decor();
// A footprint from the solids' extent, kept a little clear of the floor and the walls.
engine::Bounds FootprintOf(const std::vector<engine::Bounds>& solids);
// The design turned half round about its upright axis.
ContainerDesign TurnedToFaceForward(ContainerDesign d);
}  // namespace designs

}  // namespace content
