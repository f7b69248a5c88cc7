/*
 * Keeps one array texture per material and rebuilds it when the revision of either finish differs
 * from the one stored. For looks up or refreshes the entry, and Make copies the texels by
 * attaching each source level to a read framebuffer and uploading what it reads back. For must
 * bind that framebuffer before calling Make, and restores the caller's bindings after it.
 */
#include "engine/render/gl/FinishLayers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/render/gl/Context.h"

namespace engine::gl {
namespace {

struct Sampling {
  GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
  bool operator==(const Sampling&) const = default;
};

// Leaves the texture bound to GL_TEXTURE_2D, which is why For saves that binding and puts it back.
Sampling SamplingOf(const Texture& t) {
  Sampling s;
  glBindTexture(GL_TEXTURE_2D, t.Handle());
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &s.minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &s.magFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s.wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &s.wrapT);
  return s;
}

// The other minifying filters all read mipmaps, so they need the whole chain of levels.
bool Mipmapped(const Sampling& s) { return s.minFilter != GL_NEAREST && s.minFilter != GL_LINEAR; }

// Plain RGBA images only: an alpha texture's swizzle and a render target's changing texels stay apart.
bool Layerable(const Texture& t) { return t.Handle() && t.Channels() == 4 && !t.IsRenderTarget(); }

}  // namespace

FinishLayers::~FinishLayers() {
  // Without a context there is nothing to call GL on, so the names are simply dropped.
  if (!HasContext()) return;
  for (const Entry& e : entries_) glDeleteTextures(1, &e.texture);
  if (readFramebuffer_) glDeleteFramebuffers(1, &readFramebuffer_);
}

uint32_t FinishLayers::For(const Material& material) {
  const Texture* floor = material.GetTexture("_FloorTex");
  const Texture* wall = material.GetTexture("_WallTex");
  // A missing floor is allowed, but a floor that is present and can't be layered rules out
  // sharing.
  if (!wall || !Layerable(*wall) || (floor && !Layerable(*floor))) return 0;
  uint64_t floorRevision = floor ? floor->Revision() : 0;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.material == &material; });
  // A stored texture of 0 is returned here as well, so a pair that doesn't match is not tried
  // again until a revision changes.
  if (it != entries_.end() && it->floorRevision == floorRevision && it->wallRevision == wall->Revision())
    return it->texture;
  if (it == entries_.end()) it = entries_.insert(entries_.end(), {&material, 0, 0, 0});
  if (it->texture) glDeleteTextures(1, &it->texture);
  // Stored before Make runs, so that a result of 0 is remembered like any other.
  it->floorRevision = floorRevision;
  it->wallRevision = wall->Revision();
  if (!readFramebuffer_) glGenFramebuffers(1, &readFramebuffer_);
  GLint previousRead = 0, previousTexture = 0;
  // Only the read binding is changed, so the framebuffer being drawn into stays bound throughout.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
  it->texture = Make(floor, *wall);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  return it->texture;
}

// Copies every level of both finishes, read back through the bound read framebuffer, so that
// each layer holds the very texels, and samples them the same way, as its own texture.
uint32_t FinishLayers::Make(const Texture* floor, const Texture& wall) {
  const Sampling sampling = SamplingOf(wall);
  // The layers of an array have one size and one set of sampling parameters, so any difference
  // rules it out.
  if (floor &&
      (floor->Width() != wall.Width() || floor->Height() != wall.Height() || !(SamplingOf(*floor) == sampling)))
    return 0;
  // The full chain down to 1 by 1 follows the longer side: 256 by 64 has bit_width(256) = 9
  // levels.
  const int levels =
      Mipmapped(sampling)
          ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(wall.Width(), wall.Height()))))
          : 1;
  // Without a floor finish the one layer serves both: a layer index past the last reads the last.
  const Texture* layers[2] = {floor ? floor : &wall, &wall};
  const int count = floor ? 2 : 1;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, wall.Width(), wall.Height(), count);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, sampling.magFilter);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, sampling.wrapS);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, sampling.wrapT);
  std::vector<uint8_t> texels;
  // Rows lie end to end without padding, matching the w * h * 4 bytes reserved below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; level < levels; ++level) {
    // The shorter side stops at 1: level 7 of 256 by 64 is 2 by 1, not 2 by 0.
    int w = std::max(wall.Width() >> level, 1), h = std::max(wall.Height() >> level, 1);
    texels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int layer = 0; layer < count; ++layer) {
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layers[layer]->Handle(), level);
      glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
  }
  // Detached because a texture still attached here would keep its storage after its owner deletes
  // it.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  return texture;
}

}  // namespace engine::gl
