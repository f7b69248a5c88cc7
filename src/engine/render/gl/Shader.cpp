/*
 * Builds a GL program from named shader texts and feeds its uniforms. The constructor runs Source,
 * Compile and Link, then Reflect records the active uniforms and gives each supported sampler a
 * fixed texture unit. The setters look a uniform up by name in that record and write to whichever
 * program is current, so Use must come first. ShaderLibrary keeps the linked programs by key and
 * hands the same one out again.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Error.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {
namespace {

// Joins the version header, the defines, common.glsl and the named file, in that order, so the
// defines can steer both texts that follow.
std::string Source(std::string_view file, std::string_view defines) {
  std::string_view text = ShaderSource(file);
  if (text.empty()) throw InvalidOperationError("no shader named " + std::string(file));
  // GLSL ES accepts the version directive only at the very start, so nothing may go in front of
  // it.
  std::string out = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  out += defines;
  out += "\n";
  out += ShaderSource("common.glsl");
  // Restarts the line count, so that line numbers in a compile log match the shader file and not
  // the joined text.
  out += "\n#line 1\n";
  out += text;
  return out;
}

GLuint Compile(GLenum stage, std::string_view file, std::string_view defines) {
  std::string text = Source(file, defines);
  const char* p = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &p, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // The log is read first, because deleting the shader discards it.
    glDeleteShader(shader);
    throw InvalidOperationError(std::string(file) + " (" + std::string(defines) + ") does not compile: " + log);
  }
  return shader;
}

// The linked program; it is made only once both shaders compile, so that a compile error leaves none behind.
GLuint Link(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexFile, defines);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentFile, defines);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw InvalidOperationError(std::string(vertexFile) + " does not link: " + log);
  }
  return program;
}

// A sampler type left out here gets no unit, and BindTexture then skips it silently. A new kind of
// sampler must be added here, and in BindTexture if its target differs.
bool IsSampler(GLenum type) {
  return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_2D_ARRAY;
}

}  // namespace

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : program_(Link(vertexFile, fragmentFile, defines)) {
  Reflect();
}

Shader::~Shader() { glDeleteProgram(program_); }

// Units are dealt out in the order GL reports the samplers: a float, a sampler2D and a
// sampler2DShadow get units -1, 0 and 1. GL reports an array under its first element, as
// "name[0]", so Find needs that form.
void Shader::Reflect() {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i below writes to the current program; this one stays current after construction.
  glUseProgram(program_);
  int units = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    Uniform u{name, glGetUniformLocation(program_, name), type, -1};
    if (IsSampler(type)) {
      u.unit = units++;
      glUniform1i(u.location, u.unit);
    }
    uniforms_.push_back(std::move(u));
  }
}

void Shader::Use() const { glUseProgram(program_); }

const Uniform* Shader::Find(std::string_view name) const {
  for (const Uniform& u : uniforms_)
    if (u.name == name) return &u;
  return nullptr;
}

// The uniform must really be a float: GL rejects a call of the wrong type and keeps the old value.
// The Vec2, Vec3 and Mat4 setters are bound in the same way, while the Vec4 one adapts to the
// type.
void Shader::Set(std::string_view name, float value) const {
  if (const Uniform* u = Find(name)) glUniform1f(u->location, value);
}
void Shader::Set(std::string_view name, Vec2 value) const {
  if (const Uniform* u = Find(name)) glUniform2f(u->location, value.x, value.y);
}
void Shader::Set(std::string_view name, Vec3 value) const {
  if (const Uniform* u = Find(name)) glUniform3f(u->location, value.x, value.y, value.z);
}
void Shader::Set(std::string_view name, Vec4 value) const {
  if (const Uniform* u = Find(name)) SetUniform(*u, value);
}
void Shader::Set(std::string_view name, const Mat4& value) const {
  if (const Uniform* u = Find(name)) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::SetTexture(std::string_view name, uint32_t texture) const {
  if (const Uniform* u = Find(name)) BindTexture(*u, texture);
}

void Shader::SetUniform(const Uniform& u, float value) {
  if (u.type == GL_FLOAT) glUniform1f(u.location, value);
}

// A vector parameter fills as many components as the uniform has.
void Shader::SetUniform(const Uniform& u, Vec4 v) {
  // For example, (1, 2, 3, 4) sets a vec2 uniform to (1, 2). Types not listed, such as matrices
  // and samplers, are left alone.
  switch (u.type) {
    case GL_FLOAT:
      glUniform1f(u.location, v.x);
      break;
    case GL_FLOAT_VEC2:
      glUniform2f(u.location, v.x, v.y);
      break;
    case GL_FLOAT_VEC3:
      glUniform3f(u.location, v.x, v.y, v.z);
      break;
    case GL_FLOAT_VEC4:
      glUniform4f(u.location, v.x, v.y, v.z, v.w);
      break;
    default:
      break;
  }
}

// Leaves the sampler's unit active, so a later glBindTexture elsewhere lands on that unit unless
// it selects its own.
void Shader::BindTexture(const Uniform& u, uint32_t texture) {
  if (u.unit < 0) return;
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
  glBindTexture(u.type == GL_SAMPLER_2D_ARRAY ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, texture);
}

Shader& ShaderLibrary::Get(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines) {
  // The key is the exact text, such as "sky.vert|sky.frag|" without defines. The same defines in
  // another order make a second program.
  std::string key = std::string(vertexFile) + "|" + std::string(fragmentFile) + "|" + std::string(defines);
  auto it = shaders_.find(key);
  // The entry is added only once the Shader is built, so a failed build throws and the next call
  // tries again. The returned reference holds until Clear.
  if (it == shaders_.end())
    it = shaders_.emplace(key, std::make_unique<Shader>(vertexFile, fragmentFile, defines)).first;
  return *it->second;
}

}  // namespace engine::gl
