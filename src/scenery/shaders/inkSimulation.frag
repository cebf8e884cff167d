// One step of wet ink on paper. Red: pigment; green: water.
//
// Water runs into the dry paper around it, faster along the fibres, and dries; pigment travels
// only between wet texels and mostly along the fibres, so a splash blooms with a feathered,
// ragged edge while it is wet and then stays where it dried, fading slowly. A trace of pigment
// keeps creeping along the open fibres, which ages old stains. A splash brings pigment to its
// core (a broad one is a thinner wash), water a little beyond, and a few spatters around it.
// Both channels approach a ceiling and never pass it.
uniform sampler2D fieldTexture;  // unit 0: the current field
out vec4 fragColor;

const float kPigmentCeiling = 1.6;
const float kWaterCeiling = 1.2;
// Pigment two fully wet, open texels exchange in one step (the step is stable below 0.25).
const float kPigmentFlow = 0.14;
// Dry pigment left after one step, and the trace that vanishes outright.
const float kPigmentFade = 0.9975;
const float kPigmentFloor = 0.0005;
// Water a wet texel loses to the air at every step besides the share it keeps.
const float kEvaporation = 0.002;
// The splash radius whose splash lays full-strength pigment; broader ones lay a wash.
const float kFullStrengthRadius = 0.08;
const int kSpatters = 5;

// Paper: long fibres across and shorter ones down, 0 (dense) ... 1 (open); open fibres carry
// water and pigment.
float fibre(vec2 uv) {
    float across = valueNoise(uv * vec2(70.0, 260.0));
    float down = valueNoise(uv * vec2(210.0, 55.0));
    float fine = valueNoise(uv * 520.0);
    return smoothstep(0.25, 0.85, across * 0.5 + down * 0.3 + fine * 0.2);
}

void main() {
    ivec2 size = ivec2(ink.resolution);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec2 uv = (vec2(p) + 0.5) / ink.resolution;

    // Step 1: exchange with the neighbours; water reaches one texel further than pigment.
    // Clean paper all around has nothing to exchange.
    vec2 here = fieldAt(fieldTexture, p, size);
    const ivec2 steps[4] = ivec2[4](ivec2(-1, 0), ivec2(1, 0), ivec2(0, -1), ivec2(0, 1));
    vec2 near[4];
    vec2 far[4];
    vec2 busiest = here;
    for (int i = 0; i < 4; ++i) {
        near[i] = fieldAt(fieldTexture, p + steps[i], size);
        far[i] = fieldAt(fieldTexture, p + steps[i] * 2, size);
        busiest = max(busiest, max(near[i], far[i]));
    }
    float pigment = here.r;
    float water = here.g;
    bool quiet = busiest.r == 0.0 && busiest.g == 0.0;
    float open = quiet ? 0.0 : fibre(uv);
    for (int i = 0; i < 4 && !quiet; ++i) {
        float wet = clamp(min(here.g, near[i].g) * 2.5, 0.0, 1.0);
        float mobility = kPigmentFlow * wet * mix(0.25, 1.0, open) +
                         ink.pigmentBleed * 0.2 * open * open * open;
        pigment += mobility * (near[i].r - here.r);
        // Open fibres draw the wet pigment further: the feathered tendrils of a bloom.
        float reach = clamp(min(here.g, far[i].g) * 2.5, 0.0, 1.0) * open * open;
        pigment += kPigmentFlow * 0.35 * reach * (far[i].r - here.r);
        float spread = ink.waterSpread * mix(0.3, 1.0, open);
        water += spread * 0.6 * (near[i].g - here.g) + spread * 0.4 * (far[i].g - here.g);
    }

    // Step 2: drying and fading.
    water = max(water * ink.waterRetention - kEvaporation, 0.0);
    float dryness = 1.0 - clamp(water * 4.0, 0.0, 1.0);
    pigment = max(pigment * mix(1.0, kPigmentFade, dryness) - kPigmentFloor * dryness, 0.0);

    // Step 3: this frame's splashes.
    for (int i = 0; i < ink.eventCount && i < kMaxEvents; ++i) {
        vec4 e = splashes.events[i];
        vec2 d = splashOffset(uv, e.xy);
        float len = length(d);
        if (len > e.z * 2.0) {
            continue;
        }
        float seed = hash12(e.xy * 977.0 + float(i) * 0.37);
        // The outline: a slow wobble around the circle, then finer tears.
        vec2 around = d / max(len, 1e-5);
        float ragged = 1.0 + 0.24 * (valueNoise(around * 1.8 + seed * 31.0) - 0.5) +
                       0.1 * (valueNoise(around * 5.0 + seed * 57.0) - 0.5) +
                       0.12 * (valueNoise(uv * 110.0 + seed * 13.0) - 0.5);
        float r = e.z * ragged;
        float core = 1.0 - smoothstep(r * 0.82, r, len);
        float soak = 1.0 - smoothstep(r * 0.9, r * 1.5, len);
        float spatter = 0.0;
        for (int k = 0; k < kSpatters; ++k) {
            float h = hash12(vec2(seed * 91.0, float(k) * 7.0));
            float a = seed * 6.283 + float(k) * 2.4 + h;
            vec2 centre = vec2(cos(a), sin(a)) * e.z * (1.15 + 0.55 * h);
            float sr = e.z * (0.04 + 0.06 * hash12(vec2(float(k), seed * 13.0)));
            spatter = max(spatter, 1.0 - smoothstep(sr * 0.6, sr, length(d - centre)));
        }
        float strength = e.w * clamp(pow(kFullStrengthRadius / e.z, 1.5), 0.3, 1.0);
        float grain = 0.8 + 0.35 * valueNoise(uv * 160.0 + seed * 5.0);
        float laid = strength * grain * max(core, spatter * 0.9);
        pigment = max(pigment, laid) + 0.15 * laid * (1.0 - pigment / kPigmentCeiling);
        water += e.w * max(soak, spatter) * (1.0 - water / kWaterCeiling);
    }
    if (ink.isTouching != 0) {
        float touch = 1.0 - smoothstep(0.0, 0.05, length(splashOffset(uv, ink.touchPos)));
        water += 0.2 * touch * (1.0 - water / kWaterCeiling);
    }

    fragColor = vec4(clamp(pigment, 0.0, kPigmentCeiling), clamp(water, 0.0, kWaterCeiling), 0.0,
                     0.0);
}
