// Meshes: texture, finish, shadow, emission and fog over the light of the vertex stage.

#if !defined(TEXTURED) && !defined(SURFACE) && !defined(SHADOWS)
#define PER_VERTEX
#endif

out vec4 fragColor;

#ifdef PER_VERTEX
in vec4 vColor;

void main() { fragColor = vColor; }
#else

in vec4 vAlbedo;
in vec3 vLight;
in vec3 vSun;
in vec2 vUv;
in float vFog;
uniform vec3 uFogColor;
uniform sampler2D _MainTex;

#ifdef SURFACE
in vec3 vWorld;
in vec3 vNormal;
#ifdef LAYERED
// The floor's finish in layer 0 and the wall's in layer 1 of one texture.
uniform mediump sampler2DArray _FinishLayers;
#else
uniform sampler2D _FloorTex;
uniform sampler2D _FloorTexPrev;
uniform sampler2D _WallTex;
uniform sampler2D _WallTexPrev;
#endif
uniform float _FloorSlide;
uniform float _WallSlide;
uniform float _HasFloor;
uniform float _TexScale;
uniform vec4 _maskOffset;
uniform sampler2D _FakeLightTex;
#ifdef SLIDING
// A new finish is laid tile by tile: each cell of kSlideCell metres turns when the slide passes its own threshold.
const float kSlideCell = 0.5;

float CellThreshold(vec3 p) {
  vec3 cell = floor(p / kSlideCell);
  return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

vec3 Finish(sampler2D current, sampler2D previous, float slide, vec2 uv) {
  vec3 now = texture(current, uv).rgb;
  vec3 before = texture(previous, uv).rgb;
  return CellThreshold(vWorld + vNormal * 0.01) < slide ? now : before;
}
#elif !defined(LAYERED)
// No slide under way: the finish alone.
vec3 Finish(sampler2D current, sampler2D previous, float slide, vec2 uv) { return texture(current, uv).rgb; }
#endif

// A software rasteriser shades pixels in blocks and pays for every side of a branch that any pixel
// of a block takes, so each finish is read once at the face's projection and the face then picks one.
vec3 SurfaceColor() {
  vec3 n = vNormal;
  bool level = n.y * n.y > 0.25 * dot(n, n);
  vec2 uv = (level ? vWorld.xz : (abs(n.x) > abs(n.z) ? vWorld.zy : vWorld.xy)) / max(_TexScale, 0.01);
  bool onFloor = level && n.y > 0.0 && _HasFloor > 0.5;
#ifdef LAYERED
  return ToLinear(texture(_FinishLayers, vec3(uv, onFloor ? 0.0 : 1.0)).rgb);
#else
  vec3 floorColor = Finish(_FloorTex, _FloorTexPrev, _FloorSlide, uv);
  vec3 wallColor = Finish(_WallTex, _WallTexPrev, _WallSlide, uv);
  return ToLinear(onFloor ? floorColor : wallColor);
#endif
}
#endif

#ifdef SHADOWS
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;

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
  light += LampLight(_FakeLightTex, _maskOffset, _Bright, vWorld);
#endif
#ifdef SHADOWS
  light += vSun * Shadow();
#else
  light += vSun;
#endif
  vec3 color = albedo.rgb * light;
#endif
#ifdef EMISSIVE
  color += Emission();
#endif
  color = mix(color, uFogColor, vFog);
#ifdef UNLIT
  fragColor = vec4(Encode(color), albedo.a);
#else
  fragColor = vec4(ToDisplay(color), albedo.a);
#endif
}
#endif
