// The game's own sounds, as the build made them, through the real audio output: every effect
// and at least four pieces of music are found and open, and asking for them never fails (on a
// machine without an audio device they stay silent).
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "foundation/SoundManager.h"
#include "platform/AudioOutput.h"
#include "platform/QtAudioOutput.h"
#include "support/TestSupport.h"

class GameSoundsTest : public QObject {
    Q_OBJECT

private:
    TemporaryDefaults m_defaults;

private Q_SLOTS:
    void everyEffectIsAPlayableWave() {
        SoundManager& sound = SoundManager::shared();
        for (SoundEffect effect : kAllSoundEffects) {
            const QString name = soundEffectName(effect);
            const auto path = sound.soundResourceURL(name);
            QVERIFY2(path && path->endsWith(name + QStringLiteral(".wav")), qPrintable(name));
            AudioFiles::WaveFormat format;
            QString error;
            QVERIFY2(AudioFiles::checkWave(*path, &format, &error), qPrintable(error));
            QCOMPARE(format.sampleRate, 44100);
            QCOMPARE(format.bitsPerSample, 16);
            QVERIFY(format.seconds() > 0.05 && format.seconds() < 2.5);
        }
    }

    void atLeastFourPiecesOfMusic() {
        const QStringList tracks = SoundManager::shared().musicTrackNames();
        QVERIFY2(tracks.size() >= 4, qPrintable(tracks.join(u' ')));
        for (const QString& track : tracks) {
            const auto path = SoundManager::shared().soundResourceURL(track);
            QVERIFY(path && path->endsWith(u".ogg"));
            QString error;
            QVERIFY2(AudioFiles::checkOgg(*path, &error), qPrintable(error));
            QVERIFY(QFileInfo(*path).size() > 500 * 1024);  // minutes, not seconds
        }
    }

    void theClickPlaysAndTheMusicStarts() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("❌")));
        SoundManager& sound = SoundManager::shared();
        sound.playEffect(SoundEffect::click);
        sound.startMusic(SoundManager::kMusicVolume);
        QCOMPARE(sound.playlist().size(), sound.musicTrackNames().size());
        QTest::qWait(300);  // any failure the backend finds arrives meanwhile
        sound.playEffect(SoundEffect::click);
    }

    void aMusicStreamPlaysToItsEndThroughTheBackend() {
        // The real player, even where there is no device to hear it.
        QtAudioOutput output(false);
        QString error;
        const QString path = QStringLiteral(DIVOZIZ_SHORT_OGG);
        std::unique_ptr<AudioStream> stream = output.openStream(path, &error);
        QVERIFY2(stream, qPrintable(error));
        QSignalSpy finished(stream.get(), &AudioStream::finished);
        QSignalSpy failed(stream.get(), &AudioStream::failed);
        stream->setVolume(0.0f);
        stream->play();
        QVERIFY(stream->isPlaying());
        QVERIFY(finished.wait(kStateWaitMs));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!stream->isPlaying());
    }

    void aStreamThatIsNoVorbisFailsThroughTheBackend() {
        QtAudioOutput output(false);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bgm_east_broken.ogg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("OggS") + QByteArray(4096, '\x5a'));
        file.close();
        QString error;
        std::unique_ptr<AudioStream> stream = output.openStream(path, &error);
        QVERIFY(stream);  // the header looks right; the decoder finds out
        QSignalSpy failed(stream.get(), &AudioStream::failed);
        QSignalSpy finished(stream.get(), &AudioStream::finished);
        stream->play();
        QVERIFY(failed.wait(kStateWaitMs));
        QVERIFY(!stream->isPlaying());
        QCOMPARE(finished.count(), 0);
    }
};

QTEST_GUILESS_MAIN(GameSoundsTest)
#include "tst_GameSounds.moc"
