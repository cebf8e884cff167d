// Empties the field: no pigment, no water, a still surface.
out vec4 fragColor;

void main() {
    fragColor = vec4(0.0);
}
