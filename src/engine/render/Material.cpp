/*
 * Keeps a material's parameters as a list of name and value pairs, searched in order by exact
 * name. Setters overwrite an entry or append one; the globals are a second list of the same form.
 * The getters read the material's own list only, so a caller that wants the global value as a
 * fallback has to ask FindGlobal itself.
 */
#include "engine/render/Material.h"

#include <span>

namespace engine {
namespace {

struct Default {
  std::string_view name;
  MaterialValue value;
};

// Morning, noon, evening and night skies over the shop, blended by the sky's four values.
const Default kSkyDefaults[] = {
    {"_NtoSR", 1.0f},
    {"_SRtoD", 1.0f},
    {"_DtoSS", 0.0f},
    {"_SStoN", 0.0f},
    {"_NightTop", Color::Hex(0x0B1530)},
    {"_NightHorizon", Color::Hex(0x23325A)},
    {"_SunriseTop", Color::Hex(0x6D8FC9)},
    {"_SunriseHorizon", Color::Hex(0xF5B58A)},
    {"_DayTop", Color::Hex(0x5B9BE0)},
    {"_DayHorizon", Color::Hex(0xCFE6F5)},
    {"_SunsetTop", Color::Hex(0x4A5A9A)},
    {"_SunsetHorizon", Color::Hex(0xF08A5D)},
    {"_GroundColor", Color::Hex(0x6B6A66)},
};
const Default kEmissiveDefaults[] = {
    {"_EmissionColor", Color::Hex(0xFFF1DA)}, {"_NightGlow", 0.0f}, {"_ShopLight", 0.0f}};
const Default kSurfaceDefaults[] = {
    {"_TexScale", 1.0f}, {"_FloorSlide", 1.0f}, {"_WallSlide", 1.0f}, {"_HasFloor", 0.0f}};

template <class V>
V ValueOr(const MaterialValue* value, V fallback) {
  // A value of another type counts as missing: GetFloat on a colour gives 0.
  if (value)
    if (const V* v = std::get_if<V>(value)) return *v;
  return fallback;
}

}  // namespace

Material& Material::Create(std::string name, ShaderKind kind, BlendMode blend) {
  auto& m = assets::Store().Create<Material>(std::move(name));
  m.SetKind(kind);
  m.SetBlend(blend);
  return m;
}

void Material::SetKind(ShaderKind kind) {
  // Set the kind before the parameters: this overwrites the tint, the texture scale and the new
  // kind's defaults, _HasFloor included. Nothing is removed, so values that only the former kind
  // used stay in the list.
  kind_ = kind;
  SetColor("_Color", Color::White());
  SetVector("_MainTex_ST", {1, 1, 0, 0});
  auto apply = [this](std::span<const Default> defaults) {
    for (const Default& d : defaults) Set(params_, d.name, d.value);
  };
  if (kind == ShaderKind::Sky) apply(kSkyDefaults);
  if (kind == ShaderKind::Emissive) apply(kEmissiveDefaults);
  if (kind == ShaderKind::Surface) apply(kSurfaceDefaults);
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  Texture* current = GetTexture(name);
  // Runs before the new texture is stored, while the old one can still be read. A first texture
  // becomes its own "Prev", so a slide has something to start from. Setting A, then B, leaves A as
  // "Prev"; setting B again changes nothing, so a repeated call does not lose A.
  if (current != texture || !HasProperty(std::string(name) + "Prev"))
    Set(params_, std::string(name) + "Prev", Ref<Texture>(current ? current : texture));
  Set(params_, name, Ref<Texture>(texture));
  if (name == "_FloorTex") SetFloat("_HasFloor", texture ? 1.0f : 0.0f);
}

float Material::GetFloat(std::string_view name) const { return ValueOr(Find(name), 0.0f); }
Color Material::GetColor(std::string_view name) const { return ValueOr(Find(name), Color::Clear()); }
Vec4 Material::GetVector(std::string_view name) const { return ValueOr(Find(name), Vec4(0)); }
Texture* Material::GetTexture(std::string_view name) const { return ValueOr(Find(name), Ref<Texture>()).TryGet(); }
const MaterialValue* Material::Find(std::string_view name) const { return Find(params_, name); }

float Material::GetGlobalFloat(std::string_view name) { return ValueOr(FindGlobal(name), 0.0f); }
const MaterialValue* Material::FindGlobal(std::string_view name) { return Find(Globals(), name); }

Material::Params& Material::Globals() {
  // Built on first use, so static initialisers elsewhere can set globals too.
  static Params globals;
  return globals;
}

void Material::Set(Params& params, std::string_view name, MaterialValue value) {
  for (auto& [key, v] : params)
    if (key == name) {
      v = value;
      return;
    }
  params.emplace_back(std::string(name), value);
}

// The pointer looks into the vector: a later Set that appends may move the entries and leave it
// dangling, so read it at once.
const MaterialValue* Material::Find(const Params& params, std::string_view name) {
  for (const auto& [key, v] : params)
    if (key == name) return &v;
  return nullptr;
}

}  // namespace engine
