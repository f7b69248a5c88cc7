// The sky dome: four times of day blended by the sky material's values, coloured per vertex.

layout(location = 0) in vec3 aPosition;

uniform mat4 uViewRotationProj;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float _NtoSR;
uniform float _SRtoD;
uniform float _DtoSS;
uniform float _SStoN;
uniform vec4 _NightTop;
uniform vec4 _NightHorizon;
uniform vec4 _SunriseTop;
uniform vec4 _SunriseHorizon;
uniform vec4 _DayTop;
uniform vec4 _DayHorizon;
uniform vec4 _SunsetTop;
uniform vec4 _SunsetHorizon;
uniform vec4 _GroundColor;

out vec3 vColor;

vec3 Phase(vec4 top, vec4 horizon, float height) { return mix(horizon.rgb, top.rgb, sqrt(clamp(height, 0.0, 1.0))); }

void main() {
  vec3 dir = normalize(aPosition);
  float h = dir.y;
  vec3 c = Phase(_NightTop, _NightHorizon, h);
  c = mix(c, Phase(_SunriseTop, _SunriseHorizon, h), clamp(_NtoSR, 0.0, 1.0));
  c = mix(c, Phase(_DayTop, _DayHorizon, h), clamp(_SRtoD, 0.0, 1.0));
  c = mix(c, Phase(_SunsetTop, _SunsetHorizon, h), clamp(_DtoSS, 0.0, 1.0));
  c = mix(c, Phase(_NightTop, _NightHorizon, h), clamp(_SStoN, 0.0, 1.0));
  float glow = pow(max(dot(dir, uToSun), 0.0), 6.0);
  c += uSunColor * glow * 0.35;
  vColor = h < 0.0 ? mix(c, _GroundColor.rgb, clamp(-h * 4.0, 0.0, 1.0)) : c;
  gl_Position = (uViewRotationProj * vec4(dir, 0.0)).xyww;
}
