#pragma once
// How a mesh is shaded: a shader kind, a blend mode, and named float, colour,
// vector and texture parameters; global parameters reach every material that
// does not set its own. Colours are given in sRGB, as picked, and lit in linear light.
//
// The parameters each kind reads (their defaults are set by Create):
//   every kind      _Color (tint), _MainTex and _MainTex_ST (scale xy, offset zw; textured kinds)
//   Emissive        _EmissionColor; _NightGlow 1 scales the emission by the global _WinLight
//                   (windows, street lamps), _ShopLight 1 by the global _Bright (the shop's lamps)
//   Surface         _FloorTex, _WallTex (mapped in world space, _TexScale metres per repeat),
//                   _FloorSlide, _WallSlide (0 to 1: a new texture replaces the one before it tile by
//                   tile); faces that look up take _FloorTex once one is set, the rest _WallTex
//   Sky             _NtoSR, _SRtoD, _DtoSS, _SStoN (night to sunrise, sunrise to day, day to sunset,
//                   sunset to night, each clamped to 0..1), _NightTop, _NightHorizon, _SunriseTop,
//                   _SunriseHorizon, _DayTop, _DayHorizon, _SunsetTop, _SunsetHorizon, _GroundColor
//   globals         _Bright with _FakeLightTex and _maskOffset: lamp light over the floor plan, sampled
//                   at world (x, z) * _maskOffset.xy + _maskOffset.zw, at each pixel of the surface kind
//                   and at the vertices of the rest (so large faces belong to surfaces); _WinLight
//                   (see Emissive)
// A parameter set nowhere reads as zero, and a texture as plain white (the lamp mask as black).

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind { LitColor, LitTextured, Unlit, Emissive, Sky, Surface };
enum class BlendMode { Opaque, Transparent, Additive };

using MaterialValue = std::variant<float, Vec4, Color, Ref<Texture>>;

class Material : public Asset {
 public:
  // A new material of that kind in the asset store, with the kind's defaults.
  static Material& Create(std::string name, ShaderKind kind, BlendMode blend = BlendMode::Opaque);

  ShaderKind Kind() const { return kind_; }
  // Changes the kind and sets the new kind's defaults over the parameters.
  void SetKind(ShaderKind kind);
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  bool DoubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

  void SetFloat(std::string_view name, float value) { Set(params_, name, value); }
  void SetColor(std::string_view name, const Color& value) { Set(params_, name, value); }
  void SetVector(std::string_view name, Vec4 value) { Set(params_, name, value); }
  // Keeps the texture it replaces as name + "Prev", for the slides of the surface kind.
  void SetTexture(std::string_view name, Texture* texture);
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Texture* GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  // The material's own value, or null.
  const MaterialValue* Find(std::string_view name) const;

  static void SetGlobalFloat(std::string_view name, float value) { Set(Globals(), name, value); }
  static void SetGlobalColor(std::string_view name, const Color& value) { Set(Globals(), name, value); }
  static void SetGlobalVector(std::string_view name, Vec4 value) { Set(Globals(), name, value); }
  static void SetGlobalTexture(std::string_view name, Texture* texture) { Set(Globals(), name, Ref<Texture>(texture)); }
  static float GetGlobalFloat(std::string_view name);
  static const MaterialValue* FindGlobal(std::string_view name);
  static void ClearGlobals() { Globals().clear(); }

 private:
  using Params = std::vector<std::pair<std::string, MaterialValue>>;
  static Params& Globals();
  static void Set(Params& params, std::string_view name, MaterialValue value);
  static const MaterialValue* Find(const Params& params, std::string_view name);

  ShaderKind kind_ = ShaderKind::LitColor;
  BlendMode blend_ = BlendMode::Opaque;
  bool doubleSided_ = false;
  Params params_;
  ENGINE_CLASS(Material, Asset, (), (), (kind_, blend_, doubleSided_))
};

}  // namespace engine
