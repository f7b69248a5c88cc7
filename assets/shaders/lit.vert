// Meshes, instanced: hemisphere ambient and sun per vertex, which is exact for
// the flat faces of low-poly models. Without a texture, a surface or a shadow
// map the whole colour is made here and the fragment stage only writes it.
// Variants: TEXTURED, SURFACE (floor and wall finishes; SLIDING while a new one is laid), EMISSIVE,
// UNLIT, SHADOWS.

#if !defined(TEXTURED) && !defined(SURFACE) && !defined(SHADOWS)
#define PER_VERTEX
#endif

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;

uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uFog;  // start, 1 / (end - start), on
uniform vec3 uFogColor;
uniform mat4 uShadowMatrix;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _maskOffset;
uniform sampler2D _FakeLightTex;

#ifdef PER_VERTEX
out vec4 vColor;
#else
out vec4 vAlbedo;
out vec3 vLight;
out vec3 vSun;
out vec2 vUv;
out float vFog;
#endif
#ifdef SURFACE
out vec3 vWorld;
out vec3 vNormal;
#endif
#ifdef SHADOWS
out vec3 vShadow;
#endif

const float kShadowNormalOffset = 0.03;

vec3 Hemisphere(vec3 n) {
  return mix(uAmbientEquator, n.y > 0.0 ? uAmbientSky : uAmbientGround, abs(n.y));
}

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Dividing by the squared scale turns the model matrix into its inverse transpose.
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
  vec3 n = normalize(mat3(model) * (aNormal / scale2));
  gl_Position = uViewProj * world;
  vec4 albedo = vec4(ToLinear(aColor.rgb) * aTint.rgb * _Color.rgb, aColor.a * aTint.a * _Color.a);
  vec3 sun = uSunColor * max(dot(n, uToSun), 0.0);
  vec3 light = Hemisphere(n);
#ifndef SURFACE
  light += LampLight(_FakeLightTex, _maskOffset, _Bright, world.xyz);
#endif
  float fog = uFog.z * clamp((distance(world.xyz, uCameraPos) - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef PER_VERTEX
#ifdef UNLIT
  vec3 color = albedo.rgb;
#else
  vec3 color = albedo.rgb * (light + sun);
#endif
#ifdef EMISSIVE
  color += Emission();
#endif
  vColor = vec4(ToDisplay(mix(color, uFogColor, fog)), albedo.a);
#else
  vAlbedo = albedo;
  vLight = light;
  vSun = sun;
  vFog = fog;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef SURFACE
  vWorld = world.xyz;
  vNormal = n;
#endif
#ifdef SHADOWS
  vShadow = (uShadowMatrix * vec4(world.xyz + n * kShadowNormalOffset, 1.0)).xyz;
#endif
}
