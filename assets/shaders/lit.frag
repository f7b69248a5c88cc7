// Meshes: texture, shadow, emission and fog over the light of the vertex stage.

in vec4 vAlbedo;
in vec3 vLight;
in vec3 vSun;
in vec2 vUv;
in float vFog;
#ifdef SURFACE
in vec3 vWorld;
in vec3 vNormal;
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
#endif

uniform vec3 uFogColor;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _NightGlow;
uniform float _ShopLight;
uniform float _WinLight;
uniform float _Bright;

out vec4 fragColor;

#ifdef SURFACE
uniform sampler2D _FloorTex;
uniform sampler2D _FloorTexPrev;
uniform sampler2D _WallTex;
uniform sampler2D _WallTexPrev;
uniform float _FloorSlide;
uniform float _WallSlide;
uniform float _HasFloor;
uniform float _TexScale;
uniform vec4 _maskOffset;
uniform sampler2D _FakeLightTex;
const vec3 kLampColor = vec3(1.0, 0.86, 0.68);
// A new finish is laid tile by tile: each cell of kSlideCell metres turns when the slide passes its own threshold.
const float kSlideCell = 0.5;

float CellThreshold(vec3 p) {
  vec3 cell = floor(p / kSlideCell);
  return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

vec3 Finish(sampler2D current, sampler2D previous, float slide, vec2 uv) {
  vec3 now = texture(current, uv).rgb;
  if (slide >= 1.0) return now;
  vec3 before = texture(previous, uv).rgb;
  return CellThreshold(vWorld + vNormal * 0.01) < slide ? now : before;
}

vec3 SurfaceColor() {
  vec3 n = normalize(vNormal);
  bool floorFace = _HasFloor > 0.5 && n.y > 0.5;
  vec2 uv = floorFace || abs(n.y) > 0.5 ? vWorld.xz : (abs(n.x) > abs(n.z) ? vWorld.zy : vWorld.xy);
  uv /= max(_TexScale, 0.01);
  vec3 c = floorFace ? Finish(_FloorTex, _FloorTexPrev, _FloorSlide, uv) : Finish(_WallTex, _WallTexPrev, _WallSlide, uv);
  return ToLinear(c);
}
#endif

#ifdef SHADOWS
float Shadow() {
  if (vShadow.z >= 1.0) return 1.0;
  float s = texture(uShadowMap, vec3(vShadow.xy + vec2(-0.5, -0.5) * uShadowTexel, vShadow.z));
  s += texture(uShadowMap, vec3(vShadow.xy + vec2(0.5, -0.5) * uShadowTexel, vShadow.z));
  s += texture(uShadowMap, vec3(vShadow.xy + vec2(-0.5, 0.5) * uShadowTexel, vShadow.z));
  s += texture(uShadowMap, vec3(vShadow.xy + vec2(0.5, 0.5) * uShadowTexel, vShadow.z));
  return s * 0.25;
}
#endif

void main() {
  vec4 albedo = vAlbedo;
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, vUv);
  albedo *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef SURFACE
  albedo.rgb *= SurfaceColor();
#endif
#ifdef UNLIT
  vec3 color = albedo.rgb;
#else
  vec3 light = vLight;
#ifdef SURFACE
  light += kLampColor * _Bright * texture(_FakeLightTex, vWorld.xz * _maskOffset.xy + _maskOffset.zw).rgb;
#endif
#ifdef SHADOWS
  light += vSun * Shadow();
#else
  light += vSun;
#endif
  vec3 color = albedo.rgb * light;
#endif
#ifdef EMISSIVE
  color += _EmissionColor.rgb * mix(1.0, _WinLight, _NightGlow) * mix(1.0, _Bright, _ShopLight);
#endif
  color = mix(color, uFogColor, vFog);
#ifdef UNLIT
  fragColor = vec4(Encode(color), albedo.a);
#else
  fragColor = vec4(ToDisplay(color), albedo.a);
#endif
}
