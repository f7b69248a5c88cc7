#pragma once
// The price editor's panel, shown over a shelf area's price camera while the
// player prices the area's product.

namespace engine {
class Node;
class Text;
}  // namespace engine
namespace game {
class SetPrice;
}

namespace content {

// Builds the editor under the area's price camera; `priceTag` is the area's own tag.
game::SetPrice& AddPriceEditor(engine::Node& priceCamera, engine::Text& priceTag);

}  // namespace content
