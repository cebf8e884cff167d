// The ink look in two steps, shared by the one-pass view (fragmentInk), the passes that draw the
// field's terms at a share of the window's size (inkTerms, inkBend) and the pass that lays them
// on the plate at full size (inkCompose). What comes from the field is soft, as the field is
// 512 texels across: how deep the stain is, how wet the paper, a bloom's rim, how far the wet
// paper bends the picture. The paper's tooth and the picture itself are sharp, and are read at
// full size. Needs valueNoise (materialNoise.glsl) before it.

const float kInkStrength = 1.5;
const float kMaxShade = 0.72;
// Pigment and water below this leave the paper as it is.
const float kClean = 0.002;
// The tooth scales the stain by 0.93 ... 1.07: a stain this deep before it is the deepest one
// whatever the tooth, so the terms keep no more than this.
const float kToothLow = 0.93;
const float kShadeCeiling = kMaxShade / kToothLow;
// The farthest wet paper bends the picture, in view widths and heights: the water's steepest
// slope (its ceiling from one side to the other) at the strongest shimmer.
const float kBendReach = 1.2 * 0.012;

struct InkTerms {
    float base;  // the stain before the paper's tooth, 0 ... kShadeCeiling
    float wet;   // 0 ... 1
    float rim;   // 0 ... 1
    vec2 bend;   // where the paper under this point shows, as an offset of the view coordinate
};

// The field's terms at the view coordinate; clean paper has none.
InkTerms inkFieldTerms(sampler2D field, vec2 uv, vec2 resolution, float maxZ, float time) {
    InkTerms t = InkTerms(0.0, 0.0, 0.0, vec2(0.0));
    vec2 f = texture(field, uv).rg;
    if (f.r < kClean && f.g < kClean) {
        return t;
    }
    vec2 texel = 1.5 / resolution;
    vec2 left = texture(field, uv - vec2(texel.x, 0.0)).rg;
    vec2 right = texture(field, uv + vec2(texel.x, 0.0)).rg;
    vec2 up = texture(field, uv - vec2(0.0, texel.y)).rg;
    vec2 down = texture(field, uv + vec2(0.0, texel.y)).rg;
    vec2 pigmentSlope = vec2(right.r - left.r, down.r - up.r);
    vec2 waterSlope = vec2(right.g - left.g, down.g - up.g);

    // A taller board shades the paper beneath it a little more deeply.
    float depth = 1.0 + 0.05 * clamp(maxZ, 0.0, 6.0);
    float density = 1.0 - exp(-kInkStrength * f.r * depth);
    t.rim = clamp(length(pigmentSlope) * 2.5, 0.0, 1.0) * smoothstep(0.02, 0.2, f.r);
    t.base = min(density * 0.8 + t.rim * 0.3, kShadeCeiling);
    t.wet = clamp(f.g, 0.0, 1.0);
    // Wet paper glistens: it bends the picture a little, more or less as the light plays on it.
    float shimmer = 0.6 + 0.4 * sin(time * 2.1 + uv.y * 40.0 + uv.x * 23.0);
    t.bend = waterSlope * 0.012 * shimmer;
    return t;
}

// The paper's tooth, which shows through the stain: about two pixels a grain.
float inkTooth(vec2 uv) {
    return 0.93 + 0.14 * valueNoise(uv * vec2(620.0, 350.0));
}

float inkShade(InkTerms t, float tooth) {
    return min(t.base * tooth, kMaxShade);
}

// How much of the look covers the plate: nothing on clean paper, all of it where there is ink or
// water enough.
float inkCoverage(InkTerms t, float tooth) {
    return smoothstep(0.0, 0.04, inkShade(t, tooth) + t.wet * 0.3);
}

// The stained picture (not premultiplied) and its coverage, over the paper where the point shows
// it. The stain multiplies the picture, so its detail always shows through; the darkest stain
// keeps a quarter of the light. Without a picture (the paper clear) it is a plain veil of ink.
vec4 inkFinish(InkTerms t, float tooth, vec4 paper, bool dark) {
    float shade = inkShade(t, tooth);
    vec3 tint = dark ? vec3(0.09, 0.11, 0.19) : vec3(0.07, 0.06, 0.08);
    vec3 stained = paper.rgb * mix(vec3(1.0), tint, shade) * (1.0 - 0.06 * t.wet);
    // On a dark picture (or in the dark appearance) a faint light catches the rim, or the stain
    // would vanish.
    float luma = dot(paper.rgb, vec3(0.2126, 0.7152, 0.0722));
    float gloom = dark ? 1.0 : 1.0 - smoothstep(0.08, 0.3, luma);
    stained += t.rim * gloom * vec3(0.10, 0.12, 0.17);
    if (paper.a < 0.5) {
        return vec4(tint, shade);
    }
    return vec4(stained, inkCoverage(t, tooth));
}

// The terms as the passes at a share of the window's size store them (8 bits a channel): the
// stain, the water and the rim in one picture; the bend in another, 128 standing for none.
vec4 inkEncodeShade(InkTerms t) {
    return vec4(t.base / kShadeCeiling, t.wet, t.rim, 1.0);
}
vec4 inkEncodeBend(InkTerms t) {
    return vec4((128.0 + 127.0 * clamp(t.bend / kBendReach, -1.0, 1.0)) / 255.0, 0.0, 1.0);
}
InkTerms inkDecode(vec4 shade, vec4 bend) {
    return InkTerms(shade.r * kShadeCeiling, shade.g, shade.b,
                    (bend.rg * 255.0 - 128.0) / 127.0 * kBendReach);
}
