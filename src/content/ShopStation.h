#pragma once
// Private to the shop's builders: the entrance of the underground station on the
// shop's pavement, where customers come up and go back down.

#include "content/ShopBuild.h"

namespace content::shop {

// The opening of the stairwell in the pavement.
Area StationWell();
// The stairs, the passage below with its lights, the railings round the well and
// the station's sign, with an invisible fence across the top of the stairs that
// stops the player and lets customers by.
void BuildStation(ShopBuild& build);

}  // namespace content::shop
