/*
 * Draws a canvas in two phases. Build walks the node tree and records meshes, clips and masks as a
 * flat command list over shared vertex and index arrays, all in canvas units; Replay then sends
 * that list to the batch between BeginCanvas and EndCanvas. The recorded state belongs to one
 * canvas and is cleared by the next Build. Tree order is draw order, so a node lies over its
 * parent and its earlier siblings.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {
// A draw never holds more vertices than 16-bit indices reach.
constexpr size_t kMaxVerticesPerDraw = std::numeric_limits<uint16_t>::max();

// Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
// Several groups on one node apply in component order.
float GroupAlpha(const Node& node, float alpha) {
  for (const auto& component : node.Components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsActiveAndEnabled())
      alpha = (group->IgnoreParentGroups() ? 1.0f : alpha) * group->Alpha();
  return alpha;
}

template <class Points, class F>
engine::Rect BoxAround(const Points& points, F&& position) {
  // Starts inside out, so the first point sets both corners; `points` must not be empty. `lowest`
  // is needed because `min` is the smallest positive float.
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& point : points) {
    Vec2 p = position(point);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  Vec2 lo = glm::max(a.Min(), b.Min()), hi = glm::min(a.Max(), b.Max());
  // Rectangles that do not meet give a size of zero, not a negative one: 0 to 10 with 20 to 30
  // yields width 0 at 20.
  return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}
}  // namespace

void CanvasDrawer::DrawScreenCanvas(UiBatch& batch, Canvas& canvas, Vec2 screenSize) {
  Build(canvas, true);
  // The canvas is fitted to the input's screen, whose pixels the projection spans.
  Vec2 fitted = canvas.FittedScreen();
  Vec2 span = fitted.x > 0 && fitted.y > 0 ? fitted : screenSize;
  batch.BeginCanvas(glm::ortho(0.0f, span.x, 0.0f, span.y, -1.0f, 1.0f) * canvas.ScreenFromCanvas(), false);
  Replay(batch);
  batch.EndCanvas();
}

void CanvasDrawer::DrawWorldCanvas(UiBatch& batch, Canvas& canvas, const Mat4& viewProjection) {
  Build(canvas, false);
  batch.BeginCanvas(viewProjection * canvas.GetTransform().LocalToWorld(), true);
  Replay(batch);
  batch.EndCanvas();
}

void CanvasDrawer::Build(Canvas& canvas, bool flatten) {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  flatten_ = flatten;
  canvasFromWorld_ = glm::inverse(canvas.GetTransform().LocalToWorld());
  Visit(canvas.GetNode(), 1.0f);
  // Uploaded after the walk, when each visited graphic has been populated, and before Replay draws
  // with the atlas.
  fonts_.Atlas().Upload();
}

// Fully transparent, outline included: straight-alpha blending leaves the target as it was.
bool CanvasDrawer::Invisible(const UiMesh& mesh) {
  if (mesh.text && mesh.outlineWidth > 0 && mesh.outlineColor.a > 0) return false;
  return std::ranges::all_of(mesh.vertices, [](const UiVertex& v) { return v.color.a <= 0; });
}

void CanvasDrawer::Visit(Node& node, float alpha) {
  if (!node.ActiveInHierarchy()) return;
  alpha = GroupAlpha(node, alpha);
  // Leaves before any clip or mask is pushed, so the pushes and pops below stay paired.
  if (alpha <= 0) return;
  auto* graphic = LiveComponent<Graphic>(node);
  auto* rectMask = LiveComponent<RectMask>(node);
  // A mask takes its shape from the graphic on its own node; without a live one it is ignored.
  auto* mask = graphic ? LiveComponent<Mask>(node) : nullptr;
  if (rectMask) PushClip(CanvasBounds(node));
  // The shape is recorded between PushMask and EndMaskShape. The graphic is added a second time if
  // it should also be seen, and the children follow before PopMask, so the mask holds for them.
  if (mask) {
    Mark(Command::PushMask);
    AddGraphic(*graphic, alpha, true);
    Mark(Command::EndMaskShape);
    if (mask->ShowMaskGraphic()) AddGraphic(*graphic, alpha, false);
  } else if (graphic) {
    AddGraphic(*graphic, alpha, false);
  }
  for (Node* child : node.Children()) Visit(*child, alpha);
  // Popped in the reverse order of the pushes, as the mask was opened inside the clip.
  if (mask) Mark(Command::PopMask);
  if (rectMask) PopClip();
}

void CanvasDrawer::AddGraphic(Graphic& graphic, float alpha, bool maskShape) {
  Mat4 m = canvasFromWorld_ * graphic.GetTransform().LocalToWorld();
  mesh_.Clear();
  graphic.Populate(mesh_);
  if (mesh_.vertices.empty() || mesh_.indices.empty()) return;
  for (UiVertex& v : mesh_.vertices) {
    v.position = Vec3(m * Vec4(v.position, 1));
    // The screen projection spans depths from -1 to 1 only; a tilted or raised node would
    // otherwise be cut off.
    if (flatten_) v.position.z = 0;
    v.color.a *= alpha;
  }
  // A graphic that only catches touches (the look panel, a button's hit area) would cost a
  // software rasteriser a whole pass of blending for nothing.
  if (!maskShape && Invisible(mesh_)) return;
  if (!maskShape && !clips_.empty() &&
      !clips_.back().Overlaps(BoxAround(mesh_.vertices, [](const UiVertex& v) { return Vec2(v.position); })))
    return;
  Append(mesh_);
}

// Joins the mesh to the previous draw when both share texture and text settings. Only the very
// last command is considered, so the order holds and a clip or mask mark in between ends the run.
void CanvasDrawer::Append(const UiMesh& mesh) {
  Command* last = commands_.empty() ? nullptr : &commands_.back();
  bool joins = last && last->kind == Command::Mesh && last->texture == mesh.texture && last->text == mesh.text &&
               last->softness == mesh.softness && last->outlineWidth == mesh.outlineWidth &&
               last->outlineColor == mesh.outlineColor &&
               last->vertexCount + mesh.vertices.size() <= kMaxVerticesPerDraw;
  if (!joins) {
    Command c;
    // Offsets and not pointers, because the arrays may move while they grow; Replay forms the
    // spans once they are complete.
    c.firstVertex = vertices_.size();
    c.firstIndex = indices_.size();
    c.texture = mesh.texture;
    c.text = mesh.text;
    c.softness = mesh.softness;
    c.outlineWidth = mesh.outlineWidth;
    c.outlineColor = mesh.outlineColor;
    commands_.push_back(c);
    last = &commands_.back();
  }
  // Indices count from the draw's own first vertex. A quad joining a draw of 4 vertices has its 0,
  // 1, 2 stored as 4, 5, 6. The vertex limit keeps the sum within 16 bits.
  auto base = static_cast<uint16_t>(last->vertexCount);
  vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (uint16_t i : mesh.indices) indices_.push_back(static_cast<uint16_t>(base + i));
  last->vertexCount += mesh.vertices.size();
  last->indexCount += mesh.indices.size();
}

engine::Rect CanvasDrawer::CanvasBounds(const Node& node) const {
  auto* rect = dynamic_cast<const RectTransform*>(&node.GetTransform());
  if (!rect) return {};
  Mat4 m = canvasFromWorld_ * rect->LocalToWorld();
  return BoxAround(rect->LocalCorners(), [&](Vec3 corner) { return Vec2(m * Vec4(corner, 1)); });
}

void CanvasDrawer::PushClip(const engine::Rect& rect) {
  // `clips_` holds the running intersection, used to skip graphics outside it, while the command
  // carries the node's own rectangle.
  clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
  Mark(Command::PushClip);
  commands_.back().clip = rect;
}

void CanvasDrawer::PopClip() {
  clips_.pop_back();
  Mark(Command::PopClip);
}

void CanvasDrawer::Mark(Command::Kind kind) {
  Command c;
  c.kind = kind;
  commands_.push_back(c);
}

void CanvasDrawer::Replay(UiBatch& batch) {
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::Mesh: {
        std::span<const UiVertex> vertices(vertices_.data() + c.firstVertex, c.vertexCount);
        std::span<const uint16_t> indices(indices_.data() + c.firstIndex, c.indexCount);
        if (c.text)
          batch.DrawText(c.texture, vertices, indices, c.softness, c.outlineWidth, c.outlineColor);
        else
          batch.Draw(c.texture, vertices, indices);
        break;
      }
      case Command::PushClip:
        batch.PushClip(c.clip);
        break;
      case Command::PopClip:
        batch.PopClip();
        break;
      case Command::PushMask:
        batch.PushMask();
        break;
      case Command::EndMaskShape:
        batch.EndMaskShape();
        break;
      case Command::PopMask:
        batch.PopMask();
        break;
    }
  }
}

}  // namespace engine
