/*
 * Holds the numbers of two particle effects and the arithmetic that plays them. A maker function
 * builds a layer, emitParticles expands it once into particles with all random choices settled,
 * and particlePose then works out any moment from a particle and the layer's age without further
 * state.
 */
#include "scenery/rules/EmitterLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenery {

namespace {

constexpr EmitterCell kBurstSpark{
    ParticlePicture::spark, 20, 0.7, 0.3, 350, 150, 0.8, 0.4, -0.6, -1.2, 0, 0, 500};
constexpr EmitterCell kBurstGlow{
    ParticlePicture::glow, 2, 0.4, 0.1, 50, 20, 0.5, 0.2, 2.5, -2.5, 0, 0, 0};
constexpr EmitterCell kWinSpark{
    ParticlePicture::spark, 1500, 1.1, 0.4, 430, 190, 0.95, 0.5, -0.5, -1.0, 6, 4, 350};
// The negative last value makes embers rise. The longest-lived is born before 0.35 s and lasts at
// most 2 s, so it ends within the layer's 3 s.
constexpr EmitterCell kWinEmber{
    ParticlePicture::spark, 600, 1.5, 0.5, 150, 70, 0.5, 0.3, 0, -0.75, 13, 7, -130};
constexpr EmitterCell kWinGlow{
    ParticlePicture::glow, 130, 0.6, 0.2, 60, 30, 0.85, 0.3, 2, -2.0, 0, 0, 0};

// value ± range
double around(SeededRandomNumberGenerator& rng, double value, double range) {
    // A zero range takes no number from the generator, so giving a cell its first range shifts all
    // later draws for the same seed.
    return range > 0 ? value + randomClosed(rng, -range, range) : value;
}

double pictureSize(ParticlePicture picture) {
    return picture == ParticlePicture::spark ? kSparkPictureSize : kGlowPictureSize;
}

}  // namespace

EmitterLayer makeBurstEmitter(std::int64_t count, double x, double y) {
    EmitterLayer layer{x, y, 5, 0.05, 2.0, {kBurstSpark, kBurstGlow}};
    // A count at or below zero emits nothing; the layer still comes and goes.
    const double perCount = static_cast<double>(std::max<std::int64_t>(0, count));
    for (EmitterCell& cell : layer.cells) {
        cell.birthRate *= perCount;
    }
    return layer;
}

EmitterLayer makeWinEmitter(double x, double y) {
    return {x, y, 12, 0.35, 3.0, {kWinSpark, kWinEmber, kWinGlow}};
}

int emittedCount(const EmitterCell& cell, double emitSeconds) {
    // Written as negated comparisons so that NaN also yields no particles.
    if (!(cell.birthRate > 0) || !(emitSeconds > 0)) {
        return 0;
    }
    // Births at 0, 1/rate, 2/rate, ... before the emission stops; the small allowance keeps
    // 800 a second for 0.05 s at 40 despite rounding.
    const double births = std::ceil(cell.birthRate * emitSeconds - 1e-9);
    // The cap is applied while the value is still a double, so a huge rate cannot overflow the
    // int.
    return static_cast<int>(std::min<double>(births, kMaxParticlesPerCell));
}

// The order of the random draws is part of the result: moving one changes what a given seed
// produces.
std::vector<Particle> emitParticles(const EmitterLayer& layer, SeededRandomNumberGenerator& rng) {
    std::vector<Particle> particles;
    const double radius = std::max(0.0, layer.diameter / 2);
    for (const EmitterCell& cell : layer.cells) {
        const int count = emittedCount(cell, layer.emitSeconds);
        for (int i = 0; i < count; ++i) {
            Particle p;
            p.picture = cell.picture;
            p.birth = i / cell.birthRate;
            p.lifetime = std::max(0.0, around(rng, cell.lifetime, cell.lifetimeRange));
            // A point spread evenly over the circle's area.
            const double r = radius * std::sqrt(randomClosed(rng, 0.0, 1.0));
            const double at = randomHalfOpen(rng, 0.0, 2 * std::numbers::pi);
            p.x = layer.x + r * std::cos(at);
            p.y = layer.y + r * std::sin(at);
            const double speed = around(rng, cell.velocity, cell.velocityRange);
            const double heading = randomHalfOpen(rng, 0.0, 2 * std::numbers::pi);
            p.vx = speed * std::cos(heading);
            p.vy = speed * std::sin(heading);
            p.yAcceleration = cell.yAcceleration;
            p.scale = around(rng, cell.scale, cell.scaleRange);
            p.scaleSpeed = cell.scaleSpeed;
            p.alphaSpeed = cell.alphaSpeed;
            p.spin = around(rng, cell.spin, cell.spinRange);
            particles.push_back(p);
        }
    }
    return particles;
}

std::optional<ParticlePose> particlePose(const Particle& particle, double layerAge) {
    const double age = layerAge - particle.birth;
    // The negated test also rejects a NaN age. Birth is inside the life and its end is outside, so
    // a lifetime of 0 is never drawn.
    if (!(age >= 0) || age >= particle.lifetime) {
        return std::nullopt;
    }
    const double alpha = std::min(1.0, 1.0 + particle.alphaSpeed * age);
    const double scale = particle.scale + particle.scaleSpeed * age;
    if (alpha <= 0 || scale <= 0) {
        return std::nullopt;
    }
    // A burst spark of scale 0.8 with no vertical speed is, after 0.5 s, 62.5 points lower, 20 x
    // 0.5 = 10 points wide and at opacity 0.4.
    return ParticlePose{particle.x + particle.vx * age,
                        particle.y + particle.vy * age + 0.5 * particle.yAcceleration * age * age,
                        pictureSize(particle.picture) * scale, alpha, particle.spin * age};
}

}  // namespace scenery
