#pragma once
// The one sound service: effects by id from a cached player each (a repeat restarts the effect,
// different effects overlap freely), and the background music, a shuffled playlist of the
// "bgm_east_" tracks played one after another without end. Two mute switches, stored at once,
// silence effects (nothing is even loaded) and music (the playlist runs on at volume 0, so
// unmuting is heard mid-track).
//
// Sound never fails towards the caller: a missing file is skipped, a damaged one prints one
// console line, and no game logic depends on whether a sound was heard.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "foundation/SoundEffect.h"
#include "platform/AudioOutput.h"

class SoundManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isSfxMuted READ isSfxMuted WRITE setSfxMuted NOTIFY sfxMutedChanged)
    Q_PROPERTY(bool isMusicMuted READ isMusicMuted WRITE setMusicMuted NOTIFY musicMutedChanged)
public:
    static inline const QString kSfxMutedKey = QStringLiteral("audio.sfxMuted");
    static inline const QString kMusicMutedKey = QStringLiteral("audio.musicMuted");
    static inline const QString kMusicPrefix = QStringLiteral("bgm_east_");
    // The volume every caller starts the music at.
    static constexpr float kMusicVolume = 0.4f;
    // Lookup order of a sound's file; Ogg is the compressed form this platform is sure to play.
    static inline const QStringList kExtensions = {QStringLiteral("wav"), QStringLiteral("mp3"),
                                                   QStringLiteral("m4a"), QStringLiteral("ogg")};

    // The manager reads both mute switches when it is made.
    SoundManager(std::shared_ptr<AudioOutput> output, QStringList folders);
    ~SoundManager() override;

    // The process-wide manager (real output, the game's sound folders), made on first use.
    static SoundManager& shared();
    static SoundManager* create(QQmlEngine*, QJSEngine*);
    // Replaces the process-wide manager (tests put one with a fake output in place).
    static void installShared(std::unique_ptr<SoundManager> manager);
    // Where the game's sounds are looked for: "sounds" beside the program, then the build tree's.
    static QStringList defaultFolders();

    void playEffect(SoundEffect effect);
    // The same by id, for the views; an unknown id plays nothing.
    Q_INVOKABLE void playEffect(int id);
    Q_INVOKABLE void startMusic(float volume = kMusicVolume);
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void playCurrentTrack();
    // The single sound switch of the duel screen: everything off, unless everything is off.
    Q_INVOKABLE void toggleAllSound();

    bool isSfxMuted() const { return m_sfxMuted; }
    void setSfxMuted(bool muted);
    bool isMusicMuted() const { return m_musicMuted; }
    void setMusicMuted(bool muted);

    // The file of a sound by base name, trying the extensions in order; none when all are missing.
    std::optional<QString> soundResourceURL(const QString& name) const;
    // Base names of the music tracks, in ascending order.
    QStringList musicTrackNames() const;

    const QStringList& playlist() const { return m_playlist; }
    qint64 playlistIndex() const { return m_playlistIndex; }
    float bgmBaseVolume() const { return m_bgmBaseVolume; }

Q_SIGNALS:
    void sfxMutedChanged();
    void musicMutedChanged();

private:
    float musicVolume() const { return m_musicMuted ? 0.0f : m_bgmBaseVolume; }
    void reshufflePlaylist();

    std::shared_ptr<AudioOutput> m_output;
    QStringList m_folders;
    std::map<QString, std::unique_ptr<AudioClip>> m_players;
    std::unique_ptr<AudioStream> m_bgmPlayer;
    QStringList m_playlist;
    qint64 m_playlistIndex = 0;
    // Tracks skipped in a row for want of a file; a whole round of them ends the music.
    qint64 m_missingInRow = 0;
    float m_bgmBaseVolume = kMusicVolume;
    bool m_sfxMuted = false;
    bool m_musicMuted = false;
};
