/*
 * Creates its GL buffer on the first fill, so constructing a StreamBuffer needs no context.
 */
#include "engine/render/gl/StreamBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Context.h"

namespace engine::gl {

StreamBuffer::~StreamBuffer() {
  if (buffer_ && HasContext()) glDeleteBuffers(1, &buffer_);
}

uint32_t StreamBuffer::FillBytes(const void* data, size_t bytes, uint32_t target) {
  if (!buffer_) glGenBuffers(1, &buffer_);
  GLenum t = target ? target : GL_ARRAY_BUFFER;
  glBindBuffer(t, buffer_);
  // The null upload gives the buffer fresh storage before the data goes in.
  glBufferData(t, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
  glBufferData(t, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
  return buffer_;
}

}  // namespace engine::gl
