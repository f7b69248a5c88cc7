// The generated sprites of rounded cards and their soft shadows: white 9-patches
// drawn at twice the canvas resolution, so corners stay smooth at 4K.

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {
constexpr float kPixelsPerUnit = 2;
// The flat middle of a generated texture, in pixels.
constexpr int kMiddle = 4;

// Distance from a pixel centre to a rounded square's edge (negative inside).
float RoundedDistance(Vec2 pixel, float size, float inset, float radius) {
  Vec2 half(size * 0.5f - inset);
  Vec2 q = glm::abs(pixel - Vec2(size * 0.5f)) - (half - Vec2(radius));
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The alpha of a white image, one byte a pixel.
template <class Alpha>
std::vector<uint8_t> Paint(int size, Alpha&& alpha) {
  std::vector<uint8_t> coverage(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float a = mathf::Clamp01(alpha(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
      coverage[size_t(y) * size_t(size) + size_t(x)] = static_cast<uint8_t>(std::lround(a * 255.0f));
    }
  return coverage;
}
}  // namespace

Sprite& CanvasSystem::MakeSprite(std::vector<uint8_t> alpha, int size, float border, float pixelsPerUnit) {
  auto texture = std::make_unique<Texture>();
  texture->SetName("generated card");
  texture->SetAlpha(size, size, alpha);
  auto sprite = std::make_unique<Sprite>();
  sprite->SetName("generated card");
  sprite->Set(*texture, {0, 0, static_cast<float>(size), static_cast<float>(size)}, Vec4(border), pixelsPerUnit);
  textures_.push_back(std::move(texture));
  sprites_.push_back(std::move(sprite));
  return *sprites_.back();
}

Sprite& CanvasSystem::RoundedRect(float radius) { return Shadow(radius, 0); }

Sprite& CanvasSystem::Shadow(float radius, float blur) {
  radius = std::max(radius, 0.0f);
  blur = std::max(blur, 0.0f);
  auto key = std::make_pair(radius, blur);
  if (auto found = spriteCache_.find(key); found != spriteCache_.end()) return *found->second;
  float r = radius * kPixelsPerUnit, b = blur * kPixelsPerUnit;
  int size = 2 * static_cast<int>(std::ceil(r + b)) + kMiddle;
  auto alpha = [&](Vec2 p) {
    float d = RoundedDistance(p, static_cast<float>(size), b, r);
    // A card's edge is smoothed over one pixel; a shadow fades over its blur.
    return b > 0 ? 1.0f - mathf::SmoothStep(0, 1, (d + b) / (2 * b)) : 0.5f - d;
  };
  Sprite& sprite = MakeSprite(Paint(size, alpha), size, std::ceil(r + b), kPixelsPerUnit);
  spriteCache_[key] = &sprite;
  return sprite;
}

}  // namespace engine
