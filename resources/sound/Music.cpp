/*
 * Turns a track plan into a score of timed notes and then into finished stereo sound. The composer
 * draws its chord roots and two tunes first, then walks the plan's section letters, laying a tune
 * over themes and contrasts and an accompaniment under every section. Melody and harmony are held
 * as scale positions and become MIDI numbers only when a note is added. One seeded generator feeds
 * all the composing draws in sequence, so an extra draw anywhere changes what follows it.
 * Rendering uses a second generator, then adds reverb, levels the mix and fades it.
 */
#include "sound/Music.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// Semitones above the tonic, ascending, one entry for each of the five positions in an octave. The
// four modes are rotations of one scale: kGong started from its 2 gives 2, 4, 7, 9, 12, which less
// 2 is kShang.
constexpr std::array<int, 5> kGong{0, 2, 4, 7, 9};  // major pentatonic
constexpr std::array<int, 5> kShang{0, 2, 5, 7, 10};
constexpr std::array<int, 5> kZhi{0, 2, 5, 7, 9};
constexpr std::array<int, 5> kYu{0, 3, 5, 7, 10};  // minor pentatonic

// Floor for the bass as a MIDI number; bassPosition lifts lower notes by whole octaves.
constexpr int kLowestBass = 36;  // C2

// Division rounding towards minus infinity, for a positive b. Plain integer division would turn -1
// / 5 into 0 and leave midiAt with a negative degree; here -1 gives -1, -5 gives -1 and -6 gives
// -2.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A position counts scale steps from the tonic: five to an octave.
int midiAt(const TrackPlan& plan, int position) {
    const int octave = floorDiv(position, 5);
    // Stays within 0 to 4 even below the tonic, so it can index the mode. Position -1 with tonic
    // 62 and kGong is octave -1, degree 4: 62 - 12 + 9 = 59.
    const int degree = position - 5 * octave;
    return plan.tonic + 12 * octave + plan.mode[std::size_t(degree)];
}

// The chord on a degree: the degree and the two steps above its third (a quartal colour).
std::array<int, 3> chordOn(int degree) {
    // Not folded into one octave: degree 4 gives 4, 6, 7, so the upper tones lie above the root.
    // Callers that compare scale degrees must reduce them modulo 5.
    return {degree, degree + 2, degree + 3};
}

// Compares degrees regardless of octave. The double modulo keeps negative positions in 0 to 4,
// since % alone would give -1 for -1.
bool isChordTone(int position, int degree) {
    const int d = ((position % 5) + 5) % 5;
    for (int tone : chordOn(degree)) {
        if (((tone % 5) + 5) % 5 == d) {
            return true;
        }
    }
    return false;
}

// Bar roots of a four-bar phrase, by the kind of phrase.
std::array<int, 4> progression(char kind, MergeRNG& rng) {
    // Each row holds one root degree per bar. The theme rows all end on 0, which agrees with a
    // theme's tune closing on the tonic; the contrast rows all end on 3.
    static constexpr std::array<std::array<int, 4>, 4> kTheme{
        {{0, 4, 3, 0}, {0, 2, 4, 0}, {0, 3, 4, 0}, {4, 3, 1, 0}}};
    static constexpr std::array<std::array<int, 4>, 3> kContrast{
        {{4, 2, 3, 3}, {2, 4, 1, 3}, {4, 4, 2, 3}}};
    static constexpr std::array<std::array<int, 4>, 2> kQuiet{{{0, 3, 0, 4}, {0, 4, 0, 0}}};
    switch (kind) {
        case 'A':
            return kTheme[randomBounded(rng, kTheme.size())];
        case 'B':
            return kContrast[randomBounded(rng, kContrast.size())];
        case 'O':
            return {0, 3, 0, 0};
        default:
            return kQuiet[randomBounded(rng, kQuiet.size())];
    }
}

// Rhythm cells of one bar, in beats (negative: a rest); calm, mostly long notes.
const std::vector<std::vector<double>>& cells() {
    // The absolute values in a cell must add up to 4, or the notes would drift off the bar. {2, 2}
    // and {3, 1} are listed twice to give them a double share of the draws.
    static const std::vector<std::vector<double>> all{
        {4},        {2, 2},     {3, 1},           {1, 1, 2},    {2, 1, 1}, {1.5, 0.5, 2},
        {2, -1, 1}, {-1, 1, 2}, {0.5, 0.5, 1, 2}, {1, 1, 1, 1}, {2, 2},    {3, 1}};
    return all;
}

struct ThemeNote {
    double beat;   // from the start of the phrase
    double beats;  // held
    int position;
};

// A four-bar tune: a gentle walk over the scale that leans on chord tones at the bar lines and
// comes home at the end (to the tonic for a theme, to the last chord for a contrast).
std::vector<ThemeNote> makeTheme(MergeRNG& rng, const std::array<int, 4>& roots, int low, int high,
                                 bool endsHome) {
    std::vector<ThemeNote> tune;
    // Starts mid-range; the position then carries over from bar to bar, so the walk is continuous.
    int position = (low + high) / 2;
    for (int bar = 0; bar < 4; ++bar) {
        const bool last = bar == 3;
        // The last bar is fixed at two half notes, which guarantees a sounding final note for the
        // homecoming below.
        const std::vector<double> cell =
            last ? std::vector<double>{2, 2} : cells()[randomBounded(rng, cells().size())];
        double beat = bar * 4.0;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const double beats = std::fabs(cell[i]);
            if (cell[i] > 0) {
                // Mostly steps, drawn back towards the middle of the range when far from it.
                static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2};
                static constexpr int kDown[] = {-2, -1, -1, 0, 1};
                static constexpr int kUp[] = {-1, 0, 1, 1, 2};
                // For the range 2 to 9 the middle is 5: above 6 the step comes from kDown, below 4
                // from kUp, and from 4 to 6 from the even-handed kSteps.
                const int middle = (low + high) / 2;
                const int step = position > middle + 1   ? kDown[randomBounded(rng, 5)]
                                 : position < middle - 1 ? kUp[randomBounded(rng, 5)]
                                                         : kSteps[randomBounded(rng, 7)];
                position = std::clamp(position + step, low, high);
                const bool onBarLine = i == 0;
                const bool isLast = last && i + 1 == cell.size();
                if (isLast) {
                    // Home: the nearest tonic, or the nearest tone of the last chord.
                    int best = position;
                    // Searches outwards, trying the lower candidate first, and may go two steps
                    // outside the range. With range 2 to 9 and position 8, the tonic is found at
                    // distance 2: 6 does not fit, 10 does.
                    for (int d = 0; d <= 4; ++d) {
                        for (int candidate : {position - d, position + d}) {
                            const bool fits = endsHome ? ((candidate % 5) + 5) % 5 == 0
                                                       : isChordTone(candidate, roots[3]);
                            if (fits && candidate >= low - 2 && candidate <= high + 2) {
                                best = candidate;
                                // Ends the outer loop as well, since the break leaves only the
                                // inner one.
                                d = 5;
                                break;
                            }
                        }
                    }
                    position = best;
                } else if (onBarLine && !isChordTone(position, roots[std::size_t(bar)])) {
                    // One step either way is enough: the two degrees outside a chord each lie
                    // between two chord tones. Stepping down at the top keeps the note in range.
                    position += position < high ? 1 : -1;
                }
                tune.push_back({beat, beats, position});
            }
            beat += beats;
        }
    }
    return tune;
}

// The same tune, a little changed: a few inner notes move one step.
std::vector<ThemeNote> vary(std::vector<ThemeNote> tune, MergeRNG& rng, int low, int high) {
    // The first and last notes are left alone, so a variation keeps its opening and its
    // homecoming. The tune is a copy, so changes do not pile up from one return to the next.
    for (std::size_t i = 1; i + 1 < tune.size(); ++i) {
        if (randomBounded(rng, 4) == 0) {
            tune[i].position =
                std::clamp(tune[i].position + (randomBounded(rng, 2) ? 1 : -1), low, high);
        }
    }
    return tune;
}

class Composer {
public:
    explicit Composer(const TrackPlan& plan) : m_plan(plan), m_rng(plan.seed) {}

    std::vector<Note> run() {
        const double bar = m_plan.barSeconds();
        // The two tunes of the piece, made once and varied on each return.
        const std::array<int, 4> themeRoots = progression('A', m_rng);
        const std::array<int, 4> contrastRoots = progression('B', m_rng);
        const std::vector<ThemeNote> theme = makeTheme(m_rng, themeRoots, 2, 9, true);
        const std::vector<ThemeNote> contrast = makeTheme(m_rng, contrastRoots, 4, 11, false);
        int themeCount = 0;
        for (std::size_t s = 0; s < m_plan.sections.size(); ++s) {
            const char kind = m_plan.sections[s];
            // Each section letter stands for four bars, so section 2 begins after eight.
            const double start = double(s) * 4 * bar;
            std::array<int, 4> roots;
            switch (kind) {
                case 'A':
                    roots = themeRoots;
                    // The first theme is heard as written and later ones are varied; the contrast
                    // is varied even the first time.
                    playTune(themeCount++ == 0 ? theme : vary(theme, m_rng, 2, 9), start,
                             m_plan.themeVoice);
                    break;
                case 'B':
                    roots = contrastRoots;
                    playTune(vary(contrast, m_rng, 4, 11), start, m_plan.contrastVoice);
                    break;
                default:
                    roots = progression(kind, m_rng);
                    break;
            }
            accompany(kind, roots, start, s + 1 == m_plan.sections.size());
        }
        // Sections add tune and accompaniment one after the other, so the notes are out of time
        // order until here.
        std::sort(m_notes.begin(), m_notes.end(),
                  [](const Note& a, const Note& b) { return a.start < b.start; });
        // Moves the member out instead of copying it, leaving this composer spent: run() is for a
        // single call.
        return std::move(m_notes);
    }

private:
    double jitter() { return randomHalfOpen(m_rng, -0.008, 0.008); }
    double humanVelocity(double base) { return base * randomHalfOpen(m_rng, 0.85, 1.0); }

    void add(double start, double length, int midi, double velocity, Voice voice, double pan) {
        // Jitter can pull a note at the very start to a negative time, which is held at 0.
        m_notes.push_back({std::max(0.0, start), length, midi, velocity, voice, pan});
    }

    void playTune(const std::vector<ThemeNote>& tune, double start, Voice voice) {
        const double beat = m_plan.beatSeconds();
        for (std::size_t i = 0; i < tune.size(); ++i) {
            const ThemeNote& n = tune[i];
            const double at = start + n.beat * beat + jitter();
            const int midi = midiAt(m_plan, n.position);
            // Now and then a plucked note is approached from the step above, as on a zither.
            if (voice == Voice::pluck && n.beats >= 1 && randomBounded(m_rng, 6) == 0) {
                // Takes the 0.07 seconds just before the main note, ending as that note begins.
                add(at - 0.07, 0.07, midiAt(m_plan, n.position + 1), humanVelocity(0.45), voice,
                    -0.1);
            }
            // Half a sine arch over the phrase's 16 beats: 0.8 at beat 0, 1.0 at beat 8, about
            // 0.88 at beat 14.
            const double shape = 0.8 + 0.2 * std::sin(kPi * n.beat / 16.0);
            add(at, n.beats * beat * 0.96, midi, humanVelocity(shape), voice, -0.1);
        }
    }

    // Adding five positions raises the note an octave without changing its degree. With tonic 57,
    // position -10 is MIDI 33, below 36, so it becomes -5, which is 45.
    int bassPosition(int position) const {
        while (midiAt(m_plan, position) < kLowestBass) {
            position += 5;
        }
        return position;
    }

    void accompany(char kind, const std::array<int, 4>& roots, double start, bool closing) {
        const double beat = m_plan.beatSeconds();
        const double bar = m_plan.barSeconds();
        // Quiet phrases thin the arpeggio: a density of 0.85 falls to 0.51.
        const double density =
            kind == 'A' || kind == 'B' ? m_plan.arpDensity : m_plan.arpDensity * 0.6;
        for (int b = 0; b < 4; ++b) {
            const int root = roots[std::size_t(b)];
            const double at = start + b * bar;
            const bool finalBar = closing && b == 3;
            // The low string on the bar line, and its fifth at the half in fuller phrases, two
            // octaves down but never below the low C of a zither.
            const int low = bassPosition(root - 10);
            add(at + jitter(), finalBar ? 2 * bar : bar, midiAt(m_plan, low), humanVelocity(0.9),
                Voice::bass, 0);
            // The kind is tested first, so quiet phrases use no draw here. Three steps up is seven
            // semitones from the tonic in all four modes, though other degrees can differ.
            if ((kind == 'A' || kind == 'B') && randomBounded(m_rng, 2) == 0) {
                add(at + 2 * beat + jitter(), 2 * beat, midiAt(m_plan, low + 3),
                    humanVelocity(0.55), Voice::bass, 0);
            }
            // The pad holds the chord through the bar.
            for (int tone : chordOn(root)) {
                // One octave below the arpeggio's chord, without jitter or random velocity.
                add(at, finalBar ? 2 * bar : bar, midiAt(m_plan, tone - 5), 0.8, Voice::pad, 0);
            }
            if (finalBar) {
                add(at, 2 * bar, midiAt(m_plan, 5), 0.7, Voice::bell, 0.2);
                // The piece ends on held notes: no arpeggio or wood block in its last bar.
                continue;
            }
            // The arpeggio walks the chord's tones up and down.
            static constexpr int kPattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
            const std::array<int, 3> chord = chordOn(root);
            // The pattern wraps after eight steps. At one step per beat only its first four are
            // reached, so the arpeggio just climbs.
            const int steps = 4 * m_plan.arpStepsPerBeat;
            for (int i = 0; i < steps; ++i) {
                // The draw is below 1, so a density of 1 keeps every step.
                if (randomHalfOpen(m_rng, 0.0, 1.0) >= density) {
                    continue;
                }
                const int k = kPattern[i % 8];
                // Pattern value 3 is the root an octave up.
                const int position = k < 3 ? chord[std::size_t(k)] : chord[0] + 5;
                const double step = beat / m_plan.arpStepsPerBeat;
                add(at + i * step + jitter(), step, midiAt(m_plan, position),
                    humanVelocity(i == 0 ? 0.8 : 0.6), Voice::arp, i % 2 ? 0.3 : -0.3);
            }
            if (m_plan.woodBlock && (kind == 'A' || kind == 'B')) {
                // Second and fourth beats of the bar. The pitch of 0 is a filler, as renderNote
                // gives wood a fixed frequency.
                add(at + beat + jitter(), 0.1, 0, humanVelocity(0.7), Voice::wood, 0.35);
                add(at + 3 * beat + jitter(), 0.1, 0, humanVelocity(0.5), Voice::wood, 0.35);
            }
        }
        // A bell opens the quiet phrases.
        if (kind == 'I' || kind == 'C') {
            // Either the tonic an octave up or three steps above it: with tonic 62, MIDI 74 or 81.
            add(start, 2 * bar, midiAt(m_plan, randomBounded(m_rng, 2) ? 5 : 8), 0.6, Voice::bell,
                0.25);
        }
    }

    // Held by reference, so the plan must outlive the composer.
    const TrackPlan& m_plan;
    MergeRNG m_rng;
    std::vector<Note> m_notes;
};

// Each voice's level in the mix.
double voiceGain(Voice voice) {
    // Applied after renderTrack divides a note by its peak, so these figures set the balance
    // whatever level a voice renders at.
    switch (voice) {
        case Voice::pluck:
            return 0.42;
        case Voice::flute:
            return 0.13;
        case Voice::bell:
            return 0.16;
        case Voice::arp:
            return 0.15;
        case Voice::bass:
            return 0.3;
        case Voice::pad:
            return 0.045;
        case Voice::wood:
            return 0.05;
    }
    return 0;
}

Mono renderNote(const Note& n, MergeRNG& rng) {
    const double hz = midiToHz(n.midi);
    switch (n.voice) {
        case Voice::pluck:
            // Strings ring on past their written length, up to a cap: 0.07 seconds becomes 2.07,
            // while 3 seconds stops at 4.
            return renderPluck({hz, std::min(4.0, n.length + 2.0), 2.6, 0.5, 0.18}, rng);
        case Voice::arp:
            return renderPluck({hz, 1.8, 1.5, 0.4, 0.25}, rng);
        case Voice::bass:
            return renderPluck({hz, std::min(5.0, n.length + 1.0), 3.5, 0.3, 0.3}, rng);
        case Voice::flute:
            return renderFlute({hz, n.length, 0.05}, rng);
        case Voice::bell:
            return renderBell({hz, std::max(3.0, n.length), 3.0, 0.3}, rng);
        case Voice::pad:
            // The third value is a third of the length up to 1.5: a 3-second pad gets 1, a
            // 6-second pad 1.5.
            return renderPad({hz, n.length, std::min(1.5, n.length / 3), 1.5, 0});
        case Voice::wood:
            return renderWoodBlock({1050, 0.12, 0.025}, rng);
    }
    return {};
}

}  // namespace

const std::vector<TrackPlan>& trackPlans() {
    // Built once on the first call, so the returned reference stays valid. Fields left out of a
    // plan take their defaults from TrackPlan.
    static const std::vector<TrackPlan> plans{
        {.name = "bgm_east_morning_mist",
         .seed = 0x6d6f726e696e67ull,
         .bpm = 64,
         .tonic = 62,  // D
         .mode = kGong,
         .sections = "IAABACABBAAO",
         .themeVoice = Voice::pluck,
         .contrastVoice = Voice::flute},
        {.name = "bgm_east_bamboo_shade",
         .seed = 0x62616d626f6full,
         .bpm = 58,
         .tonic = 57,  // A
         .mode = kYu,
         .sections = "IAABCAABACO",
         .themeVoice = Voice::flute,
         .contrastVoice = Voice::pluck,
         .arpDensity = 0.85,
         .arpStepsPerBeat = 1},
        {.name = "bgm_east_lantern_court",
         .seed = 0x6c616e7465726eull,
         .bpm = 72,
         .tonic = 60,  // C
         .mode = kZhi,
         .sections = "IAABAACABBACAO",
         .themeVoice = Voice::pluck,
         .contrastVoice = Voice::pluck,
         .arpDensity = 0.6,
         .woodBlock = true,
         .reverbWet = 0.25},
        {.name = "bgm_east_snow_temple",
         .seed = 0x736e6f77ull,
         .bpm = 54,
         .tonic = 64,  // E
         .mode = kShang,
         .sections = "IACBACABCO",
         .themeVoice = Voice::flute,
         .contrastVoice = Voice::bell,
         .arpDensity = 0.4,
         .reverbWet = 0.42},
    };
    return plans;
}

std::vector<Note> compose(const TrackPlan& plan) {
    return Composer(plan).run();
}

Stereo renderTrack(const TrackPlan& plan) {
    const std::vector<Note> score = compose(plan);
    const double tail = 6.0;
    Stereo dry(toFrames(plan.seconds() + tail));
    // Separate from the composer's generator, so a change in how voices use random numbers leaves
    // the score alone.
    MergeRNG rng(plan.seed ^ 0x72656e646572ull);
    for (const Note& note : score) {
        Mono sound = renderNote(note, rng);
        const double p = peak(sound);
        // A silent note would otherwise cause a division by zero below.
        if (p <= 0) {
            continue;
        }
        // The pad's two sides beat against each other a little, for width.
        if (note.voice == Voice::pad) {
            mixInto(dry, sound, note.start, voiceGain(note.voice) * note.velocity / p, -0.6);
            // The same pad with a different last value, placed opposite the first. It takes no
            // generator, so the second rendering does not shift the draws of later notes. Both
            // sides share the first one's peak.
            Mono other = renderPad(
                {midiToHz(note.midi), note.length, std::min(1.5, note.length / 3), 1.5, 4.0});
            mixInto(dry, other, note.start, voiceGain(note.voice) * note.velocity / p, 0.6);
            continue;
        }
        mixInto(dry, sound, note.start, voiceGain(note.voice) * note.velocity / p, note.pan);
    }
    const Stereo wet = reverb(dry, 0.85, 0.5);
    Stereo mix(dry.frames());
    for (std::size_t n = 0; n < dry.frames(); ++n) {
        mix.left[n] = float(dry.left[n] + plan.reverbWet * 2.0 * wet.left[n]);
        mix.right[n] = float(dry.right[n] + plan.reverbWet * 2.0 * wet.right[n]);
    }
    // Every piece at the same quiet level, with headroom for its loudest moment.
    const double level = rms(mix);
    // Loudness first, then the ceiling, which wins. A mix with rms 0.03 and peak 0.4 is tripled,
    // its peak of 1.2 is then cut to 0.89, and its rms ends near 0.067.
    if (level > 0) {
        scale(mix, 0.09 / level);
    }
    const double top = peak(mix);
    if (top > 0.89) {
        scale(mix, 0.89 / top);
    }
    // Faded last, so the quiet ends do not weigh on the rms measured above.
    fade(mix, 1.0, tail);
    return mix;
}

}  // namespace sound
