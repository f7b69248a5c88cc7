#pragma once
// The templates and icons that content builds for the catalogue, each named after
// its asset: "item/", "box/", "container/", "decor/" and "fixture/" templates, and
// "icon/" sprites, pictures of the models themselves.

#include <functional>
#include <string>

#include "content/Catalogue.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"

namespace content {

// Registers a maker for every template and makes every icon sprite (drawn later).
void RegisterTemplates(const StoreData& data);
// Draws the icons into their sprites' textures, where there is a renderer to draw with.
void DrawIcons();

void RegisterProductTemplates(const StoreData& data);
void RegisterBoxTemplates();
void RegisterContainerTemplates(const StoreData& data);
void RegisterFixtureTemplates();

namespace kit {
// The mesh of that name, built by the recipe the first time in the process.
engine::Mesh& MeshNamed(const std::string& name, const std::function<engine::MeshBuilder()>& recipe);
// The shared lit material of vertex-coloured models (one material, so the renderer instances them).
engine::Material& Painted();
// The shared see-through material of glass.
engine::Material& Glass();
// A mesh renderer on a new node under `parent`.
engine::MeshRenderer& Show(engine::Mesh& mesh, engine::Material& material, const std::string& name,
                           engine::Transform& parent, const engine::Placement& at = {});
// The icon sprite of that catalogue name, made on first use with its render target.
engine::Sprite& Icon(const std::string& name);
// Queues a picture of a model for DrawIcons.
void PictureOf(const std::string& name, const std::function<engine::MeshBuilder()>& model);
// A colour from "#RRGGBB".
engine::Color ParseColor(const std::string& hex);
}  // namespace kit

}  // namespace content
