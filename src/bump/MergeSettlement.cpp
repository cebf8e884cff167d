// The settlement of a move: what happens once its tiles have slid, in this order: the chime, the
// sparks with their runs, the haptic pulse, a new suit's toast, the rules of the mode (win, loss,
// Zen rescue), and last the move queued during the slide.
#include <algorithm>

#include "bump/MergeGameModel.h"
#include "bump/MergeHaptic.h"
#include "bump/MergeProgress.h"
#include "bump/MergeSound.h"
#include "bump/rules/MoveSettlement.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SoundManager.h"
#include "platform/Defaults.h"

void MergeGameModel::finishMove(const std::vector<MergeMoveResult::Merge>& merges) {
    // Step 1.
    m_animating = false;
    // Step 2 to 4.
    chimeAndSpark(merges);
    // Step 5.
    announceNewSuit();
    // Step 6.
    switch (m_mode.kind) {
        case MergeMode::Kind::classic:
            applyClassicRules();
            break;
        case MergeMode::Kind::journey:
            applyJourneyRules(*m_mode.level);
            break;
        case MergeMode::Kind::zen:
            if (!m_game.canMove()) {
                rescueZen();
            }
            break;
    }
    Q_EMIT moveSettled();
    // Step 7.
    playQueuedMove();
}

void MergeGameModel::chimeAndSpark(const std::vector<MergeMoveResult::Merge>& merges) {
    MergeSound& sound = MergeSound::shared();
    if (!merges.empty()) {
        const auto highest =
            std::max_element(merges.begin(), merges.end(),
                             [](const auto& a, const auto& b) { return a.level < b.level; });
        sound.mergeChime(static_cast<int>(highest->level), static_cast<int>(merges.size()));
    }
    for (const auto& merge : merges) {
        const int intensity = mergeSparkIntensity(merge.level);
        if (intensity > 0) {
            addSpark(merge.to, intensity, merge.level);
            sound.playRun(intensity);
        }
    }
    mergeHaptic(mergeHapticStrength(merges));
}

void MergeGameModel::announceNewSuit() {
    const MergeSuit suit = mergeSuitOfLevel(m_game.best());
    if (mergeSuitRaw(suit) <= m_suitsSeen) {
        return;
    }
    m_suitsSeen = mergeSuitRaw(suit);
    showLevelUp(suit, m_game.best(), true);
    if (countsForPlayer()) {
        progress().recordSuit(suit);
    }
}

void MergeGameModel::applyClassicRules() {
    const int n = m_game.n();
    // A new best is stored the moment it is made, so that quitting mid-game keeps it.
    if (countsForPlayer() && progress().best(n) < m_game.score()) {
        progress().recordClassicScore(n, m_game.score());
    }
    if (!m_reachedWin && m_game.best() >= kMergeWinLevel) {
        setReachedWin(true);
        setShowWinBanner(true);
        SoundManager::shared().playEffect(SoundEffect::win);
        if (countsForPlayer()) {
            progress().d().set(MergeProgress::wonKey(n), true);
            progress().flush();
            ReviewPrompter::shared().recordHumanWin();
        }
    }
    if (!m_game.canMove()) {
        setOutcome(MergeOutcome::lost);
        SoundManager::shared().playEffect(SoundEffect::error);
        progress().flush();
    }
}

void MergeGameModel::applyJourneyRules(const MergeLevelSpec& spec) {
    // The goal comes first: reaching it on the last allowed move wins.
    if (m_game.best() >= spec.goal) {
        setOutcome(MergeOutcome::won);
        setEarnedStars(mergeJourneyStars(m_assisted, m_game.moves(), spec.par));
        setIsNewBest(countsForPlayer() && progress().recordStars(spec.id, m_earnedStars));
        SoundManager::shared().playEffect(SoundEffect::win);
        if (countsForPlayer()) {
            ReviewPrompter::shared().recordHumanWin();
        }
        return;
    }
    if ((spec.moveLimit && m_game.moves() >= *spec.moveLimit) || !m_game.canMove()) {
        setOutcome(MergeOutcome::lost);
        SoundManager::shared().playEffect(SoundEffect::error);
    }
}

void MergeGameModel::rescueZen() {
    const std::int64_t cleared = m_game.clearSmallest();
    setZenCleared(cleared);
    newBoardGeneration();
    rebuildTiles(TileTransition::rescue);
    Q_EMIT gameChanged();
    const std::uint64_t note = m_zenNoteSerial;
    Scheduler::shared().after(kZenNoteTime, this, [this, note] {
        if (m_zenCleared && m_zenNoteSerial == note) {
            setZenCleared(std::nullopt);
        }
    });
}

void MergeGameModel::playQueuedMove() {
    const auto queued = m_pending;
    m_pending.reset();
    if (queued && m_outcome == MergeOutcome::playing) {
        move(*queued);
    }
}
