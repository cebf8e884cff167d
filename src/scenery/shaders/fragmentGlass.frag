// The glass look: the backdrop seen through a pane of pale jade glass with water on it. The
// ripples bend the picture (colours by slightly different amounts) and catch a light from the
// upper left; the calm pane shows the picture straight, tinted, with a soft glaze. The frame
// starts opaque, so the whole view is the pane.
in vec2 viewUV;
uniform sampler2D fieldTexture;     // unit 0: the field just written
uniform sampler2D backdropTexture;  // unit 1: the backdrop, or a clear texel without one
out vec4 fragColor;

const float kSlope = 18.0;
const float kBend = 0.03;

void main() {
    vec2 uv = viewUV + glass.parallaxOffset;
    vec2 texel = 1.0 / glass.resolution;
    float left = texture(fieldTexture, uv - vec2(texel.x, 0.0)).r;
    float right = texture(fieldTexture, uv + vec2(texel.x, 0.0)).r;
    float up = texture(fieldTexture, uv - vec2(0.0, texel.y)).r;
    float down = texture(fieldTexture, uv + vec2(0.0, texel.y)).r;
    vec2 slope = vec2(right - left, down - up) * 0.5;
    bool dark = glass.isDarkMode != 0;

    // A calm pane shows the picture straight; only where the water slopes does it bend the
    // picture (the colours by slightly different amounts) and catch the light.
    vec4 straight = texture(backdropTexture, uv);
    vec3 scene = straight.rgb;
    float alpha = straight.a;
    float highlight = 0.0;
    if (dot(slope, slope) > 1e-10) {
        vec3 normal = normalize(vec3(-slope * kSlope, 1.0));
        // A taller board stands on a thicker pane, which bends a little more.
        float thickness = 1.0 + 0.04 * clamp(glass.maxZ, 0.0, 6.0);
        float bend = glass.refracts != 0 ? glass.themeValue * kBend * thickness : 0.0;
        vec2 offset = normal.xy * bend;
        vec4 green = texture(backdropTexture, uv + offset);
        scene = vec3(texture(backdropTexture, uv + offset * 1.08).r, green.g,
                     texture(backdropTexture, uv + offset * 0.92).b);
        alpha = green.a;
        // The light's half-way vector leans 40 degrees off the pane, so only ripples facing
        // the light shine.
        vec3 halfway = normalize(vec3(-0.45, -0.38, 0.81));
        highlight = pow(max(dot(normal, halfway), 0.0), 90.0) * (dark ? 0.3 : 0.45);
    }

    vec3 jade = dark ? vec3(0.62, 0.84, 0.72) : vec3(0.82, 0.97, 0.89);
    vec3 colour = scene * mix(vec3(1.0), jade, 0.25);
    float band = uv.x * 0.8 + uv.y - 0.7 + 0.03 * sin(glass.time * 0.25);
    float glaze = 0.045 * (1.0 - smoothstep(0.0, 0.35, abs(band))) * (dark ? 0.5 : 1.0);
    colour += vec3(highlight) + glaze * jade;

    if (alpha < 0.5) {
        // No backdrop given: only the light on the water.
        colour = vec3(1.0);
        alpha = highlight;
    }
    // The blend multiplies alpha by itself; its square root makes the layer a plain
    // premultiplied "over".
    float a = sqrt(clamp(alpha, 0.0, 1.0));
    fragColor = vec4(colour * a, a);
}
