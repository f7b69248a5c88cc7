# Writes the shader texts of assets/shaders into one C++ source, so that no run
# depends on its working folder. Called as a script: -DOUT=file -DFILES="a|b".
string(REPLACE "|" ";" FILES "${FILES}")
set(body "// Generated from assets/shaders; do not edit.\n#include \"engine/render/gl/ShaderSources.h\"\n\n")
string(APPEND body "namespace engine::gl {\nnamespace {\nstruct Entry {\n  std::string_view name, text;\n};\nconstexpr Entry kSources[] = {\n")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  file(READ "${file}" text)
  string(APPEND body "    {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()
string(APPEND body "};\n}  // namespace\n\nstd::string_view ShaderSource(std::string_view name) {\n")
string(APPEND body "  for (const Entry& e : kSources)\n    if (e.name == name) return e.text;\n  return {};\n}\n}  // namespace engine::gl\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
