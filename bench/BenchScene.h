#pragma once
// What the parts of the bench shop share.

#include <string>
#include <utility>
#include <vector>

#include "BenchShop.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace bench {

inline constexpr float kHalfWidth = 12.0f, kDepth = 16.0f, kHeight = 3.2f;

engine::Mesh& MakeMesh(const std::string& name, const engine::MeshBuilder& model);
engine::MeshRenderer& Put(engine::Mesh& mesh, engine::Material& material, engine::Vec3 at,
                          engine::Vec3 euler = engine::Vec3(0), engine::Transform* parent = nullptr);
// Where the stock goes: each shelf's foot and yaw, the corner where boxes pile up
// (they stack in rows along +x and +z from it), and where people stand.
struct StockLayout {
  std::vector<std::pair<engine::Vec3, float>> shelves;
  engine::Vec3 boxes{0};
  std::vector<engine::Vec3> people;
};
// Shelves full of goods, boxes by the door and customers in the aisles of the bench shop.
void BuildStock(const ShopCounts& counts);
// The same stock laid out elsewhere; the layout sets how many shelves and people there are.
void BuildStock(const ShopCounts& counts, const StockLayout& layout);

}  // namespace bench
