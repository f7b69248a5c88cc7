#pragma once
// The shop's own fittings as templates under the catalogue's names ("fixture/StreetLamp"...),
// made from the same models and meshes as the scene's.

namespace content::shop {

// Registers the templates of the fittings that the scene builds itself.
void RegisterFixtureTemplates();

}  // namespace content::shop
