// The ink look in one pass: the backdrop stained where the field holds pigment, like wet ink on
// paper (inkLook.glsl). A bloom's rim is darker, where pigment gathers as the water dries, and
// wet paper bends the picture a little while it glistens. Where there is neither pigment nor
// water the view is clear and the plate beneath shows.
in vec2 viewUV;
uniform sampler2D fieldTexture;     // unit 0: the field just written
uniform sampler2D backdropTexture;  // unit 1: the backdrop, or a clear texel without one
out vec4 fragColor;

#include "inkLook.glsl"

void main() {
    vec2 uv = viewUV + ink.parallaxOffset;
    InkTerms t = inkFieldTerms(fieldTexture, uv, ink.resolution, ink.maxZ, ink.time);
    // Most of the view is usually clean paper: clear at once.
    if (t.base <= 0.0 && t.wet <= 0.0) {
        fragColor = vec4(0.0);
        return;
    }
    vec4 paper = texture(backdropTexture, uv + t.bend);
    vec4 look = inkFinish(t, inkTooth(uv), paper, ink.isDarkMode != 0);
    // The blend multiplies alpha by itself; its square root makes the layer a plain
    // premultiplied "over".
    float a = sqrt(clamp(look.a, 0.0, 1.0));
    fragColor = vec4(look.rgb * a, a);
}
