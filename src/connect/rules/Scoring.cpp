/*
 * Holds the arithmetic of scores, best times and experience. The combo and the undo history keep
 * state between calls; the other functions depend on their arguments alone. recordsOfWin() joins
 * them: storedBestTime() filters what was saved, isNewBestTime() judges the new time, winBonus()
 * gives the seconds to reward, and experienceAfterWin() adds up the total that rankTitleForXP()
 * names.
 */
#include "connect/rules/Scoring.h"

#include <algorithm>
#include <cmath>

#include "foundation/rules/Counters.h"

namespace connect {

std::int64_t ComboState::scoreMatch(std::int64_t nowMs) {
    // A match exactly 3000 ms after the last one starts over. After a mismatch inside the window
    // the multiplier climbs from 1.0 again, so the next match pays 120 while count goes on rising.
    if (lastMatchMs && nowMs - *lastMatchMs < kComboWindowMs) {
        multiplier = std::min(kComboCap, multiplier + kComboStep);
        ++count;
    } else {
        multiplier = 1.0;
        count = 1;
    }
    lastMatchMs = nowMs;
    return static_cast<std::int64_t>(multiplier * static_cast<double>(kPointsPerMatch));
}

void MoveHistory::push(GameSnapshot snapshot) {
    m_entries.push_back(std::move(snapshot));
    // The eleventh push drops the oldest entry.
    if (m_entries.size() > kCapacity) {
        m_entries.pop_front();
    }
}

std::optional<GameSnapshot> MoveHistory::pop() {
    if (m_entries.empty()) {
        return std::nullopt;
    }
    GameSnapshot last = std::move(m_entries.back());
    m_entries.pop_back();
    return last;
}

std::string bestTimeKey(bool is3DMode, Difficulty difficulty) {
    return std::string("BestTime_") + (is3DMode ? "3D" : "2D") + "_" +
           std::string(rawName(difficulty));
}

namespace {
bool isRecordTime(std::int64_t seconds) {
    return seconds >= kMinimumRecordSeconds && seconds <= kMaximumRecordSeconds;
}
}  // namespace

std::int64_t storedBestTime(std::optional<std::int64_t> stored) {
    return stored && isRecordTime(*stored) ? *stored : 0;
}

bool isNewBestTime(std::int64_t storedBest, std::int64_t elapsedSeconds) {
    if (!isRecordTime(elapsedSeconds)) {
        return false;
    }
    return !isRecordTime(storedBest) || elapsedSeconds < storedBest;
}

double targetTime(std::int64_t bestTime, Difficulty difficulty) {
    if (isRecordTime(bestTime)) {
        return static_cast<double>(bestTime);
    }
    constexpr double kParTimes[] = {120.0, 180.0, 240.0};
    return kParTimes[difficultyIndex(difficulty)];
}

std::int64_t winBonus(double target, std::int64_t elapsedSeconds) {
    // The result is whole seconds, which recordsOfWin() multiplies by ten: a target of 120 with 45
    // elapsed gives 75. The negated test below also sends NaN to 0.
    const double left = std::trunc(target - static_cast<double>(elapsedSeconds));
    if (!(left > 0)) {
        return 0;
    }
    // Converting a double beyond the 64-bit range is undefined: the bonus stops well inside it.
    return left >= static_cast<double>(kMaximumRecordSeconds) ? kMaximumRecordSeconds
                                                              : static_cast<std::int64_t>(left);
}

std::int64_t storedExperience(std::int64_t stored) {
    return std::max<std::int64_t>(stored, 0);
}

std::int64_t experienceAfterWin(std::int64_t stored, std::int64_t boardScore) {
    // A negative stored total counts as 0 before the score is added.
    return counters::saturatingAdd(storedExperience(stored), boardScore);
}

std::string_view rankTitleForXP(std::int64_t xp) {
    if (xp >= 0 && xp <= 5000) {
        return "Novice";
    }
    if (xp >= 5001 && xp <= 20000) {
        return "Disciple";
    }
    if (xp >= 20001 && xp <= 50000) {
        return "Warrior";
    }
    if (xp >= 50001 && xp <= 100000) {
        return "Master";
    }
    return "Grandmaster";
}

}  // namespace connect
