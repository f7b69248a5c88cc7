#pragma once
// Private to the shop's builders: points and boxes in a wall's own frame (along it,
// up, across it), and the stretches of a wall that its openings leave solid.

#include <algorithm>
#include <utility>
#include <vector>

#include "content/ShopPlan.h"

namespace content::shop {

using Span = std::pair<float, float>;

inline engine::Vec3 OnWall(const Wall& w, float along, float y, float across) {
  return w.alongX ? engine::Vec3(along, y, w.at + across) : engine::Vec3(w.at + across, y, along);
}
inline engine::Vec3 WallBox(const Wall& w, float along, float height, float across) {
  return w.alongX ? engine::Vec3(along, height, across) : engine::Vec3(across, height, along);
}
inline float WallYaw(const Wall& w) { return w.alongX ? 0.0f : 90.0f; }

// What is left of [from, to] once the chosen openings are cut out.
template <class Keep>
std::vector<Span> SolidSpans(float from, float to, const std::vector<Opening>& openings, Keep cut) {
  std::vector<Span> spans{{from, to}};
  for (const Opening& o : openings) {
    if (!cut(o)) continue;
    std::vector<Span> next;
    for (auto [a, b] : spans) {
      if (o.from > a) next.emplace_back(a, std::min(b, o.from));
      if (o.to < b) next.emplace_back(std::max(a, o.to), b);
    }
    spans.clear();
    for (const Span& s : next)
      if (s.second - s.first > 0.01f) spans.push_back(s);
  }
  return spans;
}

// Whether `room` lies on `side` (+1 or -1 across) of the wall, and along which stretch of it.
inline bool Faces(const Room& room, const Wall& w, int side, Span& along) {
  const Area& f = room.floor;
  float edge = w.alongX ? (side > 0 ? f.minZ : f.maxZ) : (side > 0 ? f.minX : f.maxX);
  if (std::abs(edge - w.at) > 0.01f) return false;
  along = {std::max(w.from, w.alongX ? f.minX : f.minZ), std::min(w.to, w.alongX ? f.maxX : f.maxZ)};
  return along.second - along.first > 0.01f;
}

}  // namespace content::shop
