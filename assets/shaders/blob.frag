// A rounded rectangle that fades out past the footprint; multiplied onto what lies below.

in vec2 vLocal;
in vec3 vShape;
out vec4 fragColor;

void main() {
  vec2 outside = max(abs(vLocal) - vShape.xy, 0.0);
  float fade = clamp(length(outside / max(1.0 - vShape.xy, 0.001)), 0.0, 1.0);
  float shade = vShape.z * (1.0 - fade) * (1.0 - fade);
  fragColor = vec4(vec3(1.0 - shade), 1.0);
}
