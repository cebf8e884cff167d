#pragma once
// Bump's merge notes: short bell-like tones of a major pentatonic scale, one per note number,
// synthesised here rather than played from recordings. A chime is up to three falling notes for
// the merges of one move; a run is a rising figure for a merge that opens a higher suit.
//
// A note is a 6 ms linear attack and an exponential decay over the fundamental with its second
// and third harmonics, 0.6 s long at 44 100 Hz.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace mergenotes {
inline constexpr int kSampleRate = 44100;
inline constexpr double kNoteSeconds = 0.6;
inline constexpr double kAttackSeconds = 0.006;
inline constexpr double kDecayPerSecond = 7.5;
inline constexpr double kGain = 0.22;
inline constexpr double kSecondHarmonic = 0.32;
inline constexpr double kThirdHarmonic = 0.1;

// Note 2 (and anything below it) is middle C; each step climbs the scale, five steps an octave.
inline constexpr int kLowestNote = 2;
inline constexpr double kLowestHz = 261.63;
inline constexpr std::array<int, 5> kPentatonicSteps{0, 2, 4, 7, 9};

inline constexpr int kChimeMaxNotes = 3;
inline constexpr int kChimeSpacingMs = 55;
inline constexpr int kRunDelayMs = 120;
inline constexpr int kRunSpacingMs = 75;
}  // namespace mergenotes

// One synthesised note, mono float samples at mergenotes::kSampleRate.
struct MergeNoteBuffer {
    int note = 0;
    std::vector<float> samples;
};

double mergeNoteHz(int note);

// 26 460 at 44 100 Hz.
std::size_t mergeNoteFrames(int sampleRate = mergenotes::kSampleRate);

// Synthesises a note into its own buffer (may throw std::bad_alloc).
MergeNoteBuffer renderMergeNote(int note, int sampleRate = mergenotes::kSampleRate);

// A note to play some milliseconds after the call.
struct MergeNoteCue {
    int note = 0;
    int delayMs = 0;
    friend bool operator==(const MergeNoteCue&, const MergeNoteCue&) = default;
};

// The chime of one move: the level, then the ones below it 55 ms apart, at most three notes and
// never below note 2; nothing for no merge.
std::vector<MergeNoteCue> mergeChimeCues(int level, int count);

// The run of a sparking merge: 2, 4 or 6 rising notes (intensity clamped to 1-3) from note
// 8 + 2 x intensity (as passed), 75 ms apart after 120 ms.
std::vector<MergeNoteCue> mergeRunCues(int intensity);
