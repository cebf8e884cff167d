#version 440
// The neon glow of the Neon Dynasty backdrop: a purple-to-blue radial wash lit by the iron
// texture's luminosity, with slow drifting beams of magenta and cyan light screened over it.
// The result is added to what lies beneath (its alpha is zero), as neon light adds to a scene.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float time;
};
layout(binding = 1) uniform sampler2D ironTexture;

vec3 screenBlend(vec3 a, vec3 b) { return 1.0 - (1.0 - a) * (1.0 - b); }

void main() {
    vec2 p = qt_TexCoord0 * size;
    float d = length(p - 0.5 * size);
    float outer = 0.8 * max(size.x, size.y);
    float t = clamp((d - 10.0) / max(outer - 10.0, 1.0), 0.0, 1.0);
    // purple at 0.3 -> blue at 0.1 -> clear, premultiplied
    vec3 purple = vec3(0.686, 0.322, 0.871) * 0.3;
    vec3 blue = vec3(0.0, 0.478, 1.0) * 0.1;
    vec3 base = t < 0.5 ? mix(purple, blue, t * 2.0) : mix(blue, vec3(0.0), (t - 0.5) * 2.0);

    // The iron's luminosity over the wash, at 0.3.
    vec3 iron = texture(ironTexture, qt_TexCoord0).rgb;
    float lum = dot(iron, vec3(0.299, 0.587, 0.114));
    float baseLum = max(dot(base, vec3(0.299, 0.587, 0.114)), 1e-3);
    base = mix(base, base * (lum / baseLum) * 0.6, 0.3);

    // Beams: one magenta band across, one cyan band down, both drifting and flickering.
    vec2 uv = qt_TexCoord0;
    float flicker = 0.85 + 0.15 * sin(time * 3.1 + sin(time * 7.3));
    float across = exp(-pow((uv.y - (0.32 + 0.06 * sin(time * 0.37))) * 5.0, 2.0));
    float down = exp(-pow((uv.x - (0.68 + 0.09 * sin(time * 0.23 + 1.7))) * 4.0, 2.0));
    float halo = exp(-pow(length(uv - vec2(0.5 + 0.2 * sin(time * 0.11), 0.45)) * 2.2, 2.0));
    vec3 glow = (across * vec3(1.0, 0.2, 0.75) + down * vec3(0.15, 0.85, 1.0) + halo * vec3(0.55, 0.3, 1.0) * 0.6)
                * flicker * 0.75;
    vec3 colour = screenBlend(base, clamp(glow, 0.0, 1.0));
    fragColor = vec4(colour * qt_Opacity, 0.0);
}
