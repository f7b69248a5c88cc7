#pragma once
// The shader texts of assets/shaders, compiled into the engine by the build.

#include <string_view>

namespace engine::gl {

// The text of a shader file by its name ("lit.vert"); empty when there is none.
std::string_view ShaderSource(std::string_view name);

}  // namespace engine::gl
