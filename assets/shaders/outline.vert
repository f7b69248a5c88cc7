// Selection outlines: the outlined mesh drawn eight times, each shifted a few
// pixels in one direction on the screen; the stencil keeps the object itself clear.

layout(location = 0) in vec3 aPosition;

uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec2 uPixelToClip;  // 2 / viewport size
uniform float uWidth;       // pixels

const vec2 kDirections[8] = vec2[8](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, -1.0),
                                    vec2(0.7071, 0.7071), vec2(-0.7071, 0.7071), vec2(0.7071, -0.7071),
                                    vec2(-0.7071, -0.7071));

void main() {
  vec4 clip = uViewProj * (uModel * vec4(aPosition, 1.0));
  clip.xy += kDirections[gl_InstanceID] * uWidth * uPixelToClip * clip.w;
  gl_Position = clip;
}
