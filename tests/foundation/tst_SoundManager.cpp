// The sound service over a fake output: which files it opens, what it plays, what the mute
// switches silence, and how the playlist runs.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

namespace {

// Drives the one shared SoundManager against a fake output that records each open, play, rewind,
// volume and stop as a line of text, and compares those lines. Each test builds its own FakeSound,
// with the files it needs, on top of the fresh defaults and the seeded random source that init
// puts in place. Nothing ends by itself: a test ends a clip or stream by hand, then calls settle
// so that the queued move to the next track happens. The track names here are in sorted order, so
// a shuffled playlist can be sorted and compared with them.
const QStringList kTracks{QStringLiteral("bgm_east_01"), QStringLiteral("bgm_east_02"),
                          QStringLiteral("bgm_east_03"), QStringLiteral("bgm_east_04")};

// System draws from a seeded generator, so that each shuffle is known.
void seedSystemRandom(std::uint64_t seed) {
    // The lambda shares ownership of the generator, so it lives as long as the installed function
    // does, and copies of that function go on drawing from one sequence.
    auto rng = std::make_shared<MergeRNG>(seed);
    SystemRandom::replaceForTests([rng] { return rng->next(); });
}

// Lets queued calls (the end of a track moves on from the event loop) run.
void settle() {
    // Handles what is already queued and returns without waiting. Without it after an end(), the
    // next track would not have been opened yet.
    QCoreApplication::processEvents();
}

}  // namespace

class SoundManagerTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that each test gets a new store; a plain member would carry mute switches
    // from one test into the next.
    std::unique_ptr<TemporaryDefaults> m_defaults;

    SoundManager& sound() { return SoundManager::shared(); }

private Q_SLOTS:
    void init() {
        m_defaults = std::make_unique<TemporaryDefaults>();
        seedSystemRandom(7);
    }
    void cleanup() {
        // An empty function takes the place of the seeded one, so that its draws do not reach
        // beyond the test.
        SystemRandom::replaceForTests({});
        m_defaults.reset();
    }

    void mutedEffectsNeitherPlayNorLoad() {
        FakeSound fake;
        sound().setSfxMuted(true);
        sound().playEffect(SoundEffect::click);
        // No "open" line either: a muted call turns back before it touches the file. The first
        // call after unmuting therefore has to open the clip and then play it.
        QVERIFY(fake.output().events.isEmpty());
        sound().setSfxMuted(false);
        sound().playEffect(SoundEffect::click);
        QCOMPARE(fake.output().events,
                 (QStringList{QStringLiteral("open click"), QStringLiteral("play click")}));
    }

    void aRepeatRestartsTheSameEffectAndOthersOverlap() {
        FakeSound fake;
        sound().playEffect(SoundEffect::click);
        sound().playEffect(SoundEffect::click);  // still sounding: from the start again
        sound().playEffect(SoundEffect::match);
        // The front clip is "click", the first one opened. Once it has ended, the next play needs
        // no "rewind", and as the clip is kept there is no second "open".
        fake.output().clips.front()->end();
        sound().playEffect(SoundEffect::click);  // ended: simply played again
        QCOMPARE(fake.output().events,
                 (QStringList{QStringLiteral("open click"), QStringLiteral("play click"),
                              QStringLiteral("rewind click"), QStringLiteral("play click"),
                              QStringLiteral("open match"), QStringLiteral("play match"),
                              QStringLiteral("play click")}));
    }

    void effectsByIdFromTheViews() {
        FakeSound fake;
        // Ids 0 to 7 map to the eight effects in the order below. The calls with -1 and 8, just
        // outside the range, must do nothing, so ten calls give eight plays.
        for (int id = -1; id <= 8; ++id) {
            sound().playEffect(id);
        }
        QCOMPARE(fake.output().eventsStartingWith(QStringLiteral("play")),
                 (QStringList{"play click", "play match", "play error", "play shuffle", "play win",
                              "play restart", "play hint", "play notfound"}));
    }

    void aMissingFileIsSkippedSilently() {
        FakeSound fake;
        fake.removeFile(QStringLiteral("notfound.wav"));
        // Any warning now fails the test, which is what proves that the skip is silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        sound().playEffect(SoundEffect::notfound);
        QVERIFY(fake.output().events.isEmpty());
    }

    void aDamagedFileIsReportedAndTriedAgainNextTime() {
        FakeSound fake;
        fake.output().refused.insert(QStringLiteral("error"));
        // Must match the message to the letter; Qt Test also fails the test if the announced
        // message never comes.
        QTest::ignoreMessage(QtWarningMsg, "❌ Error playing sound 'error': The file is damaged.");
        sound().playEffect(SoundEffect::error);
        fake.output().refused.clear();
        sound().playEffect(SoundEffect::error);
        // The "open" after the "refuse" shows that a failed attempt is not remembered: the second
        // call goes back to the file.
        QCOMPARE(fake.output().events, (QStringList{"refuse error", "open error", "play error"}));
    }

    void aFailureFoundLaterUncachesThePlayer() {
        FakeSound fake;
        sound().playEffect(SoundEffect::hint);
        QTest::ignoreMessage(QtWarningMsg, "❌ Error playing sound 'hint': no decoder");
        // Here the file opened well and the error comes only afterwards. The player must then be
        // dropped, so the next call opens the file a second time instead of playing the broken
        // clip.
        Q_EMIT fake.output().clips.front()->failed(QStringLiteral("no decoder"));
        settle();
        sound().playEffect(SoundEffect::hint);
        QCOMPARE(fake.output().eventsStartingWith(QStringLiteral("open")),
                 (QStringList{"open hint", "open hint"}));
    }

    void fileLookupTriesTheFormsInOrder_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("found");  // empty: none
        // In each pair the form that should win is added last, so the order of adding cannot give
        // the right answer by chance. The three pairs chain into wav, mp3, m4a, ogg.
        QTest::newRow("wav before mp3") << QStringList{"tone.mp3", "tone.wav"} << "tone.wav";
        QTest::newRow("mp3 before m4a") << QStringList{"tone.m4a", "tone.mp3"} << "tone.mp3";
        QTest::newRow("m4a before ogg") << QStringList{"tone.ogg", "tone.m4a"} << "tone.m4a";
        QTest::newRow("ogg alone") << QStringList{"tone.ogg"} << "tone.ogg";
        QTest::newRow("other forms are not sounds") << QStringList{"tone.flac", "tone"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void fileLookupTriesTheFormsInOrder() {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        FakeSound fake;
        for (const QString& file : files) {
            fake.addFile(file);
        }
        const auto path = sound().soundResourceURL(QStringLiteral("tone"));
        // No result and an empty expectation both become an empty string, so one comparison serves
        // the rows with and without a match.
        QCOMPARE(path.value_or(QString()),
                 found.isEmpty() ? QString() : fake.folder() + u'/' + found);
        // A name that climbs out of the sound folder finds nothing, also in the rows where "tone"
        // itself exists.
        QVERIFY(!sound().soundResourceURL(QStringLiteral("../tone")));
    }

    void musicTracksAreTheEastTracksInOrder() {
        FakeSound fake;
        // Six files give two names: the two forms of "a" count once, "theme" and "west" lack the
        // prefix, and .txt is not a sound form. Adding "b" before "a" shows that the names are
        // sorted.
        for (const char* file : {"bgm_east_b.ogg", "bgm_east_a.m4a", "bgm_east_a.ogg", "theme.ogg",
                                 "bgm_west_1.ogg", "bgm_east_c.txt"}) {
            fake.addFile(QString::fromLatin1(file));
        }
        QCOMPARE(sound().musicTrackNames(), (QStringList{"bgm_east_a", "bgm_east_b"}));
    }

    void startMusicPlaysAShuffledPlaylistAtTheBaseVolume() {
        FakeSound fake(kTracks);
        sound().startMusic(0.4f);
        // Sorting a copy leaves the shuffle aside and checks that each track is in the playlist
        // exactly once.
        QStringList sorted = sound().playlist();
        sorted.sort();
        QCOMPARE(sorted, kTracks);
        QCOMPARE(sound().playlistIndex(), qint64(0));
        const QString first = sound().playlist().first();
        // The volume is set before play, so no part of the track sounds at another level.
        QCOMPARE(fake.output().events,
                 (QStringList{"stream " + first, "volume " + first + " 0.4", "play " + first}));

        // Asked again while a track plays: nothing audible changes.
        fake.output().clear();
        const QStringList order = sound().playlist();
        // The new base volume is stored, yet no "volume" line is logged: the running stream is
        // left as it is.
        sound().startMusic(0.25f);
        QVERIFY(fake.output().events.isEmpty());
        QCOMPARE(sound().playlist(), order);
        QCOMPARE(sound().bgmBaseVolume(), 0.25f);
        sound().startMusic(7.0f);
        QCOMPARE(sound().bgmBaseVolume(), 1.0f);
        // Not a number falls back to the fixed 0.4, not to the last value, which was 1.0 after the
        // clamp of 7.0.
        sound().startMusic(std::nanf(""));
        QCOMPARE(sound().bgmBaseVolume(), 0.4f);
    }

    void theEndOfATrackMovesOnAndAReshuffleNeverRepeatsTheLast_data() {
        QTest::addColumn<std::uint64_t>("seed");
        // With three tracks, a plain reshuffle would put the last track first about one time in
        // three. Twelve seeds make such a repeat very likely to show, and the row name tells which
        // seed did it.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
        }
    }
    void theEndOfATrackMovesOnAndAReshuffleNeverRepeatsTheLast() {
        QFETCH(std::uint64_t, seed);
        // Replaces the seed from init and has to come before startMusic, which draws the first
        // shuffle.
        seedSystemRandom(seed);
        FakeSound fake(kTracks.mid(0, 3));
        sound().startMusic(0.4f);
        // The first track plus twelve ends give 13 openings: four full rounds of three and the
        // start of a fifth, so four reshuffles are crossed. Settling inside the loop matters,
        // because lastStream must already be the next track when it is ended.
        for (int i = 0; i < 12; ++i) {
            fake.output().lastStream()->end();
            settle();
        }
        const QStringList heard = fake.output().tracksOpened();
        QCOMPARE(heard.size(), 13);
        for (int i = 1; i < heard.size(); ++i) {
            QVERIFY2(heard[i] != heard[i - 1], qPrintable(heard.join(u' ')));
        }
        // Each round of three holds every track once.
        for (int round = 0; round < 4; ++round) {
            QStringList part = heard.mid(round * 3, 3);
            part.sort();
            QCOMPARE(part, kTracks.mid(0, 3));
        }
        // One stop for each stream that ended; the thirteenth is still playing.
        QCOMPARE(fake.output().eventsStartingWith(QStringLiteral("stop")).size(), 12);
    }

    void aSingleTrackPlaysAgainAfterItsEnd() {
        // With one track the rule against repeats cannot be kept, so it must give way instead of
        // leaving silence.
        FakeSound fake({QStringLiteral("bgm_east_solo")});
        sound().startMusic(0.4f);
        fake.output().lastStream()->end();
        settle();
        QCOMPARE(fake.output().tracksOpened(), (QStringList{"bgm_east_solo", "bgm_east_solo"}));
    }

    void withoutTracksTheMusicStaysSilent() {
        FakeSound fake;
        sound().startMusic(0.4f);
        sound().nextTrack();
        QVERIFY(fake.output().events.isEmpty());
        QVERIFY(sound().playlist().isEmpty());
    }

    void vanishedTracksEndTheMusicInsteadOfSkippingForever() {
        FakeSound fake(kTracks);
        sound().startMusic(0.4f);
        // The files go after the playlist was built, so its four names remain but none can be
        // found. The search for the next track has to give up after a bounded number of tries;
        // otherwise settle would never return.
        for (const QString& track : kTracks) {
            fake.removeFile(track + QStringLiteral(".ogg"));
        }
        fake.output().clear();
        fake.output().lastStream()->end();
        settle();
        QVERIFY(fake.output().tracksOpened().isEmpty());
    }

    void mutedMusicRunsOnSilently() {
        FakeSound fake(kTracks);
        sound().startMusic(0.4f);
        FakeStream* first = fake.output().lastStream();
        sound().setMusicMuted(true);
        // Muting sets the volume to zero and does not pause. The stream keeps playing, so its end
        // still moves the playlist on.
        QCOMPARE(first->volume(), 0.0f);
        QVERIFY(first->isPlaying());
        first->end();
        settle();
        FakeStream* second = fake.output().lastStream();
        QVERIFY(second != first);
        // The mute also covers a stream opened while it is on. Unmuting then brings back the base
        // volume of 0.4 on that same stream.
        QCOMPARE(second->volume(), 0.0f);
        sound().setMusicMuted(false);
        QCOMPARE(second->volume(), 0.4f);
        QVERIFY(second->isPlaying());
    }

    void toggleAllSound_data() {
        QTest::addColumn<bool>("sfxMuted");
        QTest::addColumn<bool>("musicMuted");
        QTest::addColumn<bool>("after");
        // The toggle unmutes only when both switches are muted; otherwise it mutes both. So
        // "effects muted" alone ends with music muted too, not with the two switches swapped.
        QTest::newRow("all on") << false << false << true;
        QTest::newRow("effects muted") << true << false << true;
        QTest::newRow("music muted") << false << true << true;
        QTest::newRow("all muted") << true << true << false;
    }
    void toggleAllSound() {
        QFETCH(bool, sfxMuted);
        QFETCH(bool, musicMuted);
        QFETCH(bool, after);
        FakeSound fake(kTracks);
        sound().setSfxMuted(sfxMuted);
        sound().setMusicMuted(musicMuted);
        // Started after the switches are set, so that there is a stream whose volume can show the
        // effect of the toggle.
        sound().startMusic(0.4f);
        sound().toggleAllSound();
        QCOMPARE(sound().isSfxMuted(), after);
        QCOMPARE(sound().isMusicMuted(), after);
        QCOMPARE(fake.output().lastStream()->volume(), after ? 0.0f : 0.4f);
    }

    void muteSwitchesSurviveARestart() {
        {
            // The block ends this FakeSound before the next one is made, which plays the part of a
            // restart. The stored defaults outlive both, as they belong to the test object.
            FakeSound fake;
            QSignalSpy sfx(&sound(), &SoundManager::sfxMutedChanged);
            sound().setSfxMuted(true);
            sound().setSfxMuted(true);
            sound().setMusicMuted(true);
            // Setting the same value again emits no second signal.
            QCOMPARE(sfx.count(), 1);
        }
        QCOMPARE(Defaults::shared().boolValue(SoundManager::kSfxMutedKey, false), true);
        FakeSound fake;
        QVERIFY(sound().isSfxMuted());
        QVERIFY(sound().isMusicMuted());
        // A value that is not a switch reads as unmuted.
        Defaults::shared().set(SoundManager::kSfxMutedKey, QStringLiteral("perhaps"));
        // Another restart is needed here, since a value written straight to the store is picked up
        // when the switches are read anew.
        FakeSound again;
        QVERIFY(!sound().isSfxMuted());
    }

    void aDamagedTrackLeavesTheMusicSilentUntilItIsStartedAgain() {
        FakeSound fake({QStringLiteral("bgm_east_01")});
        fake.output().refused.insert(QStringLiteral("bgm_east_01"));
        QTest::ignoreMessage(QtWarningMsg,
                             "❌ Error playing BGM 'bgm_east_01': The file is damaged.");
        sound().startMusic(0.4f);
        fake.output().refused.clear();
        // Since the first attempt left nothing playing, this call tries the track again, whereas a
        // call during playback would only store the volume.
        sound().startMusic(0.4f);
        QCOMPARE(fake.output().events.first(), QStringLiteral("refuse bgm_east_01"));
        QCOMPARE(fake.output().tracksOpened(), QStringList{"bgm_east_01"});
        QVERIFY(fake.output().lastStream()->isPlaying());
    }
};

// Runs without a GUI but with a core application, whose event queue settle depends on.
QTEST_GUILESS_MAIN(SoundManagerTest)
#include "tst_SoundManager.moc"
