// Water on a pane of glass. Red: the surface's height; green: its height one step before.
//
// Each frame is one step of the damped wave equation: a splash presses a dimple into the
// surface, its rings run outward, lose a little at every step and die away. A texel is wider
// on screen than tall, so the step weighs the two directions for rings that run round on
// screen. Heights are softly held within a ceiling, so no pile of splashes can run away.
uniform sampler2D fieldTexture;  // unit 0: the current field
out vec4 fragColor;

// Squared wave speed in texels a step; with both directions' weights below 1 the step stays
// stable.
const float kWaveSpeed2 = 0.7;
const float kAcross = 1.0 / (kViewAspect * kViewAspect);
// Motion kept after a step, and height kept (the pane slowly settles level).
const float kDamping = 0.99;
const float kSettle = 0.998;
const float kMaxHeight = 1.5;
const float kPress = 0.8;

void main() {
    ivec2 size = ivec2(glass.resolution);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec2 uv = (vec2(p) + 0.5) / glass.resolution;

    vec2 here = fieldAt(fieldTexture, p, size);
    float h = here.r;
    float across = fieldAt(fieldTexture, p + ivec2(-1, 0), size).r +
                   fieldAt(fieldTexture, p + ivec2(1, 0), size).r - 2.0 * h;
    float down = fieldAt(fieldTexture, p + ivec2(0, -1), size).r +
                 fieldAt(fieldTexture, p + ivec2(0, 1), size).r - 2.0 * h;
    float next = (h + (h - here.g) * kDamping + kWaveSpeed2 * (kAcross * across + down)) * kSettle;

    for (int i = 0; i < glass.eventCount && i < kMaxEvents; ++i) {
        vec4 e = splashes.events[i];
        float s = length(splashOffset(uv, e.xy)) / (e.z * 0.5);
        next -= e.w * kPress * exp(-s * s);
    }
    if (glass.isTouching != 0) {
        float s = length(splashOffset(uv, glass.touchPos)) / 0.02;
        next -= 0.1 * exp(-s * s);
    }

    fragColor = vec4(kMaxHeight * tanh(next / kMaxHeight), h, 0.0, 0.0);
}
