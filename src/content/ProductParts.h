#pragma once
// The accessories' models, one function each (the garments live beside the table of kinds).

#include "engine/render/MeshBuilder.h"

namespace content::models::parts {

engine::MeshBuilder Trainer(const engine::Color& c);
engine::MeshBuilder Heel(const engine::Color& c);
engine::MeshBuilder Boot(const engine::Color& c);
engine::MeshBuilder Handbag(const engine::Color& c);
engine::MeshBuilder Backpack(const engine::Color& c);
engine::MeshBuilder Cap(const engine::Color& c);
engine::MeshBuilder Hat(const engine::Color& c);
engine::MeshBuilder Glasses(const engine::Color& c);
engine::MeshBuilder Belt(const engine::Color& c);
engine::MeshBuilder Perfume(const engine::Color& c);

}  // namespace content::models::parts
