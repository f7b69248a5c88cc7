// Interface colours in display space, straight alpha. With TEXT the texture's
// alpha is a signed distance to the glyph's edge (0.5 on the edge); SOLID has no texture; MASK
// draws a mask's shape, cut out where its alpha is below uAlphaCut.

in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
#ifdef MASK
uniform float uAlphaCut;
#endif
#ifdef TEXT
uniform float uSoftness;
uniform float uOutlineWidth;
uniform vec4 uOutlineColor;
#endif
out vec4 fragColor;

void main() {
#ifdef TEXT
  float d = texture(uTexture, vUv).a;
  float w = max(fwidth(d) * 0.5 + uSoftness, 0.001);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float edge = smoothstep(0.5 - uOutlineWidth - w, 0.5 - uOutlineWidth + w, d);
  vec4 color = mix(uOutlineColor, vColor, uOutlineWidth > 0.0 ? fill : 1.0);
  fragColor = vec4(color.rgb, color.a * (uOutlineWidth > 0.0 ? edge : fill));
#elif defined(SOLID)
  fragColor = vColor;
#else
  fragColor = texture(uTexture, vUv) * vColor;
#endif
#ifdef MASK
  if (fragColor.a < uAlphaCut) discard;
#endif
}
