#pragma once
// The background music: calm pieces in the five pentatonic modes, composed from a seed and
// rendered with the instruments of Synth.h. A piece is a chain of four-bar phrases (an opening,
// a theme and its variations, a contrasting theme, quiet interludes, a close) over slow
// quartal harmony, with a plucked or flute tune, a string arpeggio, a low string, a soft pad
// and the odd bell.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace sound {

enum class Voice { pluck, flute, bell, arp, bass, pad, wood };

struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds held
    int midi = 60;
    double velocity = 1;  // 0..1
    Voice voice = Voice::pluck;
    double pan = 0;
};

struct TrackPlan {
    std::string name;  // the file's base name, "bgm_east_..."
    std::uint64_t seed = 0;
    double bpm = 60;
    int tonic = 62;                      // MIDI note of the mode's first degree
    std::array<int, 5> mode{};           // semitones of the five degrees above the tonic
    std::string sections;                // one letter a phrase: I opening, A theme, B contrast,
                                         // C interlude, O close
    Voice themeVoice = Voice::pluck;     // the tune of A
    Voice contrastVoice = Voice::flute;  // the tune of B
    double arpDensity = 0.7;             // share of the arpeggio's steps that sound
    int arpStepsPerBeat = 2;
    bool woodBlock = false;
    double reverbWet = 0.3;

    double beatSeconds() const { return 60.0 / bpm; }
    double barSeconds() const { return 4 * beatSeconds(); }
    double seconds() const { return barSeconds() * 4 * double(sections.size()); }
};

// The four pieces of the game.
const std::vector<TrackPlan>& trackPlans();

// The score of a piece: every note, in time order.
std::vector<Note> compose(const TrackPlan& plan);
// The piece itself, stereo at kRate, with its reverb, fades and level.
Stereo renderTrack(const TrackPlan& plan);

}  // namespace sound
