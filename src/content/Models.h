#pragma once
// Meshes and materials of the game's own props, made once per process and found
// again by name when a scene is built anew.

#include <functional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content::models {

// The mesh of that name, built by `recipe` the first time.
engine::Mesh& Cached(const std::string& name, const std::function<void(engine::MeshBuilder&)>& recipe);
// The shared lit material of vertex-coloured props.
engine::Material& Painted();
// A mesh renderer of the mesh under a new node.
engine::MeshRenderer& Show(engine::Mesh& mesh, const std::string& name, engine::Transform* parent = nullptr);

}  // namespace content::models
