#pragma once
// The instruments and the room of the game's sounds: a plucked string (Karplus-Strong), a bell
// of inharmonic partials, a breathy bamboo flute, a soft pad, a wood block, and a plate of
// reverb. Everything is rendered from fixed seeds, so each build writes the same sounds.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/rules/Random.h"

namespace sound {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
    explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    std::size_t frames() const { return left.size(); }
};

double midiToHz(double midi);
inline std::size_t toFrames(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
}

// A two-pole filter (RBJ cookbook forms), for shaping tone and bodies.
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    static Biquad bandPass(double hz, double q);
    float process(float x);

private:
    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A plucked string: a noise burst circulating in a tuned, damped delay line.
struct Pluck {
    double hz = 440;
    double seconds = 2.0;     // length rendered
    double decay = 2.5;       // seconds to fall by 60 dB at the fundamental
    double brightness = 0.5;  // 0 dull .. 1 bright excitation
    double pickPosition = 0.18;
};
Mono renderPluck(const Pluck& p, MergeRNG& rng);

// A struck bell or bowl: a few inharmonic partials, each with its own decay, slightly beating.
struct Bell {
    double hz = 880;
    double seconds = 3.0;
    double decay = 2.0;       // of the lowest partial; higher partials die sooner
    double brightness = 0.5;  // weight of the upper partials
};
Mono renderBell(const Bell& b, MergeRNG& rng);

// A bamboo flute: a soft tone with a little breath, a slow attack and a late vibrato.
struct Flute {
    double hz = 660;
    double seconds = 1.0;  // held length, the release comes after
    double breath = 0.06;
};
Mono renderFlute(const Flute& f, MergeRNG& rng);

// A warm sustained tone for chords beneath the tune.
struct Pad {
    double hz = 220;
    double seconds = 4.0;  // held length, the release comes after
    double attack = 1.5;
    double release = 2.0;
    double detuneCents = 0;
};
Mono renderPad(const Pad& p);

// A hollow wooden knock.
struct WoodBlock {
    double hz = 900;
    double seconds = 0.15;
    double decay = 0.035;
};
Mono renderWoodBlock(const WoodBlock& w, MergeRNG& rng);

// Adds a mono sound into a stereo bus at a time, with a gain and a pan (-1 left .. 1 right).
void mixInto(Stereo& bus, const Mono& sound, double atSeconds, double gain, double pan);
void mixInto(Mono& bus, const Mono& sound, double atSeconds, double gain);

// A plate of reverb (eight damped combs and four all-passes per side): returns the wet signal.
Stereo reverb(const Stereo& dry, double roomSize, double damping);

double peak(const Stereo& s);
double peak(const Mono& s);
double rms(const Stereo& s);
void scale(Stereo& s, double gain);
void scale(Mono& s, double gain);
// Raised-cosine fades at both ends, so nothing starts or stops with a click.
void fade(Stereo& s, double inSeconds, double outSeconds);
void fade(Mono& s, double inSeconds, double outSeconds);

// 16-bit PCM WAV files.
bool writeWave(const std::string& path, const Mono& sound);
bool writeWave(const std::string& path, const Stereo& sound);

}  // namespace sound
