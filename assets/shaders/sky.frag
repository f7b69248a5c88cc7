// The sky's colour, as the dome's vertices lit it.

in vec3 vColor;
out vec4 fragColor;

void main() { fragColor = vec4(ToDisplay(vColor), 1.0); }
