// Bump's merge notes: the pentatonic pitches, the synthesised tone against its formula, the timing
// of chimes and runs, and the mixer's voices.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bump/rules/MergeNotes.h"
#include "bump/rules/MergeVoiceMixer.h"

namespace {

using mergenotes::kSampleRate;

// The note's formula sample by sample, straight from sines and the exponential.
double formulaSample(int note, std::size_t i) {
    // Time in seconds from the note's start. The pitch comes from mergeNoteHz, so the comparison
    // tests the synthesis alone; the pitches have their own test.
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = mergeNoteHz(note);
    // A linear rise over the first 6 ms times a decay that runs from the very start, not from the
    // end of the rise.
    const double e = std::min(t / 0.006, 1.0) * std::exp(-7.5 * t);
    const double w = 2.0 * std::numbers::pi * f * t;
    return e * 0.22 * (std::sin(w) + 0.32 * std::sin(2.0 * w) + 0.1 * std::sin(3.0 * w));
}

// A flat buffer of a chosen length makes the mixer's sums readable by eye: each voice adds the
// same amount to a frame until its frames run out.
std::shared_ptr<const MergeNoteBuffer> constant(int note, std::size_t frames, float value) {
    auto buffer = std::make_shared<MergeNoteBuffer>();
    buffer->note = note;
    buffer->samples.assign(frames, value);
    return buffer;
}

}  // namespace

TEST(MergeNotes, PitchesClimbTheMajorPentatonic) {
    // Five notes make an octave, counted from note 2. Note 7 has twice its pitch and note 12 four
    // times. Note 19 is 17 steps up, three octaves and two notes, so it is note 4 times 8: 329.63
    // * 8 is about 2637.07.
    const std::pair<int, double> pitches[] = {
        {0, 261.63}, {1, 261.63}, {2, 261.63},   {3, 293.67},   {4, 329.63},  {5, 392.00},
        {6, 440.01}, {7, 523.26}, {12, 1046.52}, {19, 2637.07}, {24, 5274.13}};
    for (const auto& [note, hz] : pitches) {
        EXPECT_NEAR(mergeNoteHz(note), hz, 0.006) << "note " << note;
    }
}

TEST(MergeNotes, SynthesisFollowsTheFormula) {
    EXPECT_EQ(mergeNoteFrames(), 26460u);
    for (int note : {2, 7, 12, 19, 24}) {
        const MergeNoteBuffer buffer = renderMergeNote(note);
        ASSERT_EQ(buffer.samples.size(), 26460u);
        EXPECT_EQ(buffer.note, note);
        EXPECT_EQ(buffer.samples.front(), 0.0f) << "the attack starts from silence";
        double worst = 0;
        for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
            // Keeping the largest error gives one failure per note instead of one for each of
            // thousands of samples.
            worst = std::max(worst, std::abs(buffer.samples[i] - formulaSample(note, i)));
        }
        EXPECT_LT(worst, 1e-6) << "note " << note;
    }
    // Notes below 2 sound as note 2.
    EXPECT_EQ(renderMergeNote(0).samples, renderMergeNote(2).samples);
}

TEST(MergeNotes, AttackEndsAtSixMilliseconds) {
    // Before frame 265 the attack still scales the tone; from it on only the decay does.
    const auto attack = [](std::size_t i) {
        // The same attack factor as in formulaSample, written in frames. At 44100 frames a second
        // 6 ms is 264.6 frames, so frame 264 is just short of full level.
        return std::min(static_cast<double>(i) / (0.006 * kSampleRate), 1.0);
    };
    EXPECT_LT(attack(264), 1.0);
    EXPECT_EQ(attack(265), 1.0);
}

TEST(MergeNotes, ChimesFallAndRunsRise) {
    using Cues = std::vector<MergeNoteCue>;
    // A chime falls one note every 55 ms, stops falling at note 2 and has at most three notes, so
    // a count of 5 from note 3 gives 3, 2, 2.
    EXPECT_EQ(mergeChimeCues(3, 5), (Cues{{3, 0}, {2, 55}, {2, 110}}));
    EXPECT_EQ(mergeChimeCues(12, 1), (Cues{{12, 0}}));
    EXPECT_EQ(mergeChimeCues(9, 2), (Cues{{9, 0}, {8, 55}}));
    EXPECT_EQ(mergeChimeCues(5, 0), Cues{});
    // A run starts at note 8 + 2n after 120 ms and climbs two notes every 75 ms. It has 2n notes,
    // but two for n = 0. For n = 3 the sixth note is 14 + 10 = 24, at 120 + 5 * 75 = 495 ms.
    EXPECT_EQ(mergeRunCues(1), (Cues{{10, 120}, {12, 195}}));
    EXPECT_EQ(mergeRunCues(0), (Cues{{8, 120}, {10, 195}}));
    EXPECT_EQ(mergeRunCues(2), (Cues{{12, 120}, {14, 195}, {16, 270}, {18, 345}}));
    EXPECT_EQ(mergeRunCues(3),
              (Cues{{14, 120}, {16, 195}, {18, 270}, {20, 345}, {22, 420}, {24, 495}}));
}

TEST(MergeVoiceMixer, SumsTheVoicesAtTheOutputVolume) {
    MergeVoiceMixer mixer(6, 0.5f);
    mixer.post(0, constant(2, 4, 0.25f));
    mixer.post(1, constant(3, 2, 0.5f));
    // Filled with 9 to show that render overwrites the buffer, including the silent frames at its
    // end.
    std::vector<float> out(6, 9.0f);
    mixer.render(out);
    EXPECT_EQ(out, (std::vector<float>{0.375f, 0.375f, 0.125f, 0.125f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.soundingVoices(), 0);
}

TEST(MergeVoiceMixer, KeepsWithinFullScale) {
    MergeVoiceMixer mixer(6, 1.0f);
    for (int voice = 0; voice < 6; ++voice) {
        mixer.post(voice, constant(2, 3, voice % 2 ? -0.4f : 0.4f));
    }
    // These replace the negative notes on voices 1 and 3 before anything is rendered. Five voices
    // at 0.4 and one at -0.4 sum to 1.6, which is held at 1.0; had the replaced notes kept
    // sounding, the sum would be 0.8.
    mixer.post(1, constant(2, 3, 0.4f));
    mixer.post(3, constant(2, 3, 0.4f));
    std::vector<float> out(3);
    mixer.render(out);
    EXPECT_EQ(out, (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST(MergeVoiceMixer, NoteOnABusyVoiceCutsWhatItPlayed) {
    MergeVoiceMixer mixer(6, 1.0f);
    mixer.post(0, constant(2, 10, 0.1f));
    std::vector<float> out(4);
    mixer.render(out);
    EXPECT_EQ(mixer.soundingVoices(), 1);
    // A seventh voice in turn is the first one again.
    mixer.post(6, constant(3, 2, 0.3f));
    mixer.render(out);
    // The first note still had six frames left. Mixed in, it would raise the opening frames to 0.4
    // and leave 0.1 after the new note's end.
    EXPECT_EQ(out, (std::vector<float>{0.3f, 0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.soundingVoices(), 0);
}

TEST(MergeVoiceMixer, FullQueueDropsTheStart) {
    MergeVoiceMixer mixer;
    int accepted = 0;
    for (int i = 0; i < 100; ++i) {
        accepted += mixer.post(i, constant(2, 1, 0.1f)) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 63);
    EXPECT_FALSE(mixer.post(0, nullptr));
    std::vector<float> out(1);
    // Rendering takes the waiting notes off the queue, which is why the next post is accepted
    // again.
    mixer.render(out);
    EXPECT_TRUE(mixer.post(0, constant(2, 1, 0.1f)));
}

TEST(MergeVoiceMixer, RenderedCuesStartOnTheirFrames) {
    const std::vector<float> chime = renderMergeCues(mergeChimeCues(12, 2));
    // The second note starts 55 ms in and the whole lasts until it has ended.
    EXPECT_EQ(chime.size(), 2425u + 26460u);
    const MergeNoteBuffer first = renderMergeNote(12);
    for (std::size_t i = 0; i < 2425; ++i) {
        ASSERT_FLOAT_EQ(chime[i], 0.8f * first.samples[i]) << i;
    }
    // Frame 2426 is compared, not 2425, because the second note's own first sample is 0 and would
    // leave frame 2425 unchanged.
    EXPECT_NE(chime[2426], 0.8f * first.samples[2426]);
}
