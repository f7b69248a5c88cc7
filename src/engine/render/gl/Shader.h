#pragma once
// Linked GLSL programs, made from the embedded shader texts with a set of
// defines, and the uniforms each one reports.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gl {

struct Uniform {
  std::string name;
  int location = -1;
  uint32_t type = 0;  // the GL type enum
  int unit = -1;      // texture unit of a sampler, else -1
};

class Shader {
 public:
  // Compiles and links; throws InvalidOperationError with the compiler's log on failure.
  Shader(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const;
  const std::vector<Uniform>& Uniforms() const { return uniforms_; }
  const Uniform* Find(std::string_view name) const;
  // Setters do nothing when the program has no such uniform; the program must be in use.
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vec2 value) const;
  void Set(std::string_view name, Vec3 value) const;
  void Set(std::string_view name, Vec4 value) const;
  void Set(std::string_view name, const Mat4& value) const;
  void SetTexture(std::string_view name, uint32_t texture) const;
  static void SetUniform(const Uniform& u, float value);
  static void SetUniform(const Uniform& u, Vec4 value);
  static void BindTexture(const Uniform& u, uint32_t texture);

 private:
  void Reflect();
  uint32_t program_ = 0;
  std::vector<Uniform> uniforms_;
};

// Every program the renderer has made, by files and defines; each is linked on first use.
class ShaderLibrary {
 public:
  Shader& Get(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});
  void Clear() { shaders_.clear(); }

 private:
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders_;
};

}  // namespace engine::gl
