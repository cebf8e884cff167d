/*
 * Computes the look of a spark burst at a given moment as plain numbers for drawing. Elapsed time
 * becomes a progress m, and the frame at m follows from seed, intensity, centre and cell size
 * alone. Nothing is carried between frames, so they can be computed in any order or skipped.
 */
#include "bump/rules/SparkBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/rules/Random.h"

namespace {

constexpr double kCoreShare = 0.55;
constexpr double kDropShare = 0.35;
constexpr double kJitter = 0.2;
constexpr double kMinSpeed = 0.55;
constexpr double kMaxSpeed = 1.0;
constexpr double kMinSize = 4;
constexpr double kMaxSize = 9;
constexpr double kShrink = 0.6;
constexpr double kParticleOpacity = 0.95;
constexpr double kRingOpacity = 0.95;
constexpr double kCoreOpacity = 0.55;
constexpr double kMinRingWidth = 1.5;

int strength(int intensity) {
    return std::clamp(intensity, 0, 3);
}

}  // namespace

// Intensities above 3 use the strongest set. Callers take a duration that is not above zero to
// mean there is no burst.
MergeBurstParameters mergeBurstParameters(int intensity) {
    switch (strength(intensity)) {
        case 1:
            return {0.8, 0.85, 26, 0.85};
        case 2:
            return {1.15, 1.5, 46, 1.5};
        case 3:
            return {1.5, 2.3, 72, 2.3};
        default:
            return {};
    }
}

MergeRgb mergeSparkTint(std::int64_t level) {
    if (level <= 4) {
        return {0.31, 0.56, 0.84};
    }
    if (level <= 8) {
        return {0.27, 0.69, 0.42};
    }
    if (level <= 12) {
        return {0.84, 0.35, 0.31};
    }
    return {0.90, 0.75, 0.33};
}

double mergeBurstProgress(int intensity, double elapsed) {
    const double duration = mergeBurstParameters(intensity).duration;
    // The negated test also catches NaN and keeps the division below from dividing by zero. A
    // progress of 1 counts as finished, since a frame is visible only for m below 1.
    if (!(duration > 0)) {
        return 1;
    }
    // Not capped above, so the result passes 1 once the duration is over.
    return std::max(0.0, elapsed) / duration;
}

MergeBurstFrame mergeBurstFrame(std::uint64_t seed, int intensity, double m, MergePoint centre,
                                double cell) {
    MergeBurstFrame frame;
    fillMergeBurstFrame(frame, seed, intensity, m, centre, cell);
    return frame;
}

void fillMergeBurstFrame(MergeBurstFrame& frame, std::uint64_t seed, int intensity, double m,
                         MergePoint centre, double cell) {
    // Resets a reused frame before the early return. Ring and core keep their old values there, so
    // visible has to be checked first.
    frame.visible = false;
    frame.particles.clear();
    const MergeBurstParameters k = mergeBurstParameters(intensity);
    // NaN fails m < 1, while negative infinity passes it and is stopped by isfinite.
    if (!(k.duration > 0) || !(m < 1) || !std::isfinite(m)) {
        return;
    }
    m = std::max(0.0, m);
    frame.visible = true;
    // Step 2: fade and the eased spread.
    const double f = 1 - m;
    // Fast at first, then slowing: at m = 0.5, e is already 0.875.
    const double e = 1 - f * f * f;
    const double c = cell;

    // Step 3: the shock ring.
    const double lineWidth = intensity == 1 ? 9 : 12;
    frame.ring = {centre, k.ringReach * c * kCoreShare * e, kRingOpacity * f};
    frame.ringWidth = std::max(lineWidth * f, kMinRingWidth);

    // Step 4: the core glow.
    frame.core = {centre, c * kCoreShare * f, kCoreOpacity * f * f};

    // Step 5: the particles, the same every frame for one seed.
    const double base = intensity >= 2 ? 1.3 : 1.0;
    // Seeded afresh on each call, so the draws repeat. Changing the number or order of draws per
    // particle would change the burst of every seed.
    MergeRNG generator(seed);
    frame.particles.reserve(static_cast<std::size_t>(k.particles));
    for (int i = 0; i < k.particles; ++i) {
        const double jitter = randomClosed(generator, -kJitter, kJitter);
        const double speed = randomClosed(generator, kMinSpeed, kMaxSpeed);
        const double size = randomClosed(generator, kMinSize, kMaxSize);
        // Even spacing around the circle, shifted by at most 0.2 radians.
        const double angle = static_cast<double>(i) / k.particles * 2 * std::numbers::pi + jitter;
        const double distance = speed * e * c * k.spread;
        const double drop = m * m * c * kDropShare;
        MergeBurstFrame::Particle particle;
        particle.centre = {centre.x + std::cos(angle) * distance,
                           centre.y + std::sin(angle) * distance + drop};
        particle.diameter = size * base * (1 - kShrink * m);
        // The test for 3 wins over the odd test, giving a cycle of six: white, tint, gold, white,
        // gold, tint.
        particle.paint = i % 3 == 0   ? MergeBurstFrame::Paint::white
                         : i % 2 == 1 ? MergeBurstFrame::Paint::tint
                                      : MergeBurstFrame::Paint::gold;
        particle.opacity = kParticleOpacity * f;
        frame.particles.push_back(particle);
    }
}
