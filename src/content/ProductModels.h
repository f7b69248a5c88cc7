#pragma once
// The products' models, built from the mesh kit in their own colour: each kind
// is known by its silhouette from across the shop, in about 150 triangles.
// A model stands on its origin with its front towards -z; a garment also has a
// hung form that hangs from its hanger hook at the origin.

#include <optional>
#include <string_view>

#include "engine/render/MeshBuilder.h"

namespace content::models {

enum class ProductKind {
  Tshirt,
  Jeans,
  Jacket,
  Dress,
  Trainer,
  Heel,
  Boot,
  Handbag,
  Backpack,
  Cap,
  Hat,
  Glasses,
  Belt,
  Perfume
};

// The kind named in the store data ("tshirt", "jeans", ...); none for another name.
std::optional<ProductKind> KindNamed(std::string_view name);
// Garments fold on shelves and hang on rails.
bool IsGarment(ProductKind kind);

// The product as it lies on a shelf or stands on a stand (a garment folded).
engine::MeshBuilder Product(ProductKind kind, const engine::Color& color);
// A garment on its hanger, turned so that the rail's slot turn of (90, 90, 0) hangs it upright,
// its face across the rail.
engine::MeshBuilder HungGarment(ProductKind kind, const engine::Color& color);
// The room one unit takes in a box: width, height and depth of its cell.
engine::Vec3 PackedSize(ProductKind kind);

}  // namespace content::models
