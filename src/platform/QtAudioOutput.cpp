/*
 * Opens sound files as clips or streams, played through Qt Multimedia or, without a device, by
 * silent objects. Both open methods keep one order: the file check, then hasDevice(), then the
 * player, so a refused file gives a null pointer even on a silent machine. Trouble that a real
 * player meets later arrives through its failed signal. The device is looked for at each open, so
 * an object already made keeps its kind when devices change.
 */
#include "platform/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcAudio, "divoziz.audio")

class EffectClip : public AudioClip {
public:
    explicit EffectClip(const QString& path) {
        // Connected before the source is set, so that an error met while loading is not missed.
        connect(&m_effect, &QSoundEffect::statusChanged, this, [this] {
            if (m_effect.status() == QSoundEffect::Error) {
                Q_EMIT failed(QStringLiteral("The sound could not be decoded."));
            }
        });
        m_effect.setSource(QUrl::fromLocalFile(path));
    }
    bool isPlaying() const override { return m_effect.isPlaying(); }
    // QSoundEffect plays from the beginning each time, so stopping is enough.
    void rewind() override { m_effect.stop(); }
    void play() override { m_effect.play(); }

private:
    QSoundEffect m_effect;
};

class MediaStream : public AudioStream {
public:
    explicit MediaStream(const QString& path) {
        m_player.setAudioOutput(&m_output);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    // The flag is cleared before finished() goes out, so a slot that calls play()
                    // again leaves it true. After stop() an end of media is not reported.
                    if (status == QMediaPlayer::EndOfMedia && m_playing) {
                        m_playing = false;
                        Q_EMIT finished();
                    }
                });
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& description) {
                    m_playing = false;
                    Q_EMIT failed(description);
                });
        m_player.setSource(QUrl::fromLocalFile(path));
    }
    bool isPlaying() const override { return m_playing; }
    void play() override {
        // Records what was asked for, so isPlaying() is true at once, even while the player is
        // still loading.
        m_playing = true;
        m_player.play();
    }
    void stop() override {
        m_playing = false;
        m_player.stop();
    }
    void setVolume(float volume) override { m_output.setVolume(volume); }
    float volume() const override { return m_output.volume(); }

private:
    QMediaPlayer m_player;
    QAudioOutput m_output;
    bool m_playing = false;
};

class SilentClip : public AudioClip {
public:
    bool isPlaying() const override { return false; }
    void rewind() override {}
    void play() override {}
};

// Remembers the play state and volume for its callers but never reaches an end: finished() is not
// emitted, and isPlaying() stays true until stop().
class SilentStream : public AudioStream {
public:
    bool isPlaying() const override { return m_playing; }
    void play() override { m_playing = true; }
    void stop() override { m_playing = false; }
    void setVolume(float volume) override { m_volume = volume; }
    float volume() const override { return m_volume; }

private:
    bool m_playing = false;
    float m_volume = 1.0f;
};

}  // namespace

bool QtAudioOutput::hasDevice() {
    if (!m_silentWithoutDevice || !QMediaDevices::audioOutputs().isEmpty()) {
        return true;
    }
    // The line is logged once for each QtAudioOutput, however many sounds are opened.
    if (!m_reportedSilence) {
        m_reportedSilence = true;
        qCInfo(lcAudio) << "[SoundManager] no audio output device; sound and music stay silent";
    }
    return false;
}

std::unique_ptr<AudioClip> QtAudioOutput::openClip(const QString& path, QString* error) {
    if (!AudioFiles::checkClipFile(path, error)) {
        return nullptr;
    }
    if (!hasDevice()) {
        return std::make_unique<SilentClip>();
    }
    return std::make_unique<EffectClip>(path);
}

std::unique_ptr<AudioStream> QtAudioOutput::openStream(const QString& path, QString* error) {
    if (!AudioFiles::checkStreamFile(path, error)) {
        return nullptr;
    }
    if (!hasDevice()) {
        return std::make_unique<SilentStream>();
    }
    return std::make_unique<MediaStream>(path);
}
