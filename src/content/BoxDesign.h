#pragma once
// The cardboard boxes: each box model holds a grid of units of its family, has four
// flaps that open on hinges, a printed band and a label for its product's icon.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace content {

struct FlapDesign {
  const char* name;
  engine::Placement hinge;
  engine::MeshBuilder mesh;
};

struct BoxDesign {
  engine::MeshBuilder walls;
  std::array<FlapDesign, 4> flaps;
  engine::MeshBuilder band;  // takes the print
  engine::Placement label;   // the icon's quad, facing -z
  engine::Vec3 outer{0};     // full size, standing on the origin
  // The units' grid: its origin at the middle of the box's floor, cells of `cell`.
  engine::Vec3 cell{0};
  int columns = 1, rows = 1;
};

// The names of the box models, as the delivery's box fields and the box assets name them.
std::vector<std::string_view> BoxNames();
// The design of the box asset of that name (boxtshirt8 ... boxglass24); none for another name.
std::optional<BoxDesign> BoxDesignOf(std::string_view name);
// The flaps' names, and how far they swing open (the hinge's pitch), alike on every box.
inline constexpr const char* kFlapNames[] = {"flapF", "flapB", "flapL", "flapR"};
inline constexpr float kFlapOpen = -125;
// The side of the square label quad, in metres.
inline constexpr float kBoxLabelSize = 0.14f;

}  // namespace content
