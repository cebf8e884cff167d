#include "connect/rules/Scoring.h"

#include <algorithm>
#include <cmath>

namespace connect {

std::int64_t ComboState::scoreMatch(std::int64_t nowMs) {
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

std::int64_t storedBestTime(std::optional<std::int64_t> stored) {
    return stored && *stored >= kMinimumRecordSeconds ? *stored : 0;
}

bool isNewBestTime(std::int64_t storedBest, std::int64_t elapsedSeconds) {
    if (elapsedSeconds < kMinimumRecordSeconds) {
        return false;
    }
    return storedBest < kMinimumRecordSeconds || elapsedSeconds < storedBest;
}

double targetTime(std::int64_t bestTime, Difficulty difficulty) {
    if (bestTime > 0) {
        return static_cast<double>(bestTime);
    }
    constexpr double kParTimes[] = {120.0, 180.0, 240.0};
    return kParTimes[difficultyIndex(difficulty)];
}

std::int64_t winBonus(double target, std::int64_t elapsedSeconds) {
    const double left = std::trunc(target - static_cast<double>(elapsedSeconds));
    return left > 0 ? static_cast<std::int64_t>(left) : 0;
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
