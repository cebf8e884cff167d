/*
 * Records scores in a process-wide service, which shared() creates on first use, and announces
 * each accepted one through scoreSubmitted; exists() lets a caller ask without creating it.
 */
#include "platform/GameCenterManager.h"

namespace {
GameCenterManager*& instance() {
    static GameCenterManager* service = nullptr;
    return service;
}
}  // namespace

GameCenterManager& GameCenterManager::shared() {
    auto& service = instance();
    if (service == nullptr) {
        service = new GameCenterManager();  // lives until the process ends
    }
    return *service;
}

bool GameCenterManager::exists() {
    return instance() != nullptr;
}

void GameCenterManager::submitScore(qint64 score, const QString& leaderboardID) {
    if (leaderboardID != leaderboardTotalXP && leaderboardID != leaderboardBestTime) {
        return;
    }
    m_submissions.push_back({leaderboardID, score});
    // One entry is added per call, so removing the oldest is enough to stay within
    // kKeptSubmissions.
    if (m_submissions.size() > kKeptSubmissions) {
        m_submissions.erase(m_submissions.begin());
    }
    Q_EMIT scoreSubmitted(leaderboardID, score);
}
