// The glass look's bend, light and glaze at a share of the window's size, for the pass that lays
// them on the plate (glassCompose): what comes from the field is soft.
in vec2 viewUV;
uniform sampler2D fieldTexture;  // unit 0: the field just written
out vec4 fragColor;

#include "glassLook.glsl"

void main() {
    vec2 uv = viewUV + glass.parallaxOffset;
    fragColor = glassEncode(glassFieldTerms(fieldTexture, uv, glass.resolution, glass.maxZ,
                                            glass.themeValue, glass.refracts != 0, glass.time,
                                            glass.isDarkMode != 0));
}
