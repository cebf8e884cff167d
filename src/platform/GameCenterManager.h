#pragma once
// The matchmaking and leaderboard service. There is no account service on this platform: the
// player is never signed in, matchmaking has nothing to stop, and leaderboard submissions are kept
// here in memory (newest last) instead of being sent anywhere. Callers need not care: a
// submission never fails towards them.
//
// The duel transport over a match and the lobby's matchmaking build on this class later.

#include <QObject>
#include <QString>
#include <vector>

class GameCenterManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)

public:
    static inline const QString leaderboardTotalXP =
        QStringLiteral("com.divoziz.leaderboard.total_xp");
    static inline const QString leaderboardBestTime =
        QStringLiteral("com.divoziz.leaderboard.best_time");
    // Submissions kept, oldest dropped first.
    static constexpr std::size_t kKeptSubmissions = 100;

    struct Submission {
        QString leaderboardID;
        qint64 score = 0;
        friend bool operator==(const Submission&, const Submission&) = default;
    };

    // The process-wide service, made on first use.
    static GameCenterManager& shared();
    // Whether the service has been made yet (a Connect board model makes it).
    static bool exists();

    bool isAuthenticated() const { return m_isAuthenticated; }

    // Records the score for the one leaderboard named by the id; an unknown id is ignored.
    void submitScore(qint64 score, const QString& leaderboardID);
    // Stops matchmaking; there is none to stop here.
    void cancelMatchmaking() {}

    const std::vector<Submission>& submissions() const { return m_submissions; }
    void clearSubmissions() { m_submissions.clear(); }

Q_SIGNALS:
    void isAuthenticatedChanged();
    void scoreSubmitted(const QString& leaderboardID, qint64 score);

private:
    GameCenterManager() = default;

    bool m_isAuthenticated = false;
    std::vector<Submission> m_submissions;
};
