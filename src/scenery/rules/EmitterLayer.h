#pragma once
// Particle bursts as emitter layers: the cells of a match burst and of a celebration with all
// their numbers, every particle a layer emits while its birth rate lasts, and the pose of a
// particle at an age. Drawing them is the overlay's; here is only seeded arithmetic.
//
// A cell's values are value ± range, drawn uniformly for each particle. Rates are particles a
// second, times seconds, lengths points, speeds points a second, spins radians a second, and
// opacity and scale change linearly with age by their speeds a second.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/rules/Random.h"

namespace scenery {

enum class ParticlePicture { spark, glow };

// The pictures' edges in pixels, drawn one point a pixel at scale 1.
inline constexpr int kSparkPictureSize = 20;
inline constexpr int kGlowPictureSize = 40;

struct EmitterCell {
    ParticlePicture picture = ParticlePicture::spark;
    double birthRate = 0;
    double lifetime = 0, lifetimeRange = 0;
    double velocity = 0, velocityRange = 0;
    double scale = 1, scaleRange = 0, scaleSpeed = 0;
    double alphaSpeed = 0;
    double spin = 0, spinRange = 0;
    // Downwards on the screen; a negative value makes the particles rise.
    double yAcceleration = 0;
};

// A circle of `diameter` centred at (x, y) that emits its cells in every direction for
// `emitSeconds`, then lets what it emitted finish; the layer goes `lifeSeconds` after it began.
struct EmitterLayer {
    double x = 0, y = 0;
    double diameter = 0;
    double emitSeconds = 0;
    double lifeSeconds = 0;
    std::vector<EmitterCell> cells;
};

// A match burst: sparks and glows from a 5-point circle for 0.05 s, at 20 and 2 times `count`
// particles a second; gone after 2 s.
EmitterLayer makeBurstEmitter(std::int64_t count, double x, double y);
// A celebration: sparks, rising embers and glows from a 12-point circle for 0.35 s; gone after
// 3 s.
EmitterLayer makeWinEmitter(double x, double y);

// One emitted particle, as drawn at its birth.
struct Particle {
    ParticlePicture picture = ParticlePicture::spark;
    double birth = 0;  // seconds after the layer began
    double lifetime = 0;
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double yAcceleration = 0;
    double scale = 1, scaleSpeed = 0;
    double alphaSpeed = 0;
    double spin = 0;
};

// However large a request's count, a cell emits at most this many particles.
inline constexpr int kMaxParticlesPerCell = 4000;

// The particles a cell emits in its layer's emitting time: one every 1 / birthRate seconds from
// the layer's start.
int emittedCount(const EmitterCell& cell, double emitSeconds);

// Every particle the layer emits, cell after cell, each cell's in birth order.
std::vector<Particle> emitParticles(const EmitterLayer& layer, SeededRandomNumberGenerator& rng);

struct ParticlePose {
    double x = 0, y = 0;  // centre
    double size = 0;      // edge of the drawn picture
    double alpha = 0;     // 0 < alpha <= 1
    double angle = 0;     // radians
};

// Where and how a particle is drawn `layerAge` seconds after its layer began; nothing before its
// birth, after its life, or while it is fully faded or shrunk away.
std::optional<ParticlePose> particlePose(const Particle& particle, double layerAge);

}  // namespace scenery
