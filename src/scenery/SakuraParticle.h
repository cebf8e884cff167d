#pragma once
// The weather over a backdrop: 40 particles made once, whose motion is a pure function of the
// time since they were made, with the fall, sway and spin of the plate's atmosphere.

#include <functional>

struct SakuraParticle {
    double randomX = 0;        // 0 .. 1 of the width
    double randomYOffset = 0;  // 0 .. 1.2 of the fall
    double scale = 1;          // 0.3 .. 0.7
    double speed = 0;          // 0.05 .. 0.15 heights a second
    double swaySpeed = 0;      // 1 .. 3 radians a second
    double swayAmount = 0;     // 10 .. 30 points
    double angleOffset = 0;    // 0 .. 360 degrees
    double rotationSpeed = 0;  // 20 .. 60 degrees a second
    double opacity = 1;        // 0.5 .. 0.9

    // One particle with every field drawn from the system source.
    static SakuraParticle random();
};

// The weather kinds, in the order of the board model's atmospheres.
enum class WeatherKind { petals = 0, snow = 1, rain = 2, none = 3 };

struct WeatherMotion {
    double fall;
    double sway;
    double spin;
};
WeatherMotion weatherMotion(WeatherKind kind);

struct ParticlePose {
    double x;
    double y;
    double angle;  // degrees
};
// Where a particle is after t seconds on a canvas of width w and height h.
ParticlePose particlePose(const SakuraParticle& particle, WeatherKind kind, double t, double w,
                          double h);

inline constexpr int kSakuraParticleCount = 40;
