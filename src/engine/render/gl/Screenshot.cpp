#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/Context.h"
#include "engine/render/gl/GlRenderer.h"

// Writing the window's last frame as a PNG.
namespace engine::gl {

bool GlRenderer::SaveScreenshot(const std::string& path) {
  if (!HasContext()) {
    log::Errorf("no screenshot to {}: there is no GL context", path);
    return false;
  }
  int w = screen_.x, h = screen_.y;
  size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(h));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run from the bottom, a PNG's from the top; the picture is opaque.
  std::vector<uint8_t> flipped(pixels.size());
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(path.c_str(), w, h, 4, flipped.data(), static_cast<int>(row))) {
    log::Errorf("no screenshot to {}: the file cannot be written", path);
    return false;
  }
  return true;
}

}  // namespace engine::gl
