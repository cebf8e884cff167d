/*
 * Computes sounds sample by sample as floats and writes them out as wave files. The render
 * functions turn a settings struct into a new Mono buffer, shaped by Biquad filters and an
 * envelope; those that need noise or random phases draw them from the caller's generator, so the
 * order of calls affects the result. mixInto adds such buffers to a bus that must already have its
 * full length, because it never grows the bus. reverb returns a separate wet signal for the caller
 * to blend, and scale and fade work in place. Levels should be settled before writeWave, which
 * clips whatever lies outside -1 to 1.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace sound {

namespace {

// A uniform draw in [-1, 1).
double noise(MergeRNG& rng) {
    return randomHalfOpen(rng, -1.0, 1.0);
}

// A one-cycle table of a sum of harmonics, read with linear interpolation.
class Wavetable {
public:
    static constexpr int kSize = 4096;
    // The extra last entry repeats the start of the cycle, so at() can read i + 1 without
    // wrapping: a phase just under 1 gives i = 4095 and reads entry 4096.
    explicit Wavetable(const std::vector<double>& harmonics) : m_table(kSize + 1) {
        for (int i = 0; i <= kSize; ++i) {
            double v = 0;
            for (std::size_t k = 0; k < harmonics.size(); ++k) {
                // harmonics[0] is the fundamental, hence k + 1. The weights are not normalised, so
                // the table's peak may exceed 1.
                v += harmonics[k] * std::sin(2 * kPi * double(k + 1) * i / kSize);
            }
            m_table[std::size_t(i)] = v;
        }
    }
    // A phase outside the range would index beyond the table, so callers subtract the floor after
    // every step.
    double at(double phase) const {  // phase in cycles, [0, 1)
        const double x = phase * kSize;
        const int i = int(x);
        const double f = x - i;
        return m_table[std::size_t(i)] * (1 - f) + m_table[std::size_t(i + 1)] * f;
    }

private:
    std::vector<double> m_table;
};

const Wavetable& fluteTable() {
    // Built once, on the first call, then shared by every note. The table is not limited by pitch:
    // its fourth harmonic stays below half the sample rate only for notes up to about 5512 Hz.
    static const Wavetable table({1.0, 0.22, 0.07, 0.025});
    return table;
}

const Wavetable& padTable() {
    static const Wavetable table({1.0, 0.35, 0.16, 0.07, 0.03});
    return table;
}

}  // namespace

double midiToHz(double midi) {
    // Note 69 is 440 Hz and twelve steps double it: 62 gives 440 * 2^(-7/12), about 293.7 Hz.
    // Fractions of a step work too.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {

// The terms shared by the three filter shapes. hz must lie between 0 and half of kRate, and q
// above 0, to keep alpha positive and the filter stable; a larger q gives a smaller alpha and a
// narrower resonance.
struct Angle {
    double alpha, cosine;
    Angle(double hz, double q) {
        const double w = 2 * kPi * hz / kRate;
        alpha = std::sin(w) / (2 * q);
        cosine = std::cos(w);
    }
};

}  // namespace

// Divides everything by a0, so that process() can leave out the factor on its own output.
Biquad Biquad::make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

Biquad Biquad::lowPass(double hz, double q) {
    const Angle a(hz, q);
    return make((1 - a.cosine) / 2, 1 - a.cosine, (1 - a.cosine) / 2, 1 + a.alpha, -2 * a.cosine,
                1 - a.alpha);
}

Biquad Biquad::highPass(double hz, double q) {
    const Angle a(hz, q);
    return make((1 + a.cosine) / 2, -(1 + a.cosine), (1 + a.cosine) / 2, 1 + a.alpha, -2 * a.cosine,
                1 - a.alpha);
}

Biquad Biquad::bandPass(double hz, double q) {
    const Angle a(hz, q);
    // With b0 = alpha the gain at the centre frequency is 1 whatever q is, so a narrower band does
    // not become louder at its peak.
    return make(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

// The output depends on the two previous inputs and outputs, so samples must come in order and
// each separate signal needs its own Biquad. The history stays in double; only the returned value
// is rounded to float.
float Biquad::process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

Mono renderPluck(const Pluck& p, MergeRNG& rng) {
    const std::size_t frames = toFrames(p.seconds);
    Mono out(frames, 0.0f);
    // Step 1. The loop: an integer delay, tuned by a first-order all-pass for the fraction
    // (the averaging filter in the loop adds half a sample).
    const double period = double(kRate) / p.hz - 0.5;
    // For 440 Hz the period is 100.227 - 0.5 = 99.727 samples, so length is 99, fraction 0.727 and
    // tune 0.273 / 1.727, about 0.158. The minimum of 2 keeps the line from being empty, which the
    // modulo and the mean below rely on.
    const int length = std::max(2, int(std::floor(period)));
    const double fraction = period - length;
    const double tune = (1 - fraction) / (1 + fraction);
    // The loop is passed hz times a second, so decay * hz passes multiply up to 10^-3, which is
    // -60 dB. At 440 Hz and 2.5 s that is 1100 passes of about 0.9937 each.
    const double loss = std::pow(10.0, -3.0 / (p.decay * p.hz));

    // Step 2. The excitation: noise, softened by the brightness, with the comb of the pick
    // position, free of any offset.
    std::vector<double> line(std::size_t(length), 0.0);
    // Brightness 1 gives 0.15 and lets lp follow 85% of each noise step; brightness 0 gives 0.95
    // and only 5%, a much duller burst.
    const double smooth = 0.15 + 0.8 * (1 - std::clamp(p.brightness, 0.0, 1.0));
    double lp = 0;
    for (double& v : line) {
        lp += (noise(rng) - lp) * (1 - smooth);
        v = lp;
    }
    const int pick = std::max(1, int(p.pickPosition * length));
    // The comb needs the unshaped samples behind it. Written back into line, it would read values
    // already shaped and turn into a feedback filter.
    std::vector<double> shaped(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        shaped[i] = line[i] - (i >= std::size_t(pick) ? line[i - std::size_t(pick)] : 0.0);
    }
    // The averaging and the all-pass both let a constant through at full gain, so an offset would
    // circulate with the note and fade only through loss.
    double mean = 0;
    for (double v : shaped) {
        mean += v;
    }
    mean /= double(shaped.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        line[i] = shaped[i] - mean;
    }

    // Step 3. Circulate.
    double previous = 0, apIn = 0, apOut = 0;
    std::size_t index = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        // The sample is heard before it is filtered, so the first pass plays the excitation itself
        // and each later pass is a little duller. The slot just read takes the filtered value,
        // which makes the delay exactly one line length.
        const double v = line[index];
        const double averaged = 0.5 * (v + previous);
        previous = v;
        const double tuned = tune * averaged + apIn - tune * apOut;
        apIn = averaged;
        apOut = tuned;
        line[index] = tuned * loss;
        index = (index + 1) % line.size();
        out[n] = float(v);
    }

    // Step 4. A wooden body and a gentle top, so the string never turns sharp.
    Biquad body = Biquad::bandPass(std::min(2.0 * p.hz, 900.0), 1.2);
    Biquad top = Biquad::lowPass(std::min(5000.0, 4.0 * p.hz + 1200.0));
    for (float& s : out) {
        s = top.process(s + 0.35f * body.process(s));
    }
    // The rendered length can end before the string has died away (2 s against a decay of 2.5 s by
    // default), so the closing fade is what brings it to zero.
    fade(out, 0.0015, std::min(0.05, p.seconds / 4));
    return out;
}

Mono renderBell(const Bell& b, MergeRNG& rng) {
    // Partials of a small temple bowl: ratio, weight, decay relative to the lowest.
    struct Partial {
        double ratio, weight, life;
    };
    // The first two partials lie 0.4% apart and beat against each other: at 880 Hz the second is
    // 3.52 Hz higher, giving about three and a half swells a second.
    static constexpr std::array<Partial, 6> kPartials{{{1.0, 1.0, 1.0},
                                                       {1.004, 0.6, 0.9},
                                                       {2.76, 0.45, 0.45},
                                                       {5.40, 0.22, 0.25},
                                                       {8.93, 0.10, 0.14},
                                                       {13.34, 0.05, 0.08}}};
    const std::size_t frames = toFrames(b.seconds);
    Mono out(frames, 0.0f);
    for (std::size_t k = 0; k < kPartials.size(); ++k) {
        const Partial& partial = kPartials[k];
        const double hz = b.hz * partial.ratio;
        // Keeps partials well below half the sample rate. At 880 Hz the top one is 11739 Hz and
        // sounds; at 900 Hz it is 12006 Hz and is dropped. The skip comes before the random phase,
        // so a dropped partial uses no draw.
        if (hz > 12000) {
            continue;
        }
        // Brightness 0.5 leaves the table's weights as they are (0.3 + 0.7 = 1). The beating pair
        // at the bottom is not affected by it.
        const double weight = partial.weight * (k < 2 ? 1.0 : 0.3 + 1.4 * b.brightness);
        const double tau = b.decay * partial.life / 6.9;  // e^-6.9 is -60 dB
        const double phase0 = randomHalfOpen(rng, 0.0, 2 * kPi);
        // A rotating phasor: one multiplication a sample instead of a sine.
        const double w = 2 * kPi * hz / kRate;
        double re = std::cos(phase0), im = std::sin(phase0);
        const double cr = std::cos(w), ci = std::sin(w);
        const double fall = std::exp(-1.0 / (tau * kRate));
        double amp = weight;
        for (std::size_t n = 0; n < frames; ++n) {
            out[n] += float(amp * im);
            // The new real part waits in nre because the imaginary part still needs the old one.
            const double nre = re * cr - im * ci;
            im = re * ci + im * cr;
            re = nre;
            amp *= fall;
            if ((n & 1023) == 0) {  // keep the phasor on the unit circle
                const double norm = 1.0 / std::hypot(re, im);
                re *= norm;
                im *= norm;
            }
        }
    }
    // A soft strike: a breath of filtered noise at the start.
    Biquad strike = Biquad::bandPass(std::min(b.hz * 2.76, 9000.0), 2.0);
    const std::size_t strikeFrames = std::min(frames, toFrames(0.012));
    for (std::size_t n = 0; n < strikeFrames; ++n) {
        // Falls in a straight line from 1 towards 0 over about 12 ms, or over the whole sound if
        // that is shorter.
        const double env = 1.0 - double(n) / double(strikeFrames);
        out[n] += float(0.25 * env * strike.process(float(noise(rng))));
    }
    fade(out, 0.002, std::min(0.2, b.seconds / 4));
    return out;
}

Mono renderFlute(const Flute& f, MergeRNG& rng) {
    // A short note gets a shorter attack, so it still reaches full level within the first third of
    // its held length.
    const double attack = std::min(0.12, f.seconds / 3), release = 0.22;
    const std::size_t frames = toFrames(f.seconds + release);
    Mono out(frames, 0.0f);
    Biquad breathBand = Biquad::bandPass(std::min(f.hz * 2.0, 8000.0), 1.5);
    double phase = 0;
    const double vibratoHz = 5.1;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / kRate;
        double env = t < attack ? std::sin(0.5 * kPi * t / attack) : 1.0;
        if (t > f.seconds) {
            // The time constant is 0.055 s, so the level is down to e^-4, about 2%, when the
            // buffer ends; the fade below removes the rest.
            env *= std::exp(-(t - f.seconds) / (release / 4));
        }
        // The vibrato comes in late, as a player's does.
        const double depth = 0.004 * std::clamp((t - 0.35) / 0.5, 0.0, 1.0);
        const double hz = f.hz * (1 + depth * std::sin(2 * kPi * vibratoHz * t));
        // The phase is accumulated rather than computed from t, because hz changes from sample to
        // sample and the wave must stay continuous.
        phase += hz / kRate;
        phase -= std::floor(phase);
        const double tone = fluteTable().at(phase);
        // The noise is filtered around the octave above the note. It is multiplied by env again
        // below, so the breath grows and fades a little more steeply than the tone.
        const double air = breathBand.process(float(noise(rng))) * (0.6 + 0.4 * env);
        out[n] = float(env * (0.8 * tone + f.breath * 6 * air));
    }
    Biquad top = Biquad::lowPass(std::min(6000.0, f.hz * 5));
    for (float& s : out) {
        s = top.process(s);
    }
    fade(out, 0.002, 0.03);
    return out;
}

// Uses no random numbers, so equal settings give equal samples. It also needs no fade call: the
// envelope itself rises from zero and returns to zero, provided attack and release are above 0.
Mono renderPad(const Pad& p) {
    const std::size_t frames = toFrames(p.seconds + p.release);
    Mono out(frames, 0.0f);
    const double hz = p.hz * std::pow(2.0, p.detuneCents / 1200.0);
    // The second oscillator starts 0.37 of a cycle away, so the two do not begin in step. At 220
    // Hz they drift apart by 0.77 Hz, one swell in about 1.3 s.
    double phase = 0, phase2 = 0.37;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / kRate;
        double env = t < p.attack ? 0.5 - 0.5 * std::cos(kPi * t / p.attack) : 1.0;
        if (t > p.seconds) {
            const double r = std::min(1.0, (t - p.seconds) / p.release);
            // Multiplies the attack instead of replacing it, so a pad held for less than its
            // attack enters the release without a jump in level.
            env *= 0.5 + 0.5 * std::cos(kPi * r);
        }
        phase += hz / kRate;
        phase -= std::floor(phase);
        phase2 += hz * 1.0035 / kRate;  // a slow beating keeps it alive
        phase2 -= std::floor(phase2);
        out[n] = float(env * 0.5 * (padTable().at(phase) + padTable().at(phase2)));
    }
    Biquad warm = Biquad::lowPass(std::min(2500.0, hz * 4));
    for (float& s : out) {
        s = warm.process(s);
    }
    return out;
}

Mono renderWoodBlock(const WoodBlock& w, MergeRNG& rng) {
    const std::size_t frames = toFrames(w.seconds);
    Mono out(frames, 0.0f);
    // Two narrow resonances ring from one short burst of noise. decay is here the time in which
    // the level falls to 1/e, not the time to fall by 60 dB as in Pluck and Bell.
    Biquad low = Biquad::bandPass(w.hz, 18);
    Biquad high = Biquad::bandPass(w.hz * 2.32, 14);
    const std::size_t hit = toFrames(0.0015);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / kRate;
        // The burst lasts 66 samples. After it the filters must still run on zeros, since their
        // ringing is the sound.
        const float excite = n < hit ? float(noise(rng) * (1.0 - double(n) / double(hit))) : 0.0f;
        const double env = std::exp(-t / w.decay);
        out[n] = float(env * (low.process(excite) * 6.0 + high.process(excite) * 2.5) +
                       0.3 * std::exp(-t / (w.decay * 0.6)) * std::sin(2 * kPi * w.hz * 0.5 * t));
    }
    Biquad top = Biquad::lowPass(5000);
    for (float& s : out) {
        s = top.process(s);
    }
    fade(out, 0.0005, std::min(0.03, w.seconds / 3));
    return out;
}

// Adds without limiting, and drops whatever runs past the end of the bus. A negative time counts
// as 0, because toFrames returns 0 for it. Both sides of the bus must have the same length.
void mixInto(Stereo& bus, const Mono& sound, double atSeconds, double gain, double pan) {
    const std::size_t start = toFrames(atSeconds);
    // The squares of the two gains always sum to gain squared: pan 0 gives 0.707 on each side, pan
    // -1 gives 1 and 0. Loudness therefore holds steady as a sound moves across.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;  // constant power
    const float gl = float(gain * std::cos(angle)), gr = float(gain * std::sin(angle));
    for (std::size_t i = 0; i < sound.size() && start + i < bus.frames(); ++i) {
        bus.left[start + i] += gl * sound[i];
        bus.right[start + i] += gr * sound[i];
    }
}

void mixInto(Mono& bus, const Mono& sound, double atSeconds, double gain) {
    const std::size_t start = toFrames(atSeconds);
    for (std::size_t i = 0; i < sound.size() && start + i < bus.size(); ++i) {
        bus[start + i] += float(gain) * sound[i];
    }
}

namespace {

// An echo repeating every m_line.size() samples. The low-pass in m_store sits inside the feedback,
// so high frequencies lose more on every round. feedback must stay below 1 or the echo would never
// die away; the length must not be 0.
class Comb {
public:
    explicit Comb(std::size_t length) : m_line(length, 0.0f) {}
    float process(float x, float feedback, float damp) {
        const float y = m_line[m_index];
        m_store = y * (1 - damp) + m_store * damp;
        m_line[m_index] = x + m_store * feedback;
        m_index = (m_index + 1) % m_line.size();
        return y;
    }

private:
    std::vector<float> m_line;
    std::size_t m_index = 0;
    float m_store = 0;
};

// Thickens the echoes without a long tail of its own: a single 1 comes out as -1 at once, then 1,
// 0.5, 0.25 and so on, one line length apart.
class AllPass {
public:
    explicit AllPass(std::size_t length) : m_line(length, 0.0f) {}
    float process(float x) {
        const float delayed = m_line[m_index];
        const float y = -x + delayed;
        m_line[m_index] = x + delayed * 0.5f;
        m_index = (m_index + 1) % m_line.size();
        return y;
    }

private:
    std::vector<float> m_line;
    std::size_t m_index = 0;
};

// Runs the combs side by side, sums them and sends the sum through the all-passes in turn. The
// delays are in samples, so they hold for this kRate: 1116 is about 25 ms. The output is as long
// as the input, so silence must follow the last sound in the bus if its tail is to be heard.
Mono reverbSide(const Mono& in, double roomSize, double damping, std::size_t spread) {
    static constexpr std::array<std::size_t, 8> kCombs{1116, 1188, 1277, 1356,
                                                       1422, 1491, 1557, 1617};
    static constexpr std::array<std::size_t, 4> kAllPasses{556, 441, 341, 225};
    std::vector<Comb> combs;
    for (std::size_t length : kCombs) {
        combs.emplace_back(length + spread);
    }
    std::vector<AllPass> passes;
    for (std::size_t length : kAllPasses) {
        passes.emplace_back(length + spread);
    }
    // roomSize 0 to 1 gives a feedback of 0.7 to 0.98; from about 1.07 it would reach 1 and the
    // tail would no longer decay.
    const float feedback = float(0.7 + 0.28 * roomSize), damp = float(0.4 * damping);
    Mono out(in.size(), 0.0f);
    for (std::size_t n = 0; n < in.size(); ++n) {
        // Makes up for the gain of eight combs. At roomSize 0.5 the feedback is 0.84, so a
        // constant input grows by 8 / 0.16 = 50, and 50 * 0.015 brings it to 0.75.
        const float x = in[n] * 0.015f;
        float sum = 0;
        for (Comb& c : combs) {
            sum += c.process(x, feedback, damp);
        }
        for (AllPass& a : passes) {
            sum = a.process(sum);
        }
        out[n] = sum;
    }
    return out;
}

}  // namespace

// Both sides hear the same mono sum, so the pan of a sound does not carry into its reverb. The
// width comes from the right side's delays, which are 23 samples (about half a millisecond)
// longer.
Stereo reverb(const Stereo& dry, double roomSize, double damping) {
    Mono mid(dry.frames());
    for (std::size_t n = 0; n < dry.frames(); ++n) {
        mid[n] = 0.5f * (dry.left[n] + dry.right[n]);
    }
    Stereo wet;
    wet.left = reverbSide(mid, roomSize, damping, 0);
    wet.right = reverbSide(mid, roomSize, damping, 23);
    return wet;
}

double peak(const Mono& s) {
    double p = 0;
    for (float v : s) {
        p = std::max(p, double(std::fabs(v)));
    }
    return p;
}

double peak(const Stereo& s) {
    return std::max(peak(s.left), peak(s.right));
}

// The mean is taken over both channels together, hence the 2 in the divisor; an empty sound gives
// 0 instead of a division by zero.
double rms(const Stereo& s) {
    double sum = 0;
    for (std::size_t n = 0; n < s.frames(); ++n) {
        sum += double(s.left[n]) * s.left[n] + double(s.right[n]) * s.right[n];
    }
    return s.frames() ? std::sqrt(sum / (2.0 * double(s.frames()))) : 0.0;
}

void scale(Mono& s, double gain) {
    for (float& v : s) {
        v = float(v * gain);
    }
}

void scale(Stereo& s, double gain) {
    scale(s.left, gain);
    scale(s.right, gain);
}

// The gain is 0 at the outermost sample of each end. Times longer than the sound are cut to its
// length, and where the two fades overlap both apply. A time of 0 leaves that end untouched.
void fade(Mono& s, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(s.size(), toFrames(inSeconds));
    const std::size_t out = std::min(s.size(), toFrames(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        s[i] = float(s[i] * (0.5 - 0.5 * std::cos(kPi * double(i) / double(in))));
    }
    for (std::size_t i = 0; i < out; ++i) {
        const std::size_t n = s.size() - 1 - i;
        s[n] = float(s[n] * (0.5 - 0.5 * std::cos(kPi * double(i) / double(out))));
    }
}

void fade(Stereo& s, double inSeconds, double outSeconds) {
    fade(s.left, inSeconds, outSeconds);
    fade(s.right, inSeconds, outSeconds);
}

namespace {

// Lowest byte first whatever the machine's own order, as WAV requires: 44100 (0xAC44) in four
// bytes becomes 44 AC 00 00.
void putLE(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
    }
}

// Needs at least one channel, and every channel as long as the first, whose size sets the frame
// count. The whole file is built in memory before the path is opened.
bool write(const std::string& path, const std::vector<const Mono*>& channels) {
    const std::uint32_t frames = std::uint32_t(channels.front()->size());
    const std::uint16_t count = std::uint16_t(channels.size());
    const std::uint32_t dataBytes = frames * count * 2;
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    for (char c : std::string("RIFF")) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header minus 8 is 36.
    putLE(bytes, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt ")) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    putLE(bytes, 16, 4);
    putLE(bytes, 1, 2);  // PCM
    putLE(bytes, count, 2);
    putLE(bytes, kRate, 4);
    putLE(bytes, kRate * count * 2, 4);
    putLE(bytes, count * 2u, 2);
    putLE(bytes, 16, 2);
    for (char c : std::string("data")) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    putLE(bytes, dataBytes, 4);
    for (std::uint32_t n = 0; n < frames; ++n) {
        // Samples are interleaved, left then right for each frame. The clamp comes before the
        // conversion because a value beyond 1 would not fit in 16 bits.
        for (std::uint16_t c = 0; c < count; ++c) {
            const double v = std::clamp(double((*channels[c])[n]), -1.0, 1.0);
            const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0));
            putLE(bytes, static_cast<std::uint16_t>(sample), 2);
        }
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Closing flushes the last buffered bytes and can itself fail, so its result counts too. It
    // stands first in the condition so that it runs even after a short write, and release() keeps
    // the pointer from closing the file a second time.
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace

bool writeWave(const std::string& path, const Mono& sound) {
    return write(path, {&sound});
}

bool writeWave(const std::string& path, const Stereo& sound) {
    return write(path, {&sound.left, &sound.right});
}

}  // namespace sound
