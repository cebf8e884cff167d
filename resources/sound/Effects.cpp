#include "sound/Effects.h"

#include <cmath>

namespace sound {

namespace {

// Each effect has its own seed, so changing one never changes another.
MergeRNG rngFor(const std::string& name) {
    std::uint64_t seed = 0x5eed5011dull;
    for (char c : name) {
        seed = seed * 131 + static_cast<unsigned char>(c);
    }
    return MergeRNG(seed);
}

Mono normalised(Mono sound, double targetPeak) {
    const double p = peak(sound);
    if (p > 0) {
        scale(sound, targetPeak / p);
    }
    fade(sound, 0.001, 0.02);
    return sound;
}

// A little room around a dry effect: the wet reverb folded back to mono.
Mono withRoom(const Mono& dry, double wet, double roomSize) {
    Stereo bus(dry.size());
    mixInto(bus, dry, 0, 1.0, 0);
    const Stereo tail = reverb(bus, roomSize, 0.5);
    Mono out(dry.size());
    for (std::size_t n = 0; n < dry.size(); ++n) {
        out[n] = float(dry[n] + wet * 0.5 * (tail.left[n] + tail.right[n]));
    }
    return out;
}

Mono pluckNote(MergeRNG& rng, double midi, double seconds, double decay, double brightness) {
    Mono note = renderPluck({midiToHz(midi), seconds, decay, brightness, 0.2}, rng);
    const double p = peak(note);
    if (p > 0) {
        scale(note, 1.0 / p);
    }
    return note;
}

Mono bellNote(MergeRNG& rng, double midi, double seconds, double decay, double brightness) {
    Mono note = renderBell({midiToHz(midi), seconds, decay, brightness}, rng);
    const double p = peak(note);
    if (p > 0) {
        scale(note, 1.0 / p);
    }
    return note;
}

// A wood block tap on the tile.
Mono click(MergeRNG& rng) {
    Mono out(toFrames(0.12));
    mixInto(out, renderWoodBlock({1250, 0.12, 0.02}, rng), 0, 1.0);
    return normalised(out, 0.32);
}

// Two plucked notes rising a fourth, and a faint bell above them.
Mono match(MergeRNG& rng) {
    Mono out(toFrames(0.75));
    mixInto(out, pluckNote(rng, 76, 0.7, 1.1, 0.55), 0, 0.8);
    mixInto(out, pluckNote(rng, 81, 0.65, 1.1, 0.55), 0.075, 1.0);
    mixInto(out, bellNote(rng, 93, 0.6, 0.7, 0.2), 0.075, 0.12);
    return normalised(withRoom(out, 0.25, 0.5), 0.45);
}

// A low, damped pair falling a fourth: a gentle "no".
Mono error(MergeRNG& rng) {
    Mono out(toFrames(0.5));
    mixInto(out, pluckNote(rng, 62, 0.4, 0.3, 0.25), 0, 0.9);
    mixInto(out, pluckNote(rng, 57, 0.38, 0.28, 0.2), 0.11, 1.0);
    mixInto(out, renderWoodBlock({330, 0.2, 0.05}, rng), 0.11, 0.35);
    return normalised(out, 0.4);
}

// A quick sweep up the strings over a soft rustle of tiles.
Mono shuffle(MergeRNG& rng) {
    Mono out(toFrames(0.95));
    static constexpr double kSweep[] = {72, 74, 76, 79, 81, 84, 86};
    for (int i = 0; i < 7; ++i) {
        mixInto(out, pluckNote(rng, kSweep[i], 0.6, 0.7, 0.5), 0.045 * i, 1.0 - 0.055 * i);
    }
    Biquad band = Biquad::bandPass(2800, 0.8);
    const std::size_t rustle = toFrames(0.4);
    for (std::size_t n = 0; n < rustle; ++n) {
        const double env = std::sin(kPi * double(n) / double(rustle));
        out[n] += float(0.09 * env * env * band.process(float(randomHalfOpen(rng, -1.0, 1.0))));
    }
    return normalised(withRoom(out, 0.2, 0.45), 0.42);
}

// A rising run that opens into a ringing chord and two bells.
Mono win(MergeRNG& rng) {
    Mono out(toFrames(2.4));
    static constexpr double kRun[] = {67, 72, 74, 76, 79, 81};
    for (int i = 0; i < 6; ++i) {
        mixInto(out, pluckNote(rng, kRun[i], 0.9, 1.0, 0.5), 0.07 * i, 0.55 + 0.05 * i);
    }
    const double chord = 0.07 * 6;
    for (double midi : {72.0, 76.0, 79.0}) {
        mixInto(out, pluckNote(rng, midi, 1.9, 2.0, 0.45), chord, 0.5);
    }
    mixInto(out, bellNote(rng, 84, 1.9, 1.8, 0.35), chord, 0.45);
    mixInto(out, bellNote(rng, 91, 1.6, 1.4, 0.25), chord + 0.12, 0.22);
    return normalised(withRoom(out, 0.35, 0.6), 0.5);
}

// Two soft bells a fourth apart: a fresh board.
Mono restart(MergeRNG& rng) {
    Mono out(toFrames(1.2));
    mixInto(out, bellNote(rng, 79, 1.0, 1.1, 0.3), 0, 0.8);
    mixInto(out, bellNote(rng, 84, 1.0, 1.1, 0.3), 0.16, 1.0);
    return normalised(withRoom(out, 0.3, 0.55), 0.4);
}

// One clear bell with its octave below: "look here".
Mono hint(MergeRNG& rng) {
    Mono out(toFrames(1.1));
    mixInto(out, bellNote(rng, 88, 1.05, 1.1, 0.35), 0, 1.0);
    mixInto(out, bellNote(rng, 76, 1.05, 1.0, 0.2), 0.01, 0.3);
    return normalised(withRoom(out, 0.3, 0.55), 0.4);
}

// Two wooden knocks falling, and a low string: "nothing there".
Mono notfound(MergeRNG& rng) {
    Mono out(toFrames(0.5));
    mixInto(out, renderWoodBlock({700, 0.14, 0.03}, rng), 0, 0.9);
    mixInto(out, renderWoodBlock({520, 0.16, 0.035}, rng), 0.12, 0.8);
    mixInto(out, pluckNote(rng, 57, 0.36, 0.3, 0.2), 0.12, 0.5);
    return normalised(out, 0.34);
}

struct Recipe {
    const char* name;
    Mono (*render)(MergeRNG&);
};

// In the order of the effect ids.
constexpr Recipe kRecipes[] = {{"click", click},     {"match", match},      {"error", error},
                               {"shuffle", shuffle}, {"win", win},          {"restart", restart},
                               {"hint", hint},       {"notfound", notfound}};

}  // namespace

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& recipe : kRecipes) {
            out.emplace_back(recipe.name);
        }
        return out;
    }();
    return names;
}

Mono renderEffect(const std::string& name) {
    for (const Recipe& recipe : kRecipes) {
        if (name == recipe.name) {
            MergeRNG rng = rngFor(name);
            return recipe.render(rng);
        }
    }
    return {};
}

}  // namespace sound
