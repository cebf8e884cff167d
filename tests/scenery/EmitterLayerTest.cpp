// The particle bursts' arithmetic: how many particles each request emits and when, and how a
// particle moves, grows and fades with its age.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "scenery/rules/EmitterLayer.h"

using namespace scenery;

namespace {

std::map<ParticlePicture, int> countByPicture(const std::vector<Particle>& particles) {
    std::map<ParticlePicture, int> counts;
    for (const Particle& p : particles) {
        ++counts[p.picture];
    }
    return counts;
}

struct EmissionCase {
    const char* name;
    EmitterLayer layer;
    int sparks;
    int glows;
};

}  // namespace

TEST(EmitterLayer, EachRequestEmitsItsCellsRatesForItsEmittingTime) {
    const EmissionCase cases[] = {
        // 800 sparks and 80 glows a second for 0.05 s.
        {"match burst of 40", makeBurstEmitter(40, 100, 100), 40, 4},
        {"burst of 1", makeBurstEmitter(1, 0, 0), 1, 1},
        {"burst of 0", makeBurstEmitter(0, 0, 0), 0, 0},
        {"negative burst", makeBurstEmitter(-5, 0, 0), 0, 0},
        // A count from anywhere cannot make the layer unbounded.
        {"huge burst", makeBurstEmitter(INT64_MAX, 0, 0), kMaxParticlesPerCell,
         kMaxParticlesPerCell},
        // 1500 sparks and 600 embers (both of the spark picture) and 130 glows for 0.35 s.
        {"celebration", makeWinEmitter(0, 0), 525 + 210, 46},
    };
    for (const auto& c : cases) {
        auto rng = SeededRandomNumberGenerator::fromSeed(7);
        const auto particles = emitParticles(c.layer, rng);
        auto counts = countByPicture(particles);
        EXPECT_EQ(counts[ParticlePicture::spark], c.sparks) << c.name;
        EXPECT_EQ(counts[ParticlePicture::glow], c.glows) << c.name;
        for (const Particle& p : particles) {
            EXPECT_GE(p.birth, 0) << c.name;
            EXPECT_LT(p.birth, c.layer.emitSeconds) << c.name;
        }
    }
    EXPECT_DOUBLE_EQ(makeBurstEmitter(40, 0, 0).lifeSeconds, 2.0);
    EXPECT_DOUBLE_EQ(makeWinEmitter(0, 0).lifeSeconds, 3.0);
}

TEST(EmitterLayer, ParticlesAreDrawnWithinTheirCellsRanges) {
    auto rng = SeededRandomNumberGenerator::fromSeed(11);
    const EmitterLayer layer = makeWinEmitter(300, 200);
    for (const Particle& p : emitParticles(layer, rng)) {
        // Born inside the 12-point circle.
        EXPECT_LE(std::hypot(p.x - 300, p.y - 200), 6 + 1e-9);
        const double speed = std::hypot(p.vx, p.vy);
        if (p.yAcceleration == 350) {  // win spark: 1.1 ± 0.4 s, 430 ± 190, 0.95 ± 0.5, 6 ± 4
            EXPECT_GE(p.lifetime, 0.7 - 1e-9);
            EXPECT_LE(p.lifetime, 1.5 + 1e-9);
            EXPECT_GE(speed, 240 - 1e-6);
            EXPECT_LE(speed, 620 + 1e-6);
            EXPECT_GE(p.scale, 0.45 - 1e-9);
            EXPECT_LE(p.scale, 1.45 + 1e-9);
            EXPECT_GE(p.spin, 2 - 1e-9);
            EXPECT_LE(p.spin, 10 + 1e-9);
        }
    }
}

// A particle's pose follows its velocity, the cell's acceleration and its scale and alpha
// speeds; it shows nothing before its birth, after its life or once faded out.
TEST(EmitterLayer, PoseFollowsAgeAndEndsWithTheLife) {
    Particle p;
    p.picture = ParticlePicture::spark;
    p.birth = 0.1;
    p.lifetime = 1.0;
    p.x = 10;
    p.y = 20;
    p.vx = 100;
    p.vy = -50;
    p.yAcceleration = 500;
    p.scale = 0.8;
    p.scaleSpeed = -0.6;
    p.alphaSpeed = -1.2;
    p.spin = 2;

    EXPECT_FALSE(particlePose(p, 0.05));  // not born yet
    const auto pose = particlePose(p, 0.6);
    ASSERT_TRUE(pose);
    EXPECT_DOUBLE_EQ(pose->x, 10 + 100 * 0.5);
    EXPECT_DOUBLE_EQ(pose->y, 20 - 50 * 0.5 + 0.5 * 500 * 0.25);
    EXPECT_NEAR(pose->size, kSparkPictureSize * (0.8 - 0.6 * 0.5), 1e-9);
    EXPECT_NEAR(pose->alpha, 1 - 1.2 * 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(pose->angle, 1.0);
    // At 1.2 × 0.8333 s the alpha reaches zero before the life ends.
    EXPECT_FALSE(particlePose(p, 0.1 + 0.84));
    p.alphaSpeed = 0;
    EXPECT_TRUE(particlePose(p, 0.1 + 0.99));
    EXPECT_FALSE(particlePose(p, 0.1 + 1.0));  // the life is over

    Particle glow;
    glow.picture = ParticlePicture::glow;
    glow.lifetime = 0.4;
    glow.scale = 0.5;
    glow.scaleSpeed = 2.5;
    const auto grown = particlePose(glow, 0.4 - 1e-9);
    ASSERT_TRUE(grown);
    EXPECT_NEAR(grown->size, kGlowPictureSize * 1.5, 1e-6);
    EXPECT_DOUBLE_EQ(grown->alpha, 1.0);
}

TEST(EmitterLayer, ASeedGivesTheSameLayer) {
    auto a = SeededRandomNumberGenerator::fromSeed(99);
    auto b = SeededRandomNumberGenerator::fromSeed(99);
    const auto first = emitParticles(makeBurstEmitter(40, 5, 5), a);
    const auto second = emitParticles(makeBurstEmitter(40, 5, 5), b);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].vx, second[i].vx);
        EXPECT_EQ(first[i].lifetime, second[i].lifetime);
    }
}
