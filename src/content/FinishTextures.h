#pragma once
// The floor and wall finishes' textures, painted in code, each under
// "texture/<asset name>", and their pictures on the finishes' icons.

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

// The finish's texture, painted the first time; its icon shows the same pattern.
engine::Texture& FinishTexture(const std::string& finish);

}  // namespace content
