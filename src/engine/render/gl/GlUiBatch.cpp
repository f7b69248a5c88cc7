/*
 * Gathers interface triangles into one vertex list and one index list, and sends them to GL
 * together when the style or other state is about to change. Draw and DrawText choose a style,
 * Append merges or flushes, and Flush passes the lists to Submit, which issues the call.
 * Transform, clip and stencil take effect only at submission, so a change to them must flush
 * first. Begin has to precede the drawing, as it makes the vertex array.
 */
#include "engine/render/gl/GlUiBatch.h"

#include <GLES3/gl3.h>

#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine::gl {
namespace {
constexpr float kMaskAlphaCut = 0.5f;
}  // namespace

GlUiBatch::~GlUiBatch() {
  if (vertexArray_ && HasContext()) glDeleteVertexArrays(1, &vertexArray_);
}

void GlUiBatch::Begin(Vec2i viewport, RenderStats& stats) {
  viewport_ = viewport;
  stats_ = &stats;
  // The framebuffer may hold any stencil by now, so the pass's first mask clears it; a pass
  // without masks pays for no clear.
  stencilUnknown_ = true;
  if (!vertexArray_) glGenVertexArrays(1, &vertexArray_);
  glViewport(0, 0, viewport.x, viewport.y);
}

void GlUiBatch::End() {
  EndCanvas();
  stats_ = nullptr;
}

void GlUiBatch::BeginCanvas(const Mat4& transform, bool depthTest) {
  EndCanvas();
  transform_ = transform;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA for
  // alpha too would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
}

void GlUiBatch::EndCanvas() {
  // Comes first: an unfinished shape is recorded into masks_.back(), and the waiting triangles
  // still need the clip and stencil that are dropped below.
  Flush();
  // A canvas that ended inside a mask leaves its shape raised in the stencil.
  if (!masks_.empty()) stencilUnknown_ = true;
  clips_.clear();
  masks_.clear();
  shaping_ = false;
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

void GlUiBatch::Draw(const Texture* texture, std::span<const UiVertex> vertices, std::span<const uint16_t> indices) {
  Style s;
  s.texture = texture && texture->Handle() ? texture->Handle() : white_;
  Append(s, vertices, indices);
}

void GlUiBatch::DrawText(const Texture* atlas, std::span<const UiVertex> vertices, std::span<const uint16_t> indices,
                         float softness, float outlineWidth, const Color& outlineColor) {
  Style s{atlas && atlas->Handle() ? atlas->Handle() : white_, true, softness, outlineWidth, outlineColor};
  Append(s, vertices, indices);
}

void GlUiBatch::Append(const Style& style, std::span<const UiVertex> vertices, std::span<const uint16_t> indices) {
  if (!(style == style_)) {
    Flush();
    style_ = style;
  }
  // Checked before anything is added, so a throw leaves no half-appended draw.
  for (uint16_t i : indices)
    if (i >= vertices.size()) throw ArgumentOutOfRangeError("indices", "an interface index points past its vertices");
  // Indices count from their own draw's vertices: with 4 vertices already held, index 2 becomes 6.
  auto base = static_cast<uint32_t>(vertices_.size());
  for (const UiVertex& v : vertices) vertices_.push_back({v.position, v.uv, v.color.ToVec4()});
  for (uint16_t i : indices) indices_.push_back(base + i);
}

void GlUiBatch::Flush() {
  if (indices_.empty()) return;
  // PopMask submits these copies again to lower the stencil, since the lists themselves are
  // emptied below.
  if (shaping_) masks_.back().push_back({style_, vertices_, indices_});
  Submit(style_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

void GlUiBatch::Submit(const Style& style, const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  // Plain colour (backdrops, fills) skips the texture fetch, a software rasteriser's dearest step.
  // A mask's shape is cut out by its texture's alpha, so rounded cards mask as they look; the
  // rest keeps every fragment, which spares a software rasteriser the discard's test.
  static constexpr const char* kDefines[2][3] = {
      {"", "#define SOLID\n", "#define TEXT\n"},
      {"#define MASK\n", "#define SOLID\n#define MASK\n", "#define TEXT\n#define MASK\n"}};
  // PopMask turns shaping_ on again for its replay, so the same fragments are discarded both times
  // and the stencil falls exactly where it rose.
  bool cut = !masks_.empty() && shaping_;
  const char* defines = kDefines[cut ? 1 : 0][style.text ? 2 : (style.texture == white_ ? 1 : 0)];
  Shader& shader = shaders_.Get("ui.vert", "ui.frag", defines);
  shader.Use();
  shader.Set("uTransform", transform_);
  shader.SetTexture("uTexture", style.texture);
  if (cut) shader.Set("uAlphaCut", kMaskAlphaCut);
  if (style.text) {
    shader.Set("uSoftness", style.softness);
    shader.Set("uOutlineWidth", style.outlineWidth);
    shader.Set("uOutlineColor", style.outlineColor.ToVec4());
  }
  // The element buffer binding is stored in the bound vertex array, so the array is bound before
  // the index fill and released after the draw.
  glBindVertexArray(vertexArray_);
  vertexBuffer_.Fill(std::span<const Vertex>(vertices));
  indexBuffer_.Fill(std::span<const uint32_t>(indices), GL_ELEMENT_ARRAY_BUFFER);
  auto attribute = [](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  if (stats_) ++stats_->drawCalls;
}

}  // namespace engine::gl
