/*
 * Sets up the per-instance inputs of the bound vertex array: four matrix columns at locations 4 to
 * 7 and the tint at 8.
 */
#include "engine/render/gl/VertexLayout.h"

#include <GLES3/gl3.h>

namespace engine::gl {

void EnableInstanceAttributes() {
  for (GLuint i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(kModel + i);
    glVertexAttribDivisor(kModel + i, 1);
  }
}

void PointInstanceAttributes(uint32_t buffer, size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // With 80-byte instances, first = 3 starts at byte 240, and matrix column 2 at 272.
  size_t base = first * sizeof(Instance);
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          BufferOffset(base + offsetof(Instance, model) + i * sizeof(Vec4)));
  glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), BufferOffset(base + offsetof(Instance, tint)));
}

}  // namespace engine::gl
