// The glass look in two steps, shared by the one-pass view (fragmentGlass), the pass that draws
// the field's terms at a share of the window's size (glassTerms) and the pass that lays them on
// the plate at full size (glassCompose): the backdrop seen through a pane of pale jade glass with
// water on it. The ripples bend the picture (colours by slightly different amounts) and catch a
// light from the upper left; the calm pane shows the picture straight, tinted, with a soft glaze.
// What comes from the field (the bend, the light, the glaze) is soft; the picture is read at full
// size.

const float kSlope = 18.0;
const float kBend = 0.03;
// The farthest the pane bends the picture: the Jade Pavilion's pane (0.8) on the tallest board.
const float kGlassReach = 0.8 * kBend * 1.24;
const float kHighlightPeak = 0.45;
const float kGlazePeak = 0.045;

struct GlassTerms {
    vec2 offset;      // where the picture under this point shows, as an offset of the view coordinate
    float highlight;  // 0 ... kHighlightPeak
    float glaze;      // 0 ... kGlazePeak
};

GlassTerms glassFieldTerms(sampler2D field, vec2 uv, vec2 resolution, float maxZ,
                           float themeValue, bool refracts, float time, bool dark) {
    vec2 texel = 1.0 / resolution;
    float left = texture(field, uv - vec2(texel.x, 0.0)).r;
    float right = texture(field, uv + vec2(texel.x, 0.0)).r;
    float up = texture(field, uv - vec2(0.0, texel.y)).r;
    float down = texture(field, uv + vec2(0.0, texel.y)).r;
    vec2 slope = vec2(right - left, down - up) * 0.5;

    GlassTerms t = GlassTerms(vec2(0.0), 0.0, 0.0);
    // A calm pane shows the picture straight; only where the water slopes does it bend the
    // picture and catch the light.
    if (dot(slope, slope) > 1e-10) {
        vec3 normal = normalize(vec3(-slope * kSlope, 1.0));
        // A taller board stands on a thicker pane, which bends a little more.
        float thickness = 1.0 + 0.04 * clamp(maxZ, 0.0, 6.0);
        float bend = refracts ? themeValue * kBend * thickness : 0.0;
        t.offset = normal.xy * bend;
        // The light's half-way vector leans 40 degrees off the pane, so only ripples facing
        // the light shine.
        vec3 halfway = normalize(vec3(-0.45, -0.38, 0.81));
        t.highlight = pow(max(dot(normal, halfway), 0.0), 90.0) * (dark ? 0.3 : kHighlightPeak);
    }
    float band = uv.x * 0.8 + uv.y - 0.7 + 0.03 * sin(time * 0.25);
    t.glaze = kGlazePeak * (1.0 - smoothstep(0.0, 0.35, abs(band))) * (dark ? 0.5 : 1.0);
    return t;
}

// The picture through the pane at the point: its three colours read where the pane bends each.
// Where the pane lies calm (most of it, most of the time) one read serves all three.
vec3 glassScene(sampler2D picture, vec2 uv, vec2 offset) {
    if (all(lessThan(abs(offset), vec2(1e-6)))) {
        return texture(picture, uv).rgb;
    }
    return vec3(texture(picture, uv + offset * 1.08).r, texture(picture, uv + offset).g,
                texture(picture, uv + offset * 0.92).b);
}

// The pane's colour over the picture seen through it.
vec3 glassFinish(GlassTerms t, vec3 scene, bool dark) {
    vec3 jade = dark ? vec3(0.62, 0.84, 0.72) : vec3(0.82, 0.97, 0.89);
    return scene * mix(vec3(1.0), jade, 0.25) + vec3(t.highlight) + t.glaze * jade;
}

// The terms as the pass at a share of the window's size stores them (8 bits a channel): the
// offset with 128 standing for none and 0 for no pane at all (a view that could not draw), the
// light and the glaze.
vec4 glassEncode(GlassTerms t) {
    return vec4((128.0 + 127.0 * clamp(t.offset / kGlassReach, -1.0, 1.0)) / 255.0,
                t.highlight / kHighlightPeak, t.glaze / kGlazePeak);
}
// How much of the pane there is: 1 where the pass drew, 0 where it could not.
float glassPane(vec4 terms) {
    return step(0.5 / 255.0, terms.r);
}
GlassTerms glassDecode(vec4 terms) {
    return GlassTerms((terms.rg * 255.0 - 128.0) / 127.0 * kGlassReach * glassPane(terms),
                      terms.b * kHighlightPeak, terms.a * kGlazePeak);
}
