#pragma once
// The shop the renderer is timed on: a room with a glazed front and the street
// outside, 40 containers holding 2,000 items of 48 products, 60 boxes and 9 people,
// all built from the mesh kit, lit by the sun and the sky.

#include "engine/render/Camera.h"

namespace bench {

struct ShopCounts {
  int containers = 40;
  int items = 2000;
  int boxes = 60;
  int people = 9;
};

// Builds the shop in the active scene and returns the player's camera, at the door looking in.
engine::Camera& BuildShop(const ShopCounts& counts);
// Sets the light to an hour of the day: 8 morning, 13 noon, 18.5 sunset, 22 night.
void SetHour(float hour);

}  // namespace bench
