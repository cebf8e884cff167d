/*
 * Turns the merges of a move into timed notes on an audio engine. A chime or run first passes
 * mayPlay(), which checks the mute switch and brings the engine up, then announces itself by
 * signal and hands its cues to the Scheduler, one delayed playNote() per cue. playNote() looks at
 * the engine again when its time comes, since it may have stopped meanwhile, and takes its samples
 * from the buffer cache.
 */
#include "bump/MergeSound.h"

#include <new>

#include "foundation/QmlSingleton.h"
#include "foundation/Scheduler.h"
#include "foundation/SoundManager.h"

namespace {

std::unique_ptr<MergeSound>& sharedSlot() {
    static std::unique_ptr<MergeSound> slot;
    return slot;
}

}  // namespace

MergeSound::MergeSound(std::unique_ptr<MergeAudioEngine> engine) : m_engine(std::move(engine)) {}

MergeSound& MergeSound::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<MergeSound>(makeMergeAudioEngine());
    }
    return *slot;
}

// Destroys the instance held before, so a reference taken earlier from shared() must not be used
// afterwards.
void MergeSound::installShared(std::unique_ptr<MergeSound> sound) {
    sharedSlot() = std::move(sound);
}

MergeSound* MergeSoundRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(MergeSound::shared());
}

void MergeSound::ensureEngine() {
    if (m_players == 0) {
        m_engine->setUp(kPlayers, kMixerVolume);
        m_players = kPlayers;
        connect(m_engine.get(), &MergeAudioEngine::configurationChanged, this, [this] {
            // The restart goes through the Scheduler instead of running inside the engine's own
            // signal. `m_players` is already set by then, so ensureEngine() skips the set-up and
            // only starts the engine if it is stopped.
            Scheduler::shared().after(Scheduler::Duration(0), this, [this] {
                m_started = false;
                ensureEngine();
            });
        });
    }
    m_started = m_engine->isRunning() || m_engine->start();
}

std::shared_ptr<const MergeNoteBuffer> MergeSound::buffer(int note) {
    if (const auto cached = m_buffers.find(note); cached != m_buffers.end()) {
        return cached->second;
    }
    try {
        auto made = std::make_shared<const MergeNoteBuffer>(renderMergeNote(note));
        m_buffers.emplace(note, made);
        return made;
    } catch (const std::bad_alloc&) {
        // That note stays silent; its next request tries again.
        return nullptr;
    }
}

void MergeSound::playNote(int note) {
    auto samples = buffer(note);
    if (!samples || m_players == 0 || !m_engine->isRunning()) {
        return;
    }
    // Voices are taken in rotation: with six, the seventh note played (`m_next` at 6) lands on
    // player 0 again. Skipped notes return earlier and use up no turn.
    const int player = static_cast<int>(m_next % static_cast<std::uint64_t>(m_players));
    ++m_next;
    m_engine->play(player, std::move(samples));
}

bool MergeSound::mayPlay() {
    if (SoundManager::shared().isSfxMuted()) {
        return false;
    }
    ensureEngine();
    return m_started;
}

void MergeSound::playCues(const std::vector<MergeNoteCue>& cues) {
    for (const MergeNoteCue& cue : cues) {
        Scheduler::shared().after(Scheduler::Duration(cue.delayMs), this,
                                  [this, note = cue.note] { playNote(note); });
    }
}

void MergeSound::mergeChime(int level, int count) {
    if (!mayPlay() || count <= 0) {
        return;
    }
    Q_EMIT chimeStarted(level, count);
    playCues(mergeChimeCues(level, count));
}

void MergeSound::playRun(int intensity) {
    if (!mayPlay()) {
        return;
    }
    Q_EMIT runStarted(intensity);
    playCues(mergeRunCues(intensity));
}

void MergeSound::warmUp() {
    ensureEngine();
    for (int note = kWarmFirstNote; note <= kWarmLastNote; ++note) {
        buffer(note);
    }
}
