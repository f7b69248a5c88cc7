#include "engine/render/MeshBuilder.h"

#include <array>
#include <span>

namespace engine {
namespace {
// Below this a bevel is no bevel.
constexpr float kMinBevel = 1e-4f;
// A coarse copy is worth keeping when it has at most this share of the triangles.
constexpr float kWorthwhileLod = 0.7f;
// The distant copy drops the parts narrower than this share of the model (across the middle of their
// three extents, so a long seam is as thin as a short button), and is drawn below this many pixels.
constexpr float kThinShare = 0.35f;
constexpr float kDistantPixels = 28.0f;
// A distant copy must reach this close to the model's every side, as a share of its middle size, or it
// would have lost a leg, a rim or a frame.
constexpr float kDistantShortfall = 0.1f;

// The middle of a box's three sizes: how wide a part looks from most sides.
float MiddleSize(Vec3 size) { return std::max(std::min(size.x, size.y), std::min(std::max(size.x, size.y), size.z)); }

Vec3 SizeOf(std::span<const Vec3> points) {
  if (points.empty()) return Vec3(0);
  Vec3 lo = points[0], hi = lo;
  for (const Vec3& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
  return hi - lo;
}

// The two axes of a box face across its normal's axis.
constexpr std::array<std::array<int, 2>, 3> kAcross = {{{1, 2}, {2, 0}, {0, 1}}};
}  // namespace

uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  data_.positions.push_back(position);
  data_.normals.push_back(normal);
  data_.colors.push_back(partColor_);
  data_.uvs.push_back(uv);
  return static_cast<uint32_t>(data_.positions.size() - 1);
}

// Front faces wind clockwise seen from outside, so the standard cross product of the edges points out.
void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const auto& p = data_.positions;
  const auto& n = data_.normals;
  Vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
  if (glm::dot(facing, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
  data_.indices.insert(data_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Face(std::span<const Vec3> ring, Vec3 normal) {
  uint32_t first = Vertex(ring[0], normal, Vec2(ring[0].x + ring[0].z, ring[0].y));
  for (size_t i = 1; i < ring.size(); ++i) Vertex(ring[i], normal, Vec2(ring[i].x + ring[i].z, ring[i].y));
  for (uint32_t i = 1; i + 1 < ring.size(); ++i) Triangle(first, first + i, first + i + 1);
}

void MeshBuilder::BeginPart(const Color& color) {
  partVertices_ = data_.positions.size();
  partIndices_ = data_.indices.size();
  partColor_ = color;
}

// Moves the part's vertices into place; a mirroring placement turns its triangles round.
void MeshBuilder::EndPart(const Placement& at) {
  Mat4 m = at.Matrix();
  Mat3 normals = glm::transpose(glm::inverse(Mat3(m)));
  for (size_t i = partVertices_; i < data_.positions.size(); ++i) {
    data_.positions[i] = Vec3(m * Vec4(data_.positions[i], 1.0f));
    data_.normals[i] = SafeNormalize(normals * data_.normals[i]);
  }
  if (glm::determinant(Mat3(m)) < 0)
    for (size_t i = 0; i < data_.indices.size(); i += 3)
      if (data_.indices[i] >= partVertices_) std::swap(data_.indices[i + 1], data_.indices[i + 2]);
  DropIfThin();
}

void MeshBuilder::DropIfThin() {
  if (keepWidth_ <= 0 || partVertices_ == data_.positions.size()) return;
  if (MiddleSize(SizeOf(std::span(data_.positions).subspan(partVertices_))) >= keepWidth_) return;
  data_.positions.resize(partVertices_);
  data_.normals.resize(partVertices_);
  data_.colors.resize(partVertices_);
  data_.uvs.resize(partVertices_);
  data_.indices.resize(partIndices_);
}

// The bevels share the vertices of the faces beside them, so their light turns
// smoothly from one face to the next: a rounded edge for a quarter of the vertices.
MeshBuilder& MeshBuilder::Box(Vec3 size, float bevel, const Color& color, const Placement& at) {
  Remember([=](MeshBuilder& b) { b.Box(size, bevel, color, at); });
  BeginPart(color);
  bevel = mathf::Clamp(Fine(bevel), 0.0f, std::min({size.x, size.y, size.z}) * 0.5f);
  Vec3 e = size * 0.5f - bevel;
  // The vertex at the corner of octant `s` on the face across axis `a`, made on first use.
  std::array<uint32_t, 24> made;
  made.fill(~0u);
  auto corner = [&](Vec3 s, int a) {
    size_t key = static_cast<size_t>(a) * 8 + (s.x > 0 ? 1 : 0) + (s.y > 0 ? 2 : 0) + (s.z > 0 ? 4 : 0);
    if (made[key] == ~0u) {
      Vec3 p = s * e, n(0);
      p[a] += s[a] * bevel;
      n[a] = s[a];
      auto [u, v] = kAcross[static_cast<size_t>(a)];
      made[key] = Vertex(p, n, {p[u], p[v]});
    }
    return made[key];
  };
  const float su[4] = {-1, -1, 1, 1}, sv[4] = {-1, 1, 1, -1};
  for (int a = 0; a < 3; ++a)
    for (float sign : {-1.0f, 1.0f}) {
      auto [u, v] = kAcross[static_cast<size_t>(a)];
      std::array<uint32_t, 4> ring;
      for (size_t k = 0; k < 4; ++k) {
        Vec3 s(0);
        s[a] = sign, s[u] = su[k], s[v] = sv[k];
        ring[k] = corner(s, a);
      }
      Quad(ring[0], ring[1], ring[2], ring[3]);
    }
  if (bevel > kMinBevel) {
    for (int c = 0; c < 3; ++c) {
      auto [a, b] = kAcross[static_cast<size_t>(c)];
      for (float sa : {-1.0f, 1.0f})
        for (float sb : {-1.0f, 1.0f}) {
          Vec3 lo(0), hi(0);
          lo[a] = hi[a] = sa, lo[b] = hi[b] = sb, lo[c] = -1, hi[c] = 1;
          Quad(corner(lo, a), corner(hi, a), corner(hi, b), corner(lo, b));
        }
    }
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
          Vec3 s(sx, sy, sz);
          Triangle(corner(s, 0), corner(s, 1), corner(s, 2));
        }
  }
  EndPart(at);
  return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, const Color& color, const Placement& at) {
  Remember([=](MeshBuilder& b) { b.Plane(size, color, at); });
  BeginPart(color);
  Vec2 h = size * 0.5f;
  uint32_t a = Vertex({-h.x, 0, -h.y}, axis::up, {0, 0});
  uint32_t b = Vertex({-h.x, 0, h.y}, axis::up, {0, size.y});
  uint32_t c = Vertex({h.x, 0, h.y}, axis::up, size);
  uint32_t d = Vertex({h.x, 0, -h.y}, axis::up, {size.x, 0});
  Quad(a, b, c, d);
  EndPart(at);
  return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& other, const Placement& at, const Color& tint) {
  Remember([=](MeshBuilder& b) { b.Append(other, at, tint); });
  BeginPart(tint);
  auto base = static_cast<uint32_t>(data_.positions.size());
  for (size_t i = 0; i < other.positions.size(); ++i) {
    Vec3 n = other.normals.empty() ? axis::up : other.normals[i];
    Vertex(other.positions[i], n, other.uvs.empty() ? Vec2(0) : other.uvs[i]);
    if (!other.colors.empty()) data_.colors.back() = other.colors[i] * tint;
  }
  for (uint32_t i : other.indices) data_.indices.push_back(base + i);
  EndPart(at);
  return *this;
}

void MeshBuilder::Remember(std::function<void(MeshBuilder&)> part) {
  if (!coarse_) recipe_.push_back(std::move(part));
}

MeshData MeshBuilder::Coarse() const {
  MeshBuilder coarse;
  coarse.coarse_ = true;
  for (const auto& part : recipe_) part(coarse);
  return std::move(coarse.data_);
}

MeshData MeshBuilder::Distant() const {
  if (data_.positions.empty()) return {};
  Vec3 size = SizeOf(data_.positions);
  MeshBuilder distant;
  distant.coarse_ = true;
  distant.keepWidth_ = kThinShare * MiddleSize(size);
  for (const auto& part : recipe_) part(distant);
  Vec3 reach = SizeOf(distant.data_.positions) + kDistantShortfall * MiddleSize(size);
  if (glm::any(glm::lessThan(reach, size))) return {};
  return std::move(distant.data_);
}

Mesh& MeshBuilder::Build(const std::string& name) const {
  Mesh& mesh = assets::Store().Create<Mesh>(name);
  mesh.SetData(data_);
  MeshData coarse = Coarse();
  if (static_cast<float>(coarse.indices.size()) <= kWorthwhileLod * static_cast<float>(data_.indices.size())) {
    Mesh& far = assets::Store().Create<Mesh>(name + " (far)");
    MeshData distant = Distant();
    size_t coarseIndices = coarse.indices.size();
    far.SetData(std::move(coarse));
    mesh.SetLod(&far);
    if (!distant.indices.empty() &&
        static_cast<float>(distant.indices.size()) <= kWorthwhileLod * static_cast<float>(coarseIndices)) {
      Mesh& least = assets::Store().Create<Mesh>(name + " (distant)");
      least.SetData(std::move(distant));
      far.SetLod(&least, kDistantPixels);
    }
  }
  return mesh;
}

}  // namespace engine
