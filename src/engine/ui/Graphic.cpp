/*
 * Collects the triangles a graphic draws and ties the graphic to its rectangle and the layout.
 * Both quad forms go through Vertex, whose returned index the triangles refer to, so one mesh can
 * take several shapes in turn.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine {

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  texture = nullptr;
  text = false;
  softness = outlineWidth = 0;
  outlineColor = Color();
}

uint16_t UiMesh::Vertex(Vec2 position, Vec2 uv, const Color& color) {
  vertices.push_back({Vec3(position, 0), uv, color});
  return static_cast<uint16_t>(vertices.size() - 1);
}

// Splits the quad along the diagonal from corner 0 to 2: in an empty mesh the triangles are 0 1 2
// and 0 2 3.
void UiMesh::Quad(const std::array<Vec2, 4>& positions, const std::array<Vec2, 4>& uvs, const Color& color) {
  uint16_t first = Vertex(positions[0], uvs[0], color);
  for (int i = 1; i < 4; ++i) Vertex(positions[static_cast<size_t>(i)], uvs[static_cast<size_t>(i)], color);
  Triangle(first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2));
  Triangle(first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3));
}

void UiMesh::Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
  Quad({min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)},
       {uvMin, Vec2(uvMin.x, uvMax.y), uvMax, Vec2(uvMax.x, uvMin.y)}, color);
}

RectTransform& Graphic::Rect() const {
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) throw InvalidOperationError("a graphic needs a node made with a RectTransform");
  return *rect;
}

void Graphic::SetLayoutDirty() {
  // Unlike in Rect(), a node without a RectTransform is passed over, since enabling and disabling
  // also come here.
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) layout::MarkForRebuild(*rect);
}

}  // namespace engine
