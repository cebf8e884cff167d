#pragma once
// One frame of a merge's spark burst: a shock ring that spreads and thins, a white core that
// fades, and particles thrown out in a circle that sink as the burst ages. Nothing is kept between
// frames: every frame is computed afresh from the spark's seed, its strength, the progress and the
// cell it bursts from, so the same progress always draws the same picture.

#include <cstdint>
#include <vector>

#include "bump/rules/BoardGeometry.h"

// The burst's constants by strength k = min(intensity, 3); k = 0 draws nothing.
struct MergeBurstParameters {
    double duration = 0;   // seconds
    double ringReach = 0;  // ring radius at the end, in cells x 0.55
    int particles = 0;
    double spread = 0;  // particle distance at the end, in cells
};
MergeBurstParameters mergeBurstParameters(int intensity);

// The burst's colour by merged level, as sRGB components.
struct MergeRgb {
    double r = 0;
    double g = 0;
    double b = 0;
    friend bool operator==(const MergeRgb&, const MergeRgb&) = default;
};
MergeRgb mergeSparkTint(std::int64_t level);
inline constexpr MergeRgb kMergeSparkGold{0.80, 0.60, 0.20};

struct MergeBurstFrame {
    enum class Paint { white, tint, gold };
    struct Circle {
        MergePoint centre;
        double radius = 0;
        double opacity = 0;
    };
    struct Particle {
        MergePoint centre;
        double diameter = 0;
        Paint paint = Paint::white;
        double opacity = 0;
    };
    bool visible = false;
    // Stroked in the tint.
    Circle ring;
    double ringWidth = 0;
    // Filled white.
    Circle core;
    std::vector<Particle> particles;
};

// Progress of a burst `elapsed` seconds after it came into view: 1 or more once it is over, and
// for strength 0 from the start.
double mergeBurstProgress(int intensity, double elapsed);

// The frame at progress m (0 <= m < 1) of a burst of that strength and seed around `centre`, at
// cell pitch `cell`. Nothing is drawn (visible false) for m >= 1 or strength 0.
MergeBurstFrame mergeBurstFrame(std::uint64_t seed, int intensity, double m, MergePoint centre,
                                double cell);
// The same into a frame kept by the caller, whose particle list keeps its room between frames.
void fillMergeBurstFrame(MergeBurstFrame& frame, std::uint64_t seed, int intensity, double m,
                         MergePoint centre, double cell);
