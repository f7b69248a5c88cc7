/*
 * Checks mesh data, measures its bounds and keeps a GPU copy up to date. SetData touches only the
 * CPU side and raises version_; Bind uploads when uploaded_ differs from it, so a mesh can be
 * filled before a GL context exists. The three GL names are created and deleted together, and a
 * zero vertexArray_ stands for none of them existing.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

#include "engine/core/Error.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine {
namespace {

// One vertex as it lies in the GPU buffer. Upload describes each field by type and offset, so a
// change here needs its attribute call changed too.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  uint8_t color[4];
  Vec2 uv;
};

// What lies this near the bottom (in metres, or as a share of the height if more) is what a mesh stands on.
constexpr float kBaseSlice = 0.03f;
constexpr float kBaseShare = 0.06f;

// Clamped first, since a value outside 0..1 would wrap in the cast; 0.5 gives 127.5, rounded to
// 128.
uint8_t ToByte(float c) { return static_cast<uint8_t>(std::lround(mathf::Clamp01(c) * 255.0f)); }

std::vector<Vertex> Interleave(const MeshData& d) {
  std::vector<Vertex> out(d.positions.size());
  for (size_t i = 0; i < out.size(); ++i) {
    Color c = d.colors.empty() ? Color::White() : d.colors[i];
    out[i] = {d.positions[i],
              d.normals.empty() ? axis::up : d.normals[i],
              {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
              d.uvs.empty() ? Vec2(0) : d.uvs[i]};
  }
  return out;
}

void CheckList(size_t size, size_t count, const char* name) {
  if (size != 0 && size != count)
    throw ArgumentError(std::string("a mesh needs one entry of ") + name + " per position, or none");
}

}  // namespace

Mesh::~Mesh() { Release(); }

void Mesh::SetData(MeshData data) {
  // Every check comes before the first member changes, so a throw leaves the old mesh whole.
  size_t n = data.positions.size();
  CheckList(data.normals.size(), n, "normals");
  CheckList(data.colors.size(), n, "colors");
  CheckList(data.uvs.size(), n, "uvs");
  if (data.indices.size() % 3 != 0) throw ArgumentError("a mesh's indices come three to a triangle");
  for (uint32_t i : data.indices)
    if (i >= n) throw ArgumentError("a mesh index points past the last vertex");
  bounds_ = base_ = {};
  if (n) {
    Vec3 lo = data.positions[0], hi = lo;
    for (const Vec3& p : data.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    bounds_ = Bounds::FromMinMax(lo, hi);
    // A mesh 1 m high takes the lowest 0.06 m; one 0.2 m high would get 0.012, so the fixed 0.03
    // applies.
    float slice = std::max(kBaseSlice, (hi.y - lo.y) * kBaseShare);
    // Starts inside out, low corner at the maximum and high corner at the minimum, so the first
    // vertex in the slice sets both. The lowest vertex is in the slice, so the box does not stay
    // inverted. Both heights are lo.y, which makes the base flat.
    Vec3 baseLo(hi.x, lo.y, hi.z), baseHi(lo.x, lo.y, lo.z);
    for (const Vec3& p : data.positions)
      if (p.y <= lo.y + slice) baseLo = glm::min(baseLo, p), baseHi = glm::max(baseHi, Vec3(p.x, lo.y, p.z));
    base_ = Bounds::FromMinMax(baseLo, baseHi);
  }
  data_ = std::move(data);
  ++version_;
}

void Mesh::SetLod(Mesh* coarse, float pixels) {
  if (coarse == this) throw ArgumentError("a mesh cannot be its own level of detail");
  lod_ = coarse;
  lodPixels_ = pixels;
}

bool Mesh::Bind() const {
  if (!gl::HasContext()) return false;
  // version_ starts at 1 and uploaded_ at 0, so the first Bind uploads.
  if (uploaded_ != version_) Upload();
  glBindVertexArray(vertexArray_);
  return true;
}

void Mesh::Upload() const {
  if (!vertexArray_) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
  }
  std::vector<Vertex> vertices = Interleave(data_);
  // Bound before the index buffer and the attributes, because the vertex array records both; Bind
  // then needs to restore only this one object.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.indices.size() * sizeof(uint32_t)),
               data_.indices.data(), GL_STATIC_DRAW);
  auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex), gl::BufferOffset(offset));
  };
  attribute(gl::kPosition, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
  attribute(gl::kNormal, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
  // Normalised, so the shader reads bytes 0..255 as 0..1.
  attribute(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  attribute(gl::kUv, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  gl::EnableInstanceAttributes();
  // Unbound only after the instance attributes are recorded, so that later index buffer bindings
  // do not land in this mesh.
  glBindVertexArray(0);
  uploaded_ = version_;
}

void Mesh::Release() const {
  // Deleting needs a context; without one the GL calls are skipped.
  if (!vertexArray_ || !gl::HasContext()) return;
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  vertexArray_ = vertexBuffer_ = indexBuffer_ = 0;
}

}  // namespace engine
