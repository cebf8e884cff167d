/*
 * Draws the fixed random traits of a particle once, then computes its place from those traits and
 * the time alone. The weather kind only scales the fall, sway and spin.
 */
#include "scenery/SakuraParticle.h"

#include <cmath>

#include "foundation/SystemRandom.h"

SakuraParticle SakuraParticle::random() {
    SystemRandomSource source;
    SakuraParticle p;
    p.randomX = randomClosed(source, 0.0, 1.0);
    p.randomYOffset = randomClosed(source, 0.0, 1.2);
    p.scale = randomClosed(source, 0.3, 0.7);
    p.speed = randomClosed(source, 0.05, 0.15);
    p.swaySpeed = randomClosed(source, 1.0, 3.0);
    p.swayAmount = randomClosed(source, 10.0, 30.0);
    p.angleOffset = randomClosed(source, 0.0, 360.0);
    p.rotationSpeed = randomClosed(source, 20.0, 60.0);
    p.opacity = randomClosed(source, 0.5, 0.9);
    return p;
}

WeatherMotion weatherMotion(WeatherKind kind) {
    switch (kind) {
        case WeatherKind::snow:
            // Factors for fall, sway and spin relative to petals. A spin of 0 also cancels the
            // angle offset, so snow and rain stay upright.
            return {0.55, 0.6, 0.0};
        case WeatherKind::rain:
            return {4.0, 0.08, 0.0};
        case WeatherKind::petals:
        case WeatherKind::none:
            break;
    }
    return {1.0, 1.0, 1.0};
}

ParticlePose particlePose(const SakuraParticle& p, WeatherKind kind, double t, double w, double h) {
    const WeatherMotion m = weatherMotion(kind);
    // Each particle falls from 0.1 h above the top to 1.1 h below it, then starts again.
    const double fall = std::fmod(p.speed * t * m.fall + p.randomYOffset, 1.2);
    // With speed 0.1, offset 0.5 and t = 10, petals have fallen 1.5, which wraps to 0.3 and gives
    // y = 0.2 h. The wrap happens off the canvas.
    return {std::sin(p.swaySpeed * t) * p.swayAmount * m.sway + p.randomX * w, (fall - 0.1) * h,
            (p.rotationSpeed * t + p.angleOffset) * m.spin};
}
