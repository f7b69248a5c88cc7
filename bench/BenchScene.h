#pragma once
// What the parts of the bench shop share.

#include <string>

#include "BenchShop.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace bench {

inline constexpr float kHalfWidth = 12.0f, kDepth = 16.0f, kHeight = 3.2f;

engine::Mesh& MakeMesh(const std::string& name, const engine::MeshBuilder& model);
engine::MeshRenderer& Put(engine::Mesh& mesh, engine::Material& material, engine::Vec3 at,
                          engine::Vec3 euler = engine::Vec3(0), engine::Transform* parent = nullptr);
// Shelves full of goods, boxes by the door and customers in the aisles.
void BuildStock(const ShopCounts& counts);

}  // namespace bench
