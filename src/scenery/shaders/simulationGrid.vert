// Covers the field's grid, so that the fragment stage of a simulation pass runs once a texel.
void main() {
    fullViewQuad();
}
