// How far wet paper bends the picture, at a share of the window's size, for the pass that lays
// the ink on the plate (inkCompose).
in vec2 viewUV;
uniform sampler2D fieldTexture;  // unit 0: the field just written
out vec4 fragColor;

#include "inkLook.glsl"

void main() {
    vec2 uv = viewUV + ink.parallaxOffset;
    fragColor = inkEncodeBend(inkFieldTerms(fieldTexture, uv, ink.resolution, ink.maxZ, ink.time));
}
