/*
 * Plays short effects and a shuffled round of music through a replaceable audio output. An
 * effect's clip is opened at its first play and kept by name for later ones, while music holds one
 * stream at a time. startMusic() builds the playlist and playCurrentTrack() opens a track, whose
 * finished signal leads to nextTrack() and back again, with a reshuffle at the end of each round.
 * Both kinds find their files through soundResourceURL(), and the two mute flags are kept in the
 * defaults store.
 */
#include "foundation/SoundManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "foundation/Logging.h"
#include "foundation/QmlSingleton.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "platform/QtAudioOutput.h"

namespace {

std::unique_ptr<SoundManager>& sharedSlot() {
    static std::unique_ptr<SoundManager> slot;
    return slot;
}

}  // namespace

SoundManager::SoundManager(std::shared_ptr<AudioOutput> output, QStringList folders)
    : m_output(std::move(output)), m_folders(std::move(folders)) {
    // The stored flags go straight into the fields, so no change signal is sent and the first
    // sound already respects them.
    const Defaults& defaults = Defaults::shared();
    m_sfxMuted = defaults.boolValue(kSfxMutedKey, false);
    m_musicMuted = defaults.boolValue(kMusicMutedKey, false);
}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::shared() {
    auto& slot = sharedSlot();
    // Built on first use, so a manager installed before that keeps the Qt audio output from being
    // created here.
    if (!slot) {
        slot = std::make_unique<SoundManager>(std::make_shared<QtAudioOutput>(), defaultFolders());
    }
    return *slot;
}

SoundManager* SoundManager::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(shared());
}

void SoundManager::installShared(std::unique_ptr<SoundManager> manager) {
    // The previous manager is destroyed here, so a reference obtained from shared() must not be
    // kept across this call.
    sharedSlot() = std::move(manager);
}

QStringList SoundManager::defaultFolders() {
    QStringList folders;
    // The application folder is only known once the application object exists; without it, only
    // the folder set by the build can be listed.
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        folders << dir + QStringLiteral("/sounds")
                << dir + QStringLiteral("/../share/divoziz/sounds");
    }
#ifdef DIVOZIZ_SOUND_DIR
    folders << QStringLiteral(DIVOZIZ_SOUND_DIR);
#endif
    return folders;
}

std::optional<QString> SoundManager::soundResourceURL(const QString& name) const {
    // Base names come from our own tables, but keep any path out of the lookup.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
        return std::nullopt;
    }
    // Extensions form the outer loop, so a preferred format in a later folder wins over a less
    // preferred one in the first folder.
    for (const QString& extension : kExtensions) {
        for (const QString& folder : m_folders) {
            const QString path = folder + u'/' + name + u'.' + extension;
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
    }
    return std::nullopt;
}

QStringList SoundManager::musicTrackNames() const {
    // A set, because the same track may lie in several folders or formats and should enter the
    // playlist once.
    QSet<QString> names;
    QStringList filters;
    for (const QString& extension : kExtensions) {
        filters << kMusicPrefix + QStringLiteral("*.") + extension;
    }
    for (const QString& folder : m_folders) {
        const QDir dir(folder);
        for (const QFileInfo& file : dir.entryInfoList(filters, QDir::Files)) {
            names.insert(file.completeBaseName());
        }
    }
    QStringList sorted(names.begin(), names.end());
    // A QSet has no dependable order; sorting makes the result the same for the same files.
    sorted.sort();
    return sorted;
}

void SoundManager::playEffect(int id) {
    if (const auto effect = soundEffectFromId(id)) {
        playEffect(*effect);
    }
}

void SoundManager::playEffect(SoundEffect effect) {
    if (m_sfxMuted) {
        return;
    }
    const QString name = soundEffectName(effect);
    // Each effect has one clip, so a repeat that comes while it still sounds restarts it instead
    // of overlapping.
    if (const auto cached = m_players.find(name); cached != m_players.end()) {
        AudioClip& clip = *cached->second;
        if (clip.isPlaying()) {
            clip.rewind();
        }
        clip.play();
        return;
    }
    const auto path = soundResourceURL(name);
    if (!path) {
        return;
    }
    QString error;
    std::unique_ptr<AudioClip> clip = m_output->openClip(*path, &error);
    if (!clip) {
        qCWarning(lcFoundation).noquote()
            << QStringLiteral("❌ Error playing sound '%1': %2").arg(name, error);
        return;
    }
    AudioClip* raw = clip.get();
    // A failure the backend finds later uncaches the player, so the next play tries again.
    connect(raw, &AudioClip::failed, this, [this, name, raw](const QString& description) {
        qCWarning(lcFoundation).noquote()
            << QStringLiteral("❌ Error playing sound '%1': %2").arg(name, description);
        const auto found = m_players.find(name);
        // Compares pointers so that a late failure cannot remove a different clip cached under the
        // same name. Ownership is released to deleteLater() because the clip is still emitting the
        // signal; erasing the entry alone would delete it in the middle of that call.
        if (found != m_players.end() && found->second.get() == raw) {
            found->second.release()->deleteLater();
            m_players.erase(found);
        }
    });
    raw->play();
    m_players[name] = std::move(clip);
}

void SoundManager::startMusic(float volume) {
    // A gain outside 0 ... 1 is no volume a player can take.
    m_bgmBaseVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : kMusicVolume;
    // Music that is already playing goes on with its playlist, so repeated calls do not restart
    // the track.
    if (m_bgmPlayer && m_bgmPlayer->isPlaying() && !m_playlist.isEmpty()) {
        return;
    }
    m_playlist = musicTrackNames();
    SystemRandomSource source;
    randomShuffle(source, m_playlist);
    m_playlistIndex = 0;
    m_missingInRow = 0;
    playCurrentTrack();
}

void SoundManager::playCurrentTrack() {
    if (m_playlistIndex < 0 || m_playlistIndex >= m_playlist.size()) {
        return;
    }
    const QString name = m_playlist.at(m_playlistIndex);
    const auto path = soundResourceURL(name);
    if (!path) {
        // A track that vanished is skipped; when a whole round is missing the music ends here
        // instead of skipping from track to track without end.
        if (++m_missingInRow >= m_playlist.size()) {
            return;
        }
        nextTrack();
        return;
    }
    m_missingInRow = 0;
    // The old stream is silenced before the next one is opened, so two tracks do not sound
    // together.
    if (m_bgmPlayer) {
        m_bgmPlayer->stop();
    }
    QString error;
    std::unique_ptr<AudioStream> stream = m_output->openStream(*path, &error);
    if (!stream) {
        qCWarning(lcFoundation).noquote()
            << QStringLiteral("❌ Error playing BGM '%1': %2").arg(name, error);
        return;
    }
    // The end of a track moves on from the event loop, never from inside the backend's call.
    connect(stream.get(), &AudioStream::finished, this, &SoundManager::nextTrack,
            Qt::QueuedConnection);
    connect(stream.get(), &AudioStream::failed, this, [name](const QString& description) {
        qCWarning(lcFoundation).noquote()
            << QStringLiteral("❌ Error playing BGM '%1': %2").arg(name, description);
    });
    // Set before play(), so the track does not begin at another level.
    stream->setVolume(musicVolume());
    stream->play();
    // Keeps the stream alive after this method returns and drops the one before it. The queued
    // connection means that an ending stream is not destroyed while it emits its own signal.
    m_bgmPlayer = std::move(stream);
}

void SoundManager::nextTrack() {
    if (m_playlist.isEmpty()) {
        return;
    }
    ++m_playlistIndex;
    if (m_playlistIndex >= m_playlist.size()) {
        reshufflePlaylist();
    }
    playCurrentTrack();
}

void SoundManager::reshufflePlaylist() {
    // Remembered before the shuffle moves it. The list must not be empty here, which nextTrack()
    // has checked.
    const QString ended = m_playlist.last();
    SystemRandomSource source;
    randomShuffle(source, m_playlist);
    // No track twice in a row across a reshuffle, unless it is the only one.
    if (m_playlist.size() >= 2 && m_playlist.first() == ended) {
        // If C ended the last round and the shuffle gives C, A, B, the swap makes it B, A, C.
        m_playlist.swapItemsAt(0, m_playlist.size() - 1);
    }
    m_playlistIndex = 0;
}

void SoundManager::setSfxMuted(bool muted) {
    // Stored before the comparison, so the choice is written even when it equals the current
    // state; only the signal depends on a change.
    Defaults::shared().set(kSfxMutedKey, muted);
    if (muted == m_sfxMuted) {
        return;
    }
    m_sfxMuted = muted;
    Q_EMIT sfxMutedChanged();
}

void SoundManager::setMusicMuted(bool muted) {
    Defaults::shared().set(kMusicMutedKey, muted);
    const bool changed = muted != m_musicMuted;
    m_musicMuted = muted;
    // Muting leaves the track running and only applies the volume again, so the flag has to be
    // updated first.
    if (m_bgmPlayer) {
        m_bgmPlayer->setVolume(musicVolume());
    }
    if (changed) {
        Q_EMIT musicMutedChanged();
    }
}

void SoundManager::toggleAllSound() {
    // Sound comes back only when both are muted. With just one muted, the result is true and both
    // end up muted, so the two flags agree after each call.
    const bool muted = !(m_sfxMuted && m_musicMuted);
    setSfxMuted(muted);
    setMusicMuted(muted);
}
