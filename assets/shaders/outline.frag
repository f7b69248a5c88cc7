// The outline's flat colour (already in display space).

uniform vec4 uColor;
out vec4 fragColor;

void main() { fragColor = uColor; }
