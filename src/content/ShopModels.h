#pragma once
// The shop's own fittings and the street furniture, built with the mesh kit. Each
// model stands on its origin with its front towards +z, unless it says otherwise.

#include "engine/render/MeshBuilder.h"

namespace content::shop::models {

// A pendant lamp hanging `drop` metres from the ceiling at its origin: the shade with
// its cord (painted), and the glowing diffuser under it (the lamps' emissive material).
engine::MeshBuilder PendantShade(float drop);
engine::MeshBuilder PendantGlow(float drop);
// Two fitting cubicles side by side, 3 m wide and 1.9 m deep, their curtains at the front:
// the frame, curtains and mirrors (painted), and the walls that take the wall finish.
engine::MeshBuilder FittingRoom();
engine::MeshBuilder FittingRoomWalls();
inline constexpr engine::Vec3 kFittingRoomSize{3.0f, 2.3f, 1.9f};
// A timber pallet, 1.2 m by 1 m.
engine::MeshBuilder DeliveryPallet();
inline constexpr float kPalletHeight = 0.15f;
// A lamp post whose arm reaches towards +z, and the glass of its lantern.
engine::MeshBuilder StreetLampPost();
engine::MeshBuilder StreetLampGlass();
// Where the lantern's light comes from, from the post's foot.
inline constexpr engine::Vec3 kLanternOffset{0, 4.35f, 0.75f};
engine::MeshBuilder StreetTree();
// The grate round a tree on the pavement.
engine::MeshBuilder TreePit();
// A round shrub in a teal pot, for either side of the door.
engine::MeshBuilder PottedShrub();
// The coir mat inside the door, 1.7 m by 0.9 m.
engine::MeshBuilder Doormat();
// A park bench facing +z.
engine::MeshBuilder Bench();
// A closed section's hoarding, filling an arch `width` wide and `height` high, 0.12 thick.
engine::MeshBuilder Hoarding(float width, float height);
// The whitewashed paper over a closed section's shop window, `width` by `height`.
engine::MeshBuilder PaperedWindow(float width, float height);
// The shop's sliding door, 1.9 m wide, its two leaves slid aside in front of the panes by it:
// the frame and the motor box (painted), and the leaves' glass.
engine::MeshBuilder FrontDoor();
engine::MeshBuilder FrontDoorGlass();
// A striped awning `length` long, fixed at 3 m up on its back edge and sloping out towards +z.
engine::MeshBuilder Awning(float length);
inline constexpr float kShopAwningLength = 9.8f;  // over the hall's panes, pier to pier
// A small car facing +z, white where its paint is, for a tint.
engine::MeshBuilder Car();

}  // namespace content::shop::models
