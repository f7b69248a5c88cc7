// Shared by every world shader: colour spaces and the tone curve.
// Colours arrive in sRGB (as picked); lighting is done in linear light.

vec3 ToLinear(vec3 c) { return pow(c, vec3(2.2)); }

vec3 Encode(vec3 c) { return pow(c, vec3(1.0 / 2.2)); }

// A soft shoulder above kShoulder keeps bright, sunlit colours from clipping to white.
const float kShoulder = 0.8;
vec3 ToDisplay(vec3 c) {
  vec3 over = max(c - kShoulder, 0.0);
  return Encode(min(c, kShoulder) + over / (1.0 + over / (1.0 - kShoulder)));
}
