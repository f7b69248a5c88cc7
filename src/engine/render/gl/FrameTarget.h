#pragma once
// Where the window's cameras draw: straight into the window, or into an
// offscreen buffer that is multisampled or smaller, resolved into the window after.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine::gl {

class FrameTarget {
 public:
  ~FrameTarget();
  // Binds the framebuffer for the world passes and returns its size in pixels.
  Vec2i Begin(Vec2i screen, const RenderQuality& quality);
  // Resolves or scales the offscreen picture into the window, and binds the window.
  void Finish(Vec2i screen);

 private:
  void Create(Vec2i size, int samples);
  void Release();
  uint32_t framebuffer_ = 0, color_ = 0, depth_ = 0;
  Vec2i size_{0};
  int samples_ = 0;
  bool offscreen_ = false;
};

}  // namespace engine::gl
