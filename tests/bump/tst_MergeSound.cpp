// Bump's merge notes as heard: chimes and runs on the engine's voices at their times, the mute
// switch, an engine that cannot start, the pre-built notes, a rendered chime whose pitches a
// frequency analysis finds in its WAV file, and the real output on a machine without a device.
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "bump/BumpModelFixture.h"
#include "bump/rules/MergeVoiceMixer.h"
#include "foundation/SoundManager.h"
#include "platform/AudioOutput.h"
#include "sound/Synth.h"

using namespace bumptest;
using Play = FakeMergeEngine::Play;

namespace {

// The samples of a 16-bit mono WAV file, read back as the format check finds it.
std::vector<double> readWave(const QString& path) {
    // Any other format gives an empty result, which the caller notices when it compares sample
    // counts.
    AudioFiles::WaveFormat format;
    QString error;
    if (!AudioFiles::checkWave(path, &format, &error) || format.channels != 1 ||
        format.bitsPerSample != 16 || format.sampleRate != mergenotes::kSampleRate) {
        return {};
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The samples begin 8 bytes after the chunk's name: 4 for the name itself and 4 for the
    // chunk's size. With the name at byte 36, the first sample is at byte 44.
    const qsizetype data = bytes.indexOf("data");
    std::vector<double> samples;
    for (qsizetype at = data + 8; at + 1 < bytes.size(); at += 2) {
        // Dividing by 32768 maps the 16-bit range to -1 up to just below 1, so 16384 becomes 0.5.
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at) / 32768.0);
    }
    return samples;
}

// The samples of a stretch under a Hann window, so that each tone shows as one narrow peak.
std::vector<double> windowed(const std::vector<double>& s, std::size_t from, std::size_t to) {
    // The stretch is half-open, from up to but not including to, and both must lie within the
    // samples because nothing here checks them.
    std::vector<double> out(s.begin() + static_cast<std::ptrdiff_t>(from),
                            s.begin() + static_cast<std::ptrdiff_t>(to));
    const double length = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The weight is 0 at the first sample, 1 in the middle and near 0 again at the end.
        // Without this fade the cut edges would spread each tone's power over distant frequencies
        // and add false peaks.
        out[i] *= 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / length);
    }
    return out;
}

// The power of one frequency (Goertzel).
double powerAt(const std::vector<double>& s, double hz) {
    // One pass over the samples keeps just the last two states, a and b, and the squared magnitude
    // follows from them at the end. The frequency need not fit the stretch a whole number of
    // times. The result is not scaled by length, so compare powers only within one stretch.
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * hz / mergenotes::kSampleRate);
    double a = 0, b = 0;
    for (double x : s) {
        const double c = x + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

// The strongest spectral peaks of a stretch between 200 Hz and 3 kHz, at 0.25 Hz steps, in
// rising frequency.
std::vector<double> peaks(const std::vector<double>& samples, std::size_t from, std::size_t to,
                          std::size_t count) {
    const std::vector<double> s = windowed(samples, from, to);
    std::vector<std::pair<double, double>> spectrum;
    // This tries 11201 frequencies, each with a full pass over the stretch, so longer stretches
    // cost time in proportion. A step of 0.25 is exact in binary, so no rounding error builds up
    // and 3000 Hz is included.
    for (double hz = 200.0; hz <= 3000.0; hz += 0.25) {
        spectrum.push_back({hz, powerAt(s, hz)});
    }
    std::vector<std::pair<double, double>> found;
    for (std::size_t i = 1; i + 1 < spectrum.size(); ++i) {
        // Strict on the left but not on the right, so two equal neighbours at a top count as one
        // peak. The first and last frequencies have only one neighbour and are not considered.
        if (spectrum[i].second > spectrum[i - 1].second &&
            spectrum[i].second >= spectrum[i + 1].second) {
            found.push_back(spectrum[i]);
        }
    }
    // Ordered by power first to keep the strongest, then by frequency below so that callers can
    // compare by position. Fewer than count may come back, so callers check the size.
    std::sort(found.begin(), found.end(),
              [](const auto& x, const auto& y) { return x.second > y.second; });
    std::vector<double> hz;
    for (std::size_t i = 0; i < std::min(count, found.size()); ++i) {
        hz.push_back(found[i].first);
    }
    std::sort(hz.begin(), hz.end());
    return hz;
}

}  // namespace

// Each test drives the shared MergeSound against a fake engine that records set-ups, starts and
// plays instead of making sound. Cues fall due as the test advances the clock, so start times can
// be compared exactly. The helpers go through m_env and are valid only between init and cleanup.
class MergeSoundTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelEnvironment> m_env;

    ModelEnvironment& env() { return *m_env; }
    FakeMergeEngine& engine() { return env().engine(); }
    MergeSound& sound() { return MergeSound::shared(); }
    std::int64_t now() { return env().clock().scheduler().nowMs(); }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ModelEnvironment>(); }
    // Destroyed here rather than by the next init's assignment, which would build the new
    // environment while the old one still existed.
    void cleanup() { m_env.reset(); }

    void chimePlaysFallingNotesOnVoicesInTurn();
    void runRisesAfterItsDelay();
    void mutedEffectsLeaveTheEngineAlone();
    void engineThatCannotStartIsTriedAgain();
    void singleNoteWhileTheEngineIsStoppedIsSkipped();
    void seventhNoteTakesTheFirstVoiceAgain();
    void warmUpBuildsTheLadderOnce();
    void deviceChangeRestartsTheEngine();
    void renderedChimeHasItsPitches();
    void realOutputWithoutADeviceStaysSilent();
};

void MergeSoundTest::chimePlaysFallingNotesOnVoicesInTurn() {
    QSignalSpy chimes(&sound(), &MergeSound::chimeStarted);
    const std::int64_t t = now();
    sound().mergeChime(3, 5);
    QCOMPARE(engine().events, QStringList{QStringLiteral("setUp 6 0.8")});
    QCOMPARE(chimes.count(), 1);
    env().clock().advance(Scheduler::Duration(200));
    // Each entry is voice, note and start time. The notes step down from 3 but stop at 2, so the
    // third repeats it. Five merges still give three notes: a fourth, 55 ms later at 165, would
    // fall within the 200 ms.
    QCOMPARE(engine().plays, (std::vector<Play>{{0, 3, t}, {1, 2, t + 55}, {2, 2, t + 110}}));

    engine().plays.clear();
    sound().mergeChime(12, 1);
    env().clock().advance(Scheduler::Duration(200));
    QCOMPARE(engine().notes(), std::vector<int>{12});
    // No merge, no chime.
    sound().mergeChime(12, 0);
    env().clock().advance(Scheduler::Duration(200));
    // Still the one play from the chime before, as the list was not cleared; the signal count
    // likewise stays at 2.
    QCOMPARE(engine().plays.size(), std::size_t(1));
    QCOMPARE(chimes.count(), 2);
}

void MergeSoundTest::runRisesAfterItsDelay() {
    const std::int64_t t = now();
    sound().playRun(1);
    // One millisecond short of the 120 ms delay. The next advance reaches 519 ms, well past 270,
    // where a third note at the same 75 ms spacing would have shown.
    env().clock().advance(Scheduler::Duration(119));
    QVERIFY(engine().plays.empty());
    env().clock().advance(Scheduler::Duration(400));
    QCOMPARE(engine().plays, (std::vector<Play>{{0, 10, t + 120}, {1, 12, t + 195}}));
}

void MergeSoundTest::mutedEffectsLeaveTheEngineAlone() {
    SoundManager::shared().setSfxMuted(true);
    sound().mergeChime(9, 2);
    sound().playRun(3);
    env().clock().advance(Scheduler::Duration(1000));
    // Muting is tested before the engine is touched: it is not even set up, let alone started.
    QCOMPARE(engine().setUps, 0);
    QCOMPARE(engine().starts, 0);
    QVERIFY(engine().plays.empty());
    SoundManager::shared().setSfxMuted(false);
}

void MergeSoundTest::engineThatCannotStartIsTriedAgain() {
    engine().canStart = false;
    sound().mergeChime(5, 1);
    sound().playRun(2);
    env().clock().advance(Scheduler::Duration(1000));
    QVERIFY(!sound().started());
    QVERIFY(engine().plays.empty());
    QCOMPARE(engine().setUps, 1);
    // The chime and the run each try to start the engine, while the set-up is done once and kept.
    QCOMPARE(engine().starts, 2);
    engine().canStart = true;
    sound().mergeChime(5, 1);
    env().clock().advance(Scheduler::Duration(100));
    QVERIFY(sound().started());
    // Only the new chime's note is heard; nothing from the failed chime or run is played late.
    QCOMPARE(engine().notes(), std::vector<int>{5});
}

void MergeSoundTest::singleNoteWhileTheEngineIsStoppedIsSkipped() {
    // Before any set-up, then with an engine that stopped: the note is dropped, nothing fails.
    sound().playNote(7);
    QVERIFY(engine().plays.empty());
    sound().ensureEngine();
    engine().running = false;
    sound().playNote(7);
    QVERIFY(engine().plays.empty());
    // Still the single start from ensureEngine: playNote does not restart a stopped engine.
    QCOMPARE(engine().starts, 1);
    engine().running = true;
    // Single notes (the lab's climb) bypass the mute switch.
    SoundManager::shared().setSfxMuted(true);
    sound().playNote(7);
    QCOMPARE(engine().notes(), std::vector<int>{7});
    SoundManager::shared().setSfxMuted(false);
}

void MergeSoundTest::seventhNoteTakesTheFirstVoiceAgain() {
    sound().ensureEngine();
    // Seven notes for six voices, numbered 0 to 5, so the seventh wraps round to voice 0.
    for (int note = 2; note <= 8; ++note) {
        sound().playNote(note);
    }
    std::vector<int> voices;
    for (const Play& play : engine().plays) {
        voices.push_back(play.voice);
    }
    QCOMPARE(voices, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

void MergeSoundTest::warmUpBuildsTheLadderOnce() {
    sound().warmUp();
    QCOMPARE(sound().cachedNotes(), std::size_t(18));
    QCOMPARE(engine().setUps, 1);
    const auto first = sound().buffer(12);
    sound().warmUp();
    QCOMPARE(sound().cachedNotes(), std::size_t(18));
    // The same buffer comes back, which shows that the second warm-up reused the stored notes.
    QCOMPARE(sound().buffer(12), first);
    QCOMPARE(engine().setUps, 1);
    QCOMPARE(first->samples.size(), mergeNoteFrames());
}

void MergeSoundTest::deviceChangeRestartsTheEngine() {
    sound().ensureEngine();
    QVERIFY(sound().started());
    engine().changeConfiguration();
    // Advancing by zero runs work that is already due without moving time on. The engine is then
    // started a second time but not set up again.
    env().clock().advance(Scheduler::Duration(0));
    QVERIFY(sound().started());
    QCOMPARE(engine().starts, 2);
    QCOMPARE(engine().setUps, 1);
}

void MergeSoundTest::renderedChimeHasItsPitches() {
    // The chime of a move with three merges up to 8 Wan: 8 Wan, 4 Wan, 2 Wan, 55 ms apart.
    const std::vector<float> rendered = renderMergeCues(mergeChimeCues(12, 3));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chime.wav"));
    QVERIFY(sound::writeWave(path.toStdString(), rendered));
    const std::vector<double> samples = readWave(path);
    QCOMPARE(samples.size(), rendered.size());

    // Alone for its first 55 ms: the 8 Wan's note, C6.
    const std::vector<double> first = peaks(samples, 0, 2425, 1);
    QCOMPARE(first.size(), std::size_t(1));
    QVERIFY2(std::abs(first[0] - 1046.52) < 12, qPrintable(QString::number(first[0])));
    // Once all three sound: C6, A5 and G5 of the pentatonic scale, a second each.
    const std::size_t from = 4851 + 441;
    const std::vector<double> all = peaks(samples, from, from + 44100 / 2, 3);
    // In rising frequency, as peaks returns them, which is the reverse of the order in which the
    // notes start.
    const double expected[] = {783.99, 880.00, 1046.52};
    QCOMPARE(all.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY2(std::abs(all[i] - expected[i]) < 1.0,
                 qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(all[i]).arg(expected[i])));
    }
}

void MergeSoundTest::realOutputWithoutADeviceStaysSilent() {
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        QSKIP("this machine has an audio output");
    }
    int lines = 0;
    // A message handler is a plain function pointer, so the lambda cannot capture; it reaches the
    // local count through this static pointer.
    static int* counter = nullptr;
    counter = &lines;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            if (message.startsWith(u"[MergeSound]")) {
                ++*counter;
            }
        });
    {
        // A separate instance on the real engine, not the shared one. It is destroyed at the end
        // of the block, before the old handler returns, so messages from its destruction are
        // counted too.
        MergeSound real(makeMergeAudioEngine());
        real.mergeChime(12, 3);
        real.playRun(3);
        real.playNote(5);
        real.warmUp();
        QVERIFY(!real.started());
        // The notes are built even though the output never started.
        QCOMPARE(real.cachedNotes(), std::size_t(18));
    }
    qInstallMessageHandler(previous);
    // Four calls met the missing device, yet it is reported once.
    QCOMPARE(lines, 1);
}

QTEST_GUILESS_MAIN(MergeSoundTest)
#include "tst_MergeSound.moc"
