#include "connect/rules/WinRecords.h"

#include "connect/rules/Scoring.h"
#include "foundation/rules/Counters.h"

namespace connect {

WinRecords recordsOfWin(const ClearedBoard& board) {
    WinRecords records;
    const bool playedByHuman = !board.isAutoPlaying;
    // Step 1. The best time and the human win.
    records.isNewRecord =
        playedByHuman && isNewBestTime(storedBestTime(board.storedBestTime), board.elapsedSeconds);
    records.countsHumanWin = playedByHuman && !board.isDuelBoard;
    // Step 2. Ten points for every second left on the par time, then the experience.
    records.score = counters::saturatingAdd(
        board.score, counters::saturatingMultiply(
                         kBonusPerSecond, winBonus(board.targetTime, board.elapsedSeconds)));
    if (board.earnsExperience) {
        records.experience = experienceAfterWin(board.storedExperience, records.score);
    }
    // Step 3. The leaderboards and the rank title, read from the total the model shows next.
    records.submitsScores = playedByHuman;
    const std::int64_t after =
        storedExperience(records.experience.value_or(board.storedExperience));
    records.isRankUp = rankTitleForXP(after) != rankTitleForXP(board.shownExperience);
    return records;
}

}  // namespace connect
