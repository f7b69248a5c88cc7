#pragma once
// The models of the bench shop, built with the mesh kit.

#include "engine/render/MeshBuilder.h"

namespace bench::models {

// One of 48 products: six kinds of goods in eight colours.
engine::MeshBuilder Product(int index);
// Its footprint and height, for stacking on shelves.
engine::Vec3 ProductSize(int index);
engine::MeshBuilder Shelf();
engine::MeshBuilder CardboardBox();
engine::MeshBuilder Tree();
engine::MeshBuilder StreetLamp();
engine::MeshBuilder CeilingLamp();
// People's parts, white, so each look tints them.
engine::MeshBuilder Head();
engine::MeshBuilder Hair();
engine::MeshBuilder Torso();
engine::MeshBuilder Limb(float length, float radius);

}  // namespace bench::models
