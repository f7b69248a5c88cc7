#pragma once
// Where vertex and instance attributes live, as every mesh shader declares them.

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::gl {

enum Attribute : uint32_t { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kModel = 4, kTint = 8 };

// What each drawn copy of a mesh carries: its world matrix and a linear tint
// (contact shadows use the tint for their footprint and strength).
struct Instance {
  Mat4 model;
  Vec4 tint;
};

// A byte offset into the bound array buffer, in the pointer form that glVertexAttribPointer takes.
inline const void* BufferOffset(size_t bytes) {
  // GL reads the "pointer" as that offset and never follows it.
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Turns the instance attributes on for the bound vertex array, one step per instance.
void EnableInstanceAttributes();
// Points them at `buffer`, starting at instance `first`.
void PointInstanceAttributes(uint32_t buffer, size_t first);

}  // namespace engine::gl
