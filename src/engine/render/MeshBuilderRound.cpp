/*
 * Turns profiles and paths into rings of vertices joined by strips of quads. Sphere is a capsule
 * without a straight part, and Capsule makes a half outline and hands it to Lathe, so those two
 * are remembered as lathes. Lathe and Tube each check their input, remember the call, and then add
 * vertices between BeginPart and EndPart. Each ring repeats its first position at the end, so the
 * strips never wrap their indices.
 */
#include <vector>

#include "engine/render/MeshBuilder.h"

// The round half of the kit: lathes, spheres, capsules and tubes.
namespace engine {
namespace {
constexpr float kAxisRadius = 1e-4f;  // a profile point this near the axis closes the shape there

// The outward normal of each profile segment, in (radius, height); profiles run from the bottom up.
std::vector<Vec2> SegmentNormals(std::span<const Vec2> profile) {
  std::vector<Vec2> normals;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    Vec2 d = profile[i + 1] - profile[i];
    // A quarter turn clockwise: a wall going straight up, d = (0, 1), gives n = (1, 0), away from
    // the axis. A profile run from the top down would point inwards.
    Vec2 n(d.y, -d.x);
    float len = glm::length(n);
    normals.push_back(len > 0 ? n / len : Vec2(1, 0));
  }
  return normals;
}

// Angle 0 looks along +z and 90 degrees along +x; the height is left alone, so this turns points
// and normals alike.
Vec3 Around(float angle, Vec2 radial) { return {std::sin(angle) * radial.x, radial.y, std::cos(angle) * radial.x}; }

}  // namespace

void MeshBuilder::Revolve(std::span<const Vec2> profile, int segments, bool smooth, bool capped) {
  std::vector<Vec2> normals = SegmentNormals(profile);
  auto ring = [&](Vec2 point, Vec2 normal, float v) {
    auto first = static_cast<uint32_t>(data_.positions.size());
    // One vertex more than `segments`: the first and last share a position but need u = 0 and u =
    // 1, or the texture would run backwards across the last quad.
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / static_cast<float>(segments);
      float angle = 2.0f * kPi * u;
      Vertex(Around(angle, point), glm::normalize(Around(angle, normal)), {u, v});
    }
    return first;
  };
  auto strip = [&](uint32_t lower, uint32_t upper) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
      Quad(lower + s, upper + s, upper + s + 1, lower + s + 1);
  };
  if (smooth) {
    std::vector<uint32_t> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
      // An inner point takes the mean direction of the segments below and above it; the two end
      // points have only one segment each.
      Vec2 n = i == 0 ? normals.front() : (i == normals.size() ? normals.back() : normals[i - 1] + normals[i]);
      rings.push_back(ring(profile[i], glm::normalize(n), profile[i].y));
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) strip(rings[i], rings[i + 1]);
  } else {
    // Each segment gets two rings of its own, so the bends of the profile stay crisp while the
    // shading around the axis is still smooth. Which ring is made first does not matter, as strip
    // uses only the returned indices.
    for (size_t i = 0; i < normals.size(); ++i)
      strip(ring(profile[i], normals[i], profile[i].y), ring(profile[i + 1], normals[i], profile[i + 1].y));
  }
  if (!capped) return;
  for (Vec2 end : {profile.front(), profile.back()}) {
    if (end.x <= kAxisRadius) continue;
    Vec3 n = end == profile.front() ? -axis::up : axis::up;
    uint32_t center = Vertex({0, end.y, 0}, n, {0.5f, 0.5f});
    // The rim is made again with vertical normals; sharing the wall's ring would shade the edge as
    // if it were round.
    uint32_t edge = ring(end, Vec2(0, n.y), end.y);
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) Triangle(center, edge + s, edge + s + 1);
  }
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, int segments, const Color& color, const Placement& at,
                                bool smooth, bool capped) {
  if (profile.size() < 2 || segments < 3) return *this;
  // Keeps the caller's segment count, not the reduced one, so a replay halves it once: 12 becomes
  // 6, and 5 becomes 3, the minimum.
  Remember([=, profile = std::vector<Vec2>(profile.begin(), profile.end())](MeshBuilder& b) {
    b.Lathe(profile, segments, color, at, smooth, capped);
  });
  BeginPart(color);
  Revolve(profile, Fewer(segments, 3), smooth, capped);
  EndPart(at);
  return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int segments, const Color& color, const Placement& at) {
  // The lathe it turns into remembers itself, and halves its own segments in the coarse copy.
  segments = std::max(segments, 4);
  // Half the length of the straight part: height 1.8 and radius 0.3 give 0.6. A height below two
  // radii gives 0, and the result is a sphere of that radius.
  float straight = std::max(height * 0.5f - radius, 0.0f);
  int rings = segments / 4;
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float a = -0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings);
    profile.emplace_back(std::cos(a) * radius, std::sin(a) * radius - straight);
  }
  // Without a straight part both halves would put a point at the equator, so the upper half skips
  // its first; the repeated point would make a strip of no height.
  for (int i = straight > 0 ? 0 : 1; i <= rings; ++i) {
    float a = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings);
    profile.emplace_back(std::cos(a) * radius, std::sin(a) * radius + straight);
  }
  // The cosine of a rounded quarter turn is not exactly 0. Set to 0, both ends close on the axis,
  // and the lathe needs no caps.
  profile.front().x = profile.back().x = 0;
  return Lathe(profile, segments, color, at, true, false);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments, const Color& color, const Placement& at) {
  return Capsule(radius, 2.0f * radius, segments, color, at);
}

MeshBuilder& MeshBuilder::Tube(std::span<const Vec3> path, float radius, int sides, const Color& color,
                               const Placement& at, bool capped) {
  if (path.size() < 2 || sides < 3) return *this;
  Remember([=, path = std::vector<Vec3>(path.begin(), path.end())](MeshBuilder& b) {
    b.Tube(path, radius, sides, color, at, capped);
  });
  sides = Fewer(sides, 3);
  BeginPart(color);
  // Frames carried along the path without twisting.
  Vec3 tangent = glm::normalize(path[1] - path[0]);
  // Near the vertical the cross product with up shrinks towards zero, so right takes its place.
  Vec3 normal = glm::normalize(glm::cross(tangent, std::abs(tangent.y) < 0.9f ? axis::up : axis::right));
  std::vector<uint32_t> rings;
  std::vector<Vec3> tangents;
  for (size_t i = 0; i < path.size(); ++i) {
    Vec3 next = path[std::min(i + 1, path.size() - 1)], prev = path[i == 0 ? 0 : i - 1];
    tangent = SafeNormalize(next - prev);
    // Takes out the part of the last normal that lies along the new tangent. Starting from the
    // previous ring's normal keeps the quads from twisting between rings.
    normal = SafeNormalize(normal - tangent * glm::dot(normal, tangent));
    Vec3 binormal = glm::cross(tangent, normal);
    rings.push_back(static_cast<uint32_t>(data_.positions.size()));
    tangents.push_back(tangent);
    for (int s = 0; s <= sides; ++s) {
      float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
      Vec3 out = normal * std::cos(angle) + binormal * std::sin(angle);
      Vertex(path[i] + out * radius, out, {static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(i)});
    }
  }
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s)
      Quad(rings[i] + s, rings[i + 1] + s, rings[i + 1] + s + 1, rings[i] + s + 1);
  if (capped) {
    for (size_t end : {size_t{0}, path.size() - 1}) {
      Vec3 n = end == 0 ? -tangents.front() : tangents.back();
      std::vector<Vec3> cap;
      cap.reserve(static_cast<size_t>(sides));
      // Takes `sides` positions and leaves out the repeated last one, which would give the cap an
      // edge of no length.
      for (int s = 0; s < sides; ++s) cap.push_back(data_.positions[rings[end] + static_cast<uint32_t>(s)]);
      Face(cap, n);
    }
  }
  EndPart(at);
  return *this;
}

}  // namespace engine
