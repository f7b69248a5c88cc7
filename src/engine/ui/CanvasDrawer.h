#pragma once
// Turns a canvas into drawing commands: a walk in sibling order that builds each
// graphic's triangles in canvas units, joins neighbours that share a texture
// into one draw, and brackets masked subtrees with clips and stencils.

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FontLibrary;
class UiBatch;

class CanvasDrawer {
 public:
  explicit CanvasDrawer(FontLibrary& fonts) : fonts_(fonts) {}
  void DrawScreenCanvas(UiBatch& batch, Canvas& canvas, Vec2 screenSize);
  void DrawWorldCanvas(UiBatch& batch, Canvas& canvas, const Mat4& viewProjection);

 private:
  struct Command {
    enum Kind { Mesh, PushClip, PopClip, PushMask, EndMaskShape, PopMask } kind = Mesh;
    size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    const Texture* texture = nullptr;
    bool text = false;
    float softness = 0, outlineWidth = 0;
    Color outlineColor;
    engine::Rect clip;
  };

  void Build(Canvas& canvas, bool flatten);
  void Visit(Node& node, float alpha);
  void AddGraphic(Graphic& graphic, float alpha, bool maskShape);
  static bool Invisible(const UiMesh& mesh);
  void Append(const UiMesh& mesh);
  engine::Rect CanvasBounds(const Node& node) const;
  void PushClip(const engine::Rect& rect);
  void PopClip();
  void Mark(Command::Kind kind);
  void Replay(UiBatch& batch);

  FontLibrary& fonts_;
  std::vector<Command> commands_;
  std::vector<UiVertex> vertices_;
  std::vector<uint16_t> indices_;
  std::vector<engine::Rect> clips_;
  UiMesh mesh_;
  Mat4 canvasFromWorld_{1};
  bool flatten_ = true;
};

}  // namespace engine
