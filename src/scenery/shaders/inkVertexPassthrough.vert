// The full-view quad of the ink look.
out vec2 viewUV;

void main() {
    viewUV = fullViewQuad();
}
