// The synthesised sounds: soft effects that start and end in silence, strings in tune, and
// pieces that stay in their pentatonic mode and come out the same on every build.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "sound/Effects.h"
#include "sound/Music.h"

using namespace sound;

namespace {

// The fundamental of a steady tone near an expected one: the autocorrelation's best lag within
// a fifth of the expected period, refined between samples.
double measuredHz(const Mono& s, std::size_t from, std::size_t to, double expectedHz) {
    const double period = kRate / expectedHz;
    const auto correlation = [&](long lag) {
        double sum = 0;
        for (std::size_t n = from; n + std::size_t(lag) < to; ++n) {
            sum += double(s[n]) * s[n + std::size_t(lag)];
        }
        return sum;
    };
    long best = 0;
    double bestValue = -1e300;
    for (long lag = long(period / 1.5); lag <= long(period * 1.5) + 1; ++lag) {
        const double v = correlation(lag);
        if (v > bestValue) {
            bestValue = v;
            best = lag;
        }
    }
    const double a = correlation(best - 1), b = bestValue, c = correlation(best + 1);
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return kRate / (double(best) + shift);
}

}  // namespace

TEST(SoundEffects, EveryEffectIsShortSoftAndStartsAndEndsInSilence) {
    ASSERT_EQ(effectNames(), (std::vector<std::string>{"click", "match", "error", "shuffle", "win",
                                                       "restart", "hint", "notfound"}));
    for (const std::string& name : effectNames()) {
        SCOPED_TRACE(name);
        const Mono effect = renderEffect(name);
        ASSERT_FALSE(effect.empty());
        EXPECT_LE(effect.size(), toFrames(2.5));
        // Loud enough to be heard, never near full scale.
        EXPECT_GT(peak(effect), 0.2);
        EXPECT_LE(peak(effect), 0.5 + 1e-6);
        EXPECT_NEAR(effect.front(), 0.0f, 1e-3);
        EXPECT_NEAR(effect.back(), 0.0f, 1e-3);
        double sum = 0;
        for (float v : effect) {
            sum += v;
        }
        EXPECT_NEAR(sum / double(effect.size()), 0.0, 2e-3);  // no offset
    }
    EXPECT_TRUE(renderEffect("fanfare").empty());
}

TEST(SoundEffects, TheSameEffectEveryTime) {
    for (const std::string& name : effectNames()) {
        EXPECT_EQ(renderEffect(name), renderEffect(name)) << name;
    }
}

TEST(Instruments, APluckedStringIsInTune) {
    for (double midi : {45.0, 57.0, 69.0, 76.0, 88.0}) {
        MergeRNG rng(3);
        const double hz = midiToHz(midi);
        const Mono note = renderPluck({hz, 1.0, 3.0, 0.3, 0.2}, rng);
        const double heard = measuredHz(note, toFrames(0.2), toFrames(0.8), hz);
        // Within 5 cents.
        EXPECT_NEAR(1200 * std::log2(heard / hz), 0.0, 5.0) << midi;
    }
}

TEST(Instruments, ThePluckedStringDiesAwayAndStaysStable) {
    MergeRNG rng(9);
    const Mono note = renderPluck({110.0, 4.0, 1.0, 0.5, 0.2}, rng);
    const auto window = [&](double at) {
        Mono part(note.begin() + long(toFrames(at)), note.begin() + long(toFrames(at + 0.1)));
        return peak(part);
    };
    EXPECT_LT(window(1.5), 0.05 * window(0.05));  // the decay time is about a second
    EXPECT_LE(peak(note), 1.5);
}

TEST(Music, FourPiecesOfAFewMinutes) {
    const auto& plans = trackPlans();
    ASSERT_GE(plans.size(), 4u);
    std::set<std::string> names;
    for (const TrackPlan& plan : plans) {
        EXPECT_EQ(plan.name.rfind("bgm_east_", 0), 0u) << plan.name;
        EXPECT_GE(plan.seconds(), 150.0) << plan.name;
        EXPECT_LE(plan.seconds(), 300.0) << plan.name;
        EXPECT_LE(plan.bpm, 80.0) << plan.name;  // calm
        names.insert(plan.name);
    }
    EXPECT_EQ(names.size(), plans.size());
}

TEST(Music, EveryNoteStaysInThePiecesPentatonicMode) {
    for (const TrackPlan& plan : trackPlans()) {
        SCOPED_TRACE(plan.name);
        std::set<int> pitchClasses;
        for (int step : plan.mode) {
            pitchClasses.insert((plan.tonic + step) % 12);
        }
        ASSERT_EQ(pitchClasses.size(), 5u);
        const std::vector<Note> score = compose(plan);
        ASSERT_GT(score.size(), 200u);
        std::set<Voice> voices;
        for (const Note& note : score) {
            voices.insert(note.voice);
            EXPECT_GE(note.start, 0.0);
            // The last chord rings one bar into the fading tail.
            EXPECT_LE(note.start + note.length, plan.seconds() + plan.barSeconds() + 0.5);
            if (note.voice != Voice::wood) {
                EXPECT_TRUE(pitchClasses.count(note.midi % 12))
                    << note.midi << " at " << note.start;
                EXPECT_GE(note.midi, 28);
                EXPECT_LE(note.midi, 100);
            }
        }
        EXPECT_TRUE(voices.count(plan.themeVoice));
        EXPECT_TRUE(voices.count(Voice::bass));
        EXPECT_TRUE(voices.count(Voice::pad));
    }
}

TEST(Music, APieceIsComposedTheSameEveryTime) {
    for (const TrackPlan& plan : trackPlans()) {
        const std::vector<Note> a = compose(plan), b = compose(plan);
        ASSERT_EQ(a.size(), b.size()) << plan.name;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].midi, b[i].midi);
            EXPECT_EQ(a[i].start, b[i].start);
        }
    }
}

TEST(Music, ThemesEndAtHome) {
    // The last tune note of the first theme phrase of every piece is a tonic.
    for (const TrackPlan& plan : trackPlans()) {
        const std::size_t phrase = plan.sections.find('A');
        ASSERT_NE(phrase, std::string::npos);
        const double begin = double(phrase) * 4 * plan.barSeconds();
        const double end = begin + 4 * plan.barSeconds();
        // The score outlives the loop: `last` points into it.
        const std::vector<Note> score = compose(plan);
        const Note* last = nullptr;
        for (const Note& note : score) {
            if (note.voice == plan.themeVoice && note.start >= begin - 0.1 &&
                note.start < end - 0.1) {
                last = &note;
            }
        }
        ASSERT_NE(last, nullptr) << plan.name;
        EXPECT_EQ((last->midi - plan.tonic + 120) % 12, 0) << plan.name;
    }
}
