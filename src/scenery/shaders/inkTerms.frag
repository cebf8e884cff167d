// The ink look's stain, water and rim at a share of the window's size, for the pass that lays
// them on the plate (inkCompose): what comes from the field is soft.
in vec2 viewUV;
uniform sampler2D fieldTexture;  // unit 0: the field just written
out vec4 fragColor;

#include "inkLook.glsl"

void main() {
    vec2 uv = viewUV + ink.parallaxOffset;
    fragColor = inkEncodeShade(inkFieldTerms(fieldTexture, uv, ink.resolution, ink.maxZ, ink.time));
}
