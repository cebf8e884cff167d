#include "bump/rules/MergeNotes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mergenotes;

namespace {

// The oscillator turns by a fixed rotation per frame; it is set back onto the exact angle this
// often, so rounding never drifts audibly over a note.
constexpr std::size_t kResyncFrames = 1024;

}  // namespace

double mergeNoteHz(int note) {
    const int k = std::max(note - kLowestNote, 0);
    const int steps = static_cast<int>(kPentatonicSteps.size());
    const int semitones = 12 * (k / steps) + kPentatonicSteps[static_cast<std::size_t>(k % steps)];
    return kLowestHz * std::exp2(semitones / 12.0);
}

std::size_t mergeNoteFrames(int sampleRate) {
    return static_cast<std::size_t>(kNoteSeconds * sampleRate);
}

MergeNoteBuffer renderMergeNote(int note, int sampleRate) {
    MergeNoteBuffer buffer;
    buffer.note = note;
    const std::size_t frames = mergeNoteFrames(sampleRate);
    buffer.samples.resize(frames);

    // sin(2 pi f t) comes from a rotating phasor; its double and triple angles follow from it
    // (sin 2a = 2 sin a cos a, sin 3a = sin a (3 - 4 sin^2 a)). The decay is one factor per frame.
    const double rate = sampleRate;
    const double omega = 2.0 * std::numbers::pi * mergeNoteHz(note) / rate;
    const double stepCos = std::cos(omega);
    const double stepSin = std::sin(omega);
    const double decayStep = std::exp(-kDecayPerSecond / rate);
    const double attackFrames = kAttackSeconds * rate;
    double c = 1.0;
    double s = 0.0;
    double decay = 1.0;
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % kResyncFrames == 0) {
            const double angle = omega * static_cast<double>(i);
            c = std::cos(angle);
            s = std::sin(angle);
            decay = std::exp(-kDecayPerSecond * static_cast<double>(i) / rate);
        }
        const double attack = std::min(static_cast<double>(i) / attackFrames, 1.0);
        const double tone =
            s + kSecondHarmonic * (2.0 * s * c) + kThirdHarmonic * (s * (3.0 - 4.0 * s * s));
        buffer.samples[i] = static_cast<float>(attack * decay * kGain * tone);
        const double nextC = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = nextC;
        decay *= decayStep;
    }
    return buffer;
}

std::vector<MergeNoteCue> mergeChimeCues(int level, int count) {
    std::vector<MergeNoteCue> cues;
    const int notes = std::clamp(count, 0, kChimeMaxNotes);
    for (int i = 0; i < notes; ++i) {
        cues.push_back({std::max(level - i, kLowestNote), i * kChimeSpacingMs});
    }
    return cues;
}

std::vector<MergeNoteCue> mergeRunCues(int intensity) {
    std::vector<MergeNoteCue> cues;
    const int notes = 2 * std::clamp(intensity, 1, 3);
    for (int i = 0; i < notes; ++i) {
        cues.push_back({8 + 2 * intensity + 2 * i, kRunDelayMs + i * kRunSpacingMs});
    }
    return cues;
}
