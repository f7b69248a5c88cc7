// Soft contact shadows: a darkening quad under each standing object, instanced.
// The tint slot carries the footprint inside the quad (xy) and the strength (z).

layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;

uniform mat4 uViewProj;

out vec2 vLocal;
out vec3 vShape;

void main() {
  vLocal = aPosition.xz;
  vShape = aTint.xyz;
  gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
