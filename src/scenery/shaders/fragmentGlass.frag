// The glass look in one pass (glassLook.glsl): the backdrop seen through a pane of pale jade
// glass with water on it. The frame starts opaque, so the whole view is the pane.
in vec2 viewUV;
uniform sampler2D fieldTexture;     // unit 0: the field just written
uniform sampler2D backdropTexture;  // unit 1: the backdrop, or a clear texel without one
out vec4 fragColor;

#include "glassLook.glsl"

void main() {
    vec2 uv = viewUV + glass.parallaxOffset;
    bool dark = glass.isDarkMode != 0;
    GlassTerms t = glassFieldTerms(fieldTexture, uv, glass.resolution, glass.maxZ,
                                   glass.themeValue, glass.refracts != 0, glass.time, dark);
    vec3 colour = glassFinish(t, glassScene(backdropTexture, uv, t.offset), dark);
    float alpha = texture(backdropTexture, uv + t.offset).a;
    if (alpha < 0.5) {
        // No backdrop given: only the light on the water.
        colour = vec3(1.0);
        alpha = t.highlight;
    }
    // The blend multiplies alpha by itself; its square root makes the layer a plain
    // premultiplied "over".
    float a = sqrt(clamp(alpha, 0.0, 1.0));
    fragColor = vec4(colour * a, a);
}
