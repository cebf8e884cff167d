#pragma once
// Bump's merge notes, synthesised on demand and played on an audio engine of their own, apart from
// the game's effects and music: a chime of up to three falling notes for the merges of a move,
// and a rising run for a merge that opens a higher suit. Notes are built once per note number
// and cached; the Bump screen builds the ladder's notes ahead when it opens (warmUp).
//
// Chimes and runs stay silent while sound effects are muted ("audio.sfxMuted") and while the
// engine cannot run (no output device: one console line); each later chime or run tries to start
// it again. A single note (the effects lab's climb) is skipped while the engine is stopped.

#include <QObject>
#include <QQmlEngine>
#include <map>
#include <memory>

#include "bump/MergeAudioEngine.h"
#include "bump/rules/MergeNotes.h"

class MergeSound : public QObject {
    Q_OBJECT
public:
    static constexpr int kPlayers = 6;
    static constexpr float kMixerVolume = 0.8f;
    // The notes the warm-up builds: every level of the ladder from 2 Bing up.
    static constexpr int kWarmFirstNote = 2;
    static constexpr int kWarmLastNote = 19;

    // The engine is not touched until the first ensureEngine.
    explicit MergeSound(std::unique_ptr<MergeAudioEngine> engine);

    // The game's notes on the real engine, made on first use and kept for the whole run.
    static MergeSound& shared();
    // Replaces the shared instance (tests put one over a fake engine in place).
    static void installShared(std::unique_ptr<MergeSound> sound);

    // Sets the engine up once (six voices, output volume 0.8) and starts it when it is stopped.
    Q_INVOKABLE void ensureEngine();
    // The note's cached buffer, synthesised on first request; none when it cannot be allocated.
    std::shared_ptr<const MergeNoteBuffer> buffer(int note);
    // Plays the note on the next voice in turn; nothing while the engine is not running.
    Q_INVOKABLE void playNote(int note);
    // The chime of one move: its highest merged level and the number of merges.
    Q_INVOKABLE void mergeChime(int level, int count);
    // The run of one sparking merge.
    Q_INVOKABLE void playRun(int intensity);
    // Sets the engine up and builds the notes of the ladder, for the Bump screen's warm-up.
    Q_INVOKABLE void warmUp();

    bool started() const { return m_started; }
    int playerCount() const { return m_players; }
    std::size_t cachedNotes() const { return m_buffers.size(); }
    MergeAudioEngine& engine() { return *m_engine; }

Q_SIGNALS:
    // A chime or run passed the mute and engine checks and its notes are on their way.
    void chimeStarted(int level, int count);
    void runStarted(int intensity);

private:
    // The mute and engine checks shared by chimes and runs.
    bool mayPlay();
    void playCues(const std::vector<MergeNoteCue>& cues);

    std::unique_ptr<MergeAudioEngine> m_engine;
    int m_players = 0;
    std::uint64_t m_next = 0;
    std::map<int, std::shared_ptr<const MergeNoteBuffer>> m_buffers;
    bool m_started = false;
};

// QML reaches the shared instance as the singleton `MergeSound`.
struct MergeSoundRegistration {
    Q_GADGET
    QML_FOREIGN(MergeSound)
    QML_NAMED_ELEMENT(MergeSound)
    QML_SINGLETON
public:
    static MergeSound* create(QQmlEngine*, QJSEngine*);
};
