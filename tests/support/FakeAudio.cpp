/*
 * Replaces sound with text: clips, streams and the output append an event line per action to one
 * list, and the query methods filter that list by prefix. Clips and streams keep a reference to
 * the output that opened them, so it must outlive them. FakeSound ties this together by filling a
 * temporary folder, handing the output to a SoundManager and installing that manager as the shared
 * one until the fixture ends.
 */
#include "support/FakeAudio.h"

#include <QFileInfo>

void FakeClip::rewind() {
    m_output.events << QStringLiteral("rewind ") + m_name;
}

void FakeClip::play() {
    m_playing = true;
    m_output.events << QStringLiteral("play ") + m_name;
}

void FakeStream::play() {
    m_playing = true;
    m_output.events << QStringLiteral("play ") + m_name;
}

void FakeStream::stop() {
    m_playing = false;
    m_output.events << QStringLiteral("stop ") + m_name;
}

void FakeStream::setVolume(float volume) {
    m_volume = volume;
    m_output.events << QStringLiteral("volume %1 %2").arg(m_name, QString::number(volume, 'g', 3));
}

// Both open methods ask this first, so a refused file leaves a "refuse" line and neither an open
// event nor a list entry. error must point to a string when the name is in the set.
bool FakeAudioOutput::refuses(const QString& name, QString* error) {
    if (!refused.contains(name)) {
        return false;
    }
    *error = QStringLiteral("The file is damaged.");
    events << QStringLiteral("refuse ") + name;
    return true;
}

std::unique_ptr<AudioClip> FakeAudioOutput::openClip(const QString& path, QString* error) {
    // completeBaseName cuts just the last suffix: "a/click.wav" gives "click", "a/b.c.wav" gives
    // "b.c".
    const QString name = QFileInfo(path).completeBaseName();
    if (refuses(name, error)) {
        return nullptr;
    }
    events << QStringLiteral("open ") + name;
    auto clip = std::make_unique<FakeClip>(*this, name);
    // The list watches the clip without owning it; the caller does, and the entry turns null when
    // the clip is deleted.
    clips.emplace_back(clip.get());
    return clip;
}

std::unique_ptr<AudioStream> FakeAudioOutput::openStream(const QString& path, QString* error) {
    const QString name = QFileInfo(path).completeBaseName();
    if (refuses(name, error)) {
        return nullptr;
    }
    events << QStringLiteral("stream ") + name;
    auto stream = std::make_unique<FakeStream>(*this, name);
    streams.emplace_back(stream.get());
    return stream;
}

QStringList FakeAudioOutput::eventsStartingWith(const QString& prefix) const {
    QStringList out;
    for (const QString& event : events) {
        if (event.startsWith(prefix)) {
            out << event;
        }
    }
    return out;
}

QStringList FakeAudioOutput::effectsPlayed() const {
    QStringList names;
    for (const QString& event : events) {
        // "play click" passes and loses its first five characters, giving "click"; "play
        // bgm_east_01" is music and is skipped.
        if (event.startsWith(u"play ") && !event.startsWith(u"play bgm_")) {
            names << event.mid(5);
        }
    }
    return names;
}

QStringList FakeAudioOutput::tracksOpened() const {
    QStringList out;
    for (const QString& event : events) {
        if (event.startsWith(u"stream ")) {
            out << event.mid(7);
        }
    }
    return out;
}

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/SoundEffect.h"
#include "foundation/SoundManager.h"

FakeSound::FakeSound(const QStringList& tracks)
    : m_output(std::make_shared<FakeAudioOutput>()), m_dir(std::make_unique<QTemporaryDir>()) {
    for (SoundEffect effect : kAllSoundEffects) {
        addFile(soundEffectName(effect) + QStringLiteral(".wav"));
    }
    for (const QString& track : tracks) {
        addFile(track + QStringLiteral(".ogg"));
    }
    SoundManager::installShared(std::make_unique<SoundManager>(m_output, QStringList{folder()}));
}

FakeSound::~FakeSound() {
    SoundManager::installShared(nullptr);
}

QString FakeSound::folder() const {
    return m_dir->path();
}

void FakeSound::addFile(const QString& fileName) {
    QFile file(m_dir->filePath(fileName));
    if (file.open(QIODevice::WriteOnly)) {
        file.write("fake");
    }
}

void FakeSound::removeFile(const QString& fileName) {
    QFile::remove(m_dir->filePath(fileName));
}
