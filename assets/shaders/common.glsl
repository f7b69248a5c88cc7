// Shared by every world shader: colour spaces and the tone curve.
// Colours arrive in sRGB (as picked); lighting is done in linear light. A
// square and a square root stand for sRGB's curve: close to it, exactly each
// other's inverse, and far cheaper than powers on a software rasteriser.

vec3 ToLinear(vec3 c) { return c * c; }

vec3 Encode(vec3 c) { return sqrt(c); }

// A soft shoulder above kShoulder keeps bright, sunlit colours from clipping to white.
const float kShoulder = 0.8;
vec3 ToDisplay(vec3 c) {
  vec3 over = max(c - kShoulder, 0.0);
  return Encode(min(c, kShoulder) + over / (1.0 + over / (1.0 - kShoulder)));
}

// The shop's lamps, drawn over the floor plan by a light mask and dimmed by the global _Bright.
// The mask has a single level: naming it spares the rasteriser working one out at each read.
uniform float _Bright;
const vec3 kLampColor = vec3(1.0, 0.86, 0.68);
vec3 LampLight(sampler2D mask, vec4 maskOffset, float bright, vec3 world) {
  return kLampColor * bright * textureLod(mask, world.xz * maskOffset.xy + maskOffset.zw, 0.0).rgb;
}

#ifdef EMISSIVE
uniform vec4 _EmissionColor;
uniform float _NightGlow;
uniform float _ShopLight;
uniform float _WinLight;
vec3 Emission() { return _EmissionColor.rgb * mix(1.0, _WinLight, _NightGlow) * mix(1.0, _Bright, _ShopLight); }
#endif
