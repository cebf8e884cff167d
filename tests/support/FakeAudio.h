#pragma once
// An audio output that records what would have been heard, for tests of anything that plays
// sound. Events read "open click", "play click", "rewind click", "stream bgm_east_01",
// "volume bgm_east_01 0.4", "stop bgm_east_01" (names are file base names).

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/AudioOutput.h"

class FakeAudioOutput;

class FakeClip : public AudioClip {
public:
    FakeClip(FakeAudioOutput& output, QString name) : m_output(output), m_name(std::move(name)) {}
    bool isPlaying() const override { return m_playing; }
    void rewind() override;
    void play() override;
    // The effect came to its end.
    void end() { m_playing = false; }
    const QString& name() const { return m_name; }

private:
    FakeAudioOutput& m_output;
    QString m_name;
    bool m_playing = false;
};

class FakeStream : public AudioStream {
public:
    FakeStream(FakeAudioOutput& output, QString name) : m_output(output), m_name(std::move(name)) {}
    bool isPlaying() const override { return m_playing; }
    void play() override;
    void stop() override;
    void setVolume(float volume) override;
    float volume() const override { return m_volume; }
    // The track played to its end.
    void end() {
        m_playing = false;
        Q_EMIT finished();
    }
    const QString& name() const { return m_name; }

private:
    FakeAudioOutput& m_output;
    QString m_name;
    bool m_playing = false;
    float m_volume = 1.0f;
};

class FakeAudioOutput : public AudioOutput {
public:
    std::unique_ptr<AudioClip> openClip(const QString& path, QString* error) override;
    std::unique_ptr<AudioStream> openStream(const QString& path, QString* error) override;

    // Base names whose files the output refuses to open ("The file is damaged.").
    QSet<QString> refused;
    QStringList events;
    // The streams opened so far, oldest first (null once the manager released them).
    std::vector<QPointer<FakeStream>> streams;
    std::vector<QPointer<FakeClip>> clips;

    FakeStream* lastStream() const { return streams.empty() ? nullptr : streams.back().data(); }
    // Events whose text starts with the prefix.
    QStringList eventsStartingWith(const QString& prefix) const;
    // The effects played, by base name, in order (music left out).
    QStringList effectsPlayed() const;
    // The base names of the music tracks opened, in order.
    QStringList tracksOpened() const;
    // Drops the events recorded so far.
    void clear() { events.clear(); }

private:
    bool refuses(const QString& name, QString* error);
};

// Puts a sound manager over a fake output in place of the shared one, reading its sounds from a
// temporary folder that holds a file for each effect and for each of the given music tracks.
// The shared manager is dropped again afterwards.
class FakeSound {
public:
    explicit FakeSound(const QStringList& tracks = {});
    ~FakeSound();
    FakeAudioOutput& output() { return *m_output; }
    // Creates (or, with remove, deletes) a sound file in the folder.
    void addFile(const QString& fileName);
    void removeFile(const QString& fileName);
    QString folder() const;

private:
    std::shared_ptr<FakeAudioOutput> m_output;
    std::unique_ptr<QTemporaryDir> m_dir;
};
