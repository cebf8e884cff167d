#version 440
// Scan lines over the Neon Dynasty backdrop: fine horizontal lines drifting down and one
// brighter band that sweeps the screen every few seconds, with the neon glow (shaded at half
// the resolution into a picture of its own) added in the same pass. Added to the scene beneath
// (alpha zero). Kept to a few operations a pixel: it covers the whole window.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float time;
};
// The glow as its own pass would add it, without the opacity.
layout(binding = 1) uniform sampler2D glowTexture;

void main() {
    float y = qt_TexCoord0.y * size.y;
    // One bright row in every four, moving down one row every half second.
    float lines = step(3.0, mod(y + floor(time * 2.0), 4.0));
    float d = (qt_TexCoord0.y - fract(time * 0.12)) * 28.0;
    float band = max(0.0, 1.0 - d * d);
    vec3 colour = vec3(0.35, 0.8, 1.0) * (lines * 0.18 + band * 0.9) +
                  texture(glowTexture, qt_TexCoord0).rgb;
    fragColor = vec4(colour * qt_Opacity, 0.0);
}
