// The ink look: the backdrop stained where the field holds pigment, like wet ink on paper. The
// stain multiplies the picture, so its detail always shows through; the darkest stain keeps a
// quarter of the light. A bloom's rim is darker, where pigment gathers as the water dries, and
// wet paper bends the picture a little while it glistens. Where there is neither pigment nor
// water the view is clear and the plate beneath shows.
in vec2 viewUV;
uniform sampler2D fieldTexture;     // unit 0: the field just written
uniform sampler2D backdropTexture;  // unit 1: the backdrop, or a clear texel without one
out vec4 fragColor;

const float kInkStrength = 1.5;
const float kMaxShade = 0.72;
// Pigment and water below this leave the paper as it is.
const float kClean = 0.002;

void main() {
    vec2 uv = viewUV + ink.parallaxOffset;
    vec2 f = texture(fieldTexture, uv).rg;
    // Most of the view is usually clean paper: clear at once.
    if (f.r < kClean && f.g < kClean) {
        fragColor = vec4(0.0);
        return;
    }
    vec2 texel = 1.5 / ink.resolution;
    vec2 left = texture(fieldTexture, uv - vec2(texel.x, 0.0)).rg;
    vec2 right = texture(fieldTexture, uv + vec2(texel.x, 0.0)).rg;
    vec2 up = texture(fieldTexture, uv - vec2(0.0, texel.y)).rg;
    vec2 down = texture(fieldTexture, uv + vec2(0.0, texel.y)).rg;
    vec2 pigmentSlope = vec2(right.r - left.r, down.r - up.r);
    vec2 waterSlope = vec2(right.g - left.g, down.g - up.g);

    // A taller board shades the paper beneath it a little more deeply.
    float depth = 1.0 + 0.05 * clamp(ink.maxZ, 0.0, 6.0);
    float density = 1.0 - exp(-kInkStrength * f.r * depth);
    float rim = clamp(length(pigmentSlope) * 2.5, 0.0, 1.0) * smoothstep(0.02, 0.2, f.r);
    // The paper's tooth shows through the stain.
    float tooth = 0.93 + 0.14 * valueNoise(uv * vec2(620.0, 350.0));
    float shade = min((density * 0.8 + rim * 0.3) * tooth, kMaxShade);
    float wet = clamp(f.g, 0.0, 1.0);

    float shimmer = 0.6 + 0.4 * sin(ink.time * 2.1 + uv.y * 40.0 + uv.x * 23.0);
    vec4 paper = texture(backdropTexture, uv + waterSlope * 0.012 * shimmer);
    bool dark = ink.isDarkMode != 0;
    vec3 tint = dark ? vec3(0.09, 0.11, 0.19) : vec3(0.07, 0.06, 0.08);
    vec3 stained = paper.rgb * mix(vec3(1.0), tint, shade) * (1.0 - 0.06 * wet);
    // On a dark picture (or in the dark appearance) a faint light catches the rim, or the
    // stain would vanish.
    float luma = dot(paper.rgb, vec3(0.2126, 0.7152, 0.0722));
    float gloom = dark ? 1.0 : 1.0 - smoothstep(0.08, 0.3, luma);
    stained += rim * gloom * vec3(0.10, 0.12, 0.17);

    vec3 colour = stained;
    float alpha = smoothstep(0.0, 0.04, shade + wet * 0.3);
    if (paper.a < 0.5) {
        // No backdrop given: a plain veil of ink over whatever lies beneath.
        colour = tint;
        alpha = shade;
    }
    // The blend multiplies alpha by itself; its square root makes the layer a plain
    // premultiplied "over".
    float a = sqrt(clamp(alpha, 0.0, 1.0));
    fragColor = vec4(colour * a, a);
}
