#pragma once
// A vertex buffer refilled many times a frame (instances, interface vertices);
// each fill orphans the old storage, so draws still reading it never stall.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::gl {

class StreamBuffer {
 public:
  StreamBuffer() = default;
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Replaces the contents and leaves the buffer bound to `target` (a GL enum; 0 for arrays).
  template <class T>
  uint32_t Fill(std::span<const T> items, uint32_t target = 0) {
    return FillBytes(items.data(), items.size_bytes(), target);
  }
  uint32_t Handle() const { return buffer_; }

 private:
  uint32_t FillBytes(const void* data, size_t bytes, uint32_t target);
  uint32_t buffer_ = 0;
};

}  // namespace engine::gl
