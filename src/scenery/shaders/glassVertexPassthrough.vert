// The full-view quad of the glass look.
out vec2 viewUV;

void main() {
    viewUV = fullViewQuad();
}
