#pragma once
// The matchmaking and leaderboard service, and the duel transport over a match.
//
// There is no account service on this platform: the player is never signed in, nothing starts a
// search for an opponent, and leaderboard submissions are kept here in memory (newest last)
// instead of being sent anywhere. Callers need not care: a submission never fails towards them.
//
// The transport side is complete all the same: whatever finds a match hands it over through the
// matchmaker callbacks below, the match reports its players and data through the match
// callbacks, and the duel flows talk to the peer through DuelTransport. GameCenterMatch stands in
// for the framework's match; tests connect two services through a loopback pair of matches.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "online/DuelTransport.h"

class GameCenterManager;

struct GameCenterPlayer {
    QString teamPlayerID;
    QString displayName;
    friend bool operator==(const GameCenterPlayer&, const GameCenterPlayer&) = default;
};

// A match between the local player and the remote players. The service becomes its delegate
// when the match is handed over and stops being one on disconnect.
class GameCenterMatch : public QObject {
    Q_OBJECT
public:
    enum class SendMode { reliable, unreliable };

    using QObject::QObject;

    // The remote players, the first of them the opponent.
    virtual std::vector<GameCenterPlayer> players() const = 0;
    virtual int expectedPlayerCount() const = 0;
    // The error's description when the send failed.
    virtual std::optional<QString> sendDataToAllPlayers(const QByteArray& data, SendMode mode) = 0;
    virtual void disconnect() = 0;

    GameCenterManager* delegate() const { return m_delegate; }
    void setDelegate(GameCenterManager* delegate) { m_delegate = delegate; }

private:
    QPointer<GameCenterManager> m_delegate;
};

// The matchmaker's screen while it is shown.
class GameCenterMatchmakerView : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void dismiss() = 0;
};

class GameCenterManager : public DuelTransport {
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool isMatchmaking READ isMatchmaking NOTIFY isMatchmakingChanged)
    Q_PROPERTY(QString matchError READ shownMatchError NOTIFY matchErrorChanged)
    Q_PROPERTY(QString remotePlayerName READ shownRemotePlayerName NOTIFY remotePlayerNameChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY isConnectedChanged)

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

    enum class PlayerState { unknown, connected, disconnected };
    using MatchReadyHandler = std::function<void(GameCenterMatch*)>;

    // The process-wide service, made on first use. Tests that need a pair make their own.
    static GameCenterManager& shared();
    // Whether the shared service has been made yet (a Connect board model makes it).
    static bool exists();
    explicit GameCenterManager(QObject* parent = nullptr);

    bool isAuthenticated() const { return m_isAuthenticated; }
    bool isMatchmaking() const { return m_isMatchmaking; }
    const std::optional<QString>& matchError() const { return m_matchError; }
    QString shownMatchError() const { return m_matchError.value_or(QString()); }
    GameCenterMatch* currentMatch() const { return m_currentMatch; }
    GameCenterMatchmakerView* matchmakerVC() const { return m_matchmakerVC; }
    QString shownRemotePlayerName() const { return m_remotePlayerName.value_or(QString()); }

    // The signed-in player; with no account service its identifier is empty.
    const GameCenterPlayer& localPlayer() const { return m_localPlayer; }
    void setLocalPlayer(GameCenterPlayer player) { m_localPlayer = std::move(player); }

    // Called once a match is ready to play.
    void setOnMatchReady(MatchReadyHandler handler) { m_onMatchReady = std::move(handler); }

    // Records the score for the one leaderboard named by the id; an unknown id is ignored.
    void submitScore(qint64 score, const QString& leaderboardID);
    // Dismisses the matchmaker's screen and ends any search.
    Q_INVOKABLE void cancelMatchmaking();

    const std::vector<Submission>& submissions() const { return m_submissions; }
    void clearSubmissions() { m_submissions.clear(); }

    // DuelTransport
    std::optional<QString> remotePlayerName() const override { return m_remotePlayerName; }
    // True without a match or without remote players; otherwise true exactly when the local
    // player's identifier sorts before the opponent's, so both sides of a match disagree.
    bool isHost() const override;
    bool isConnected() const override { return m_isConnected; }
    void send(duel::DuelMessageType type, const std::string& payload) override;
    void sendUnreliable(duel::DuelMessageType type, const std::string& payload) override;
    // Leaves the match and forgets it, clearing the state at once; reports nothing.
    void disconnect() override;

    // Matchmaker callbacks: they act at once.
    void matchmakerStarted(GameCenterMatchmakerView* view);
    void matchmakerWasCancelled();
    void matchmakerDidFail(const QString& error);
    void matchmakerDidFindMatch(GameCenterMatch* match);

    // Match callbacks, from the match's own thread: each takes the main thread's next turn, and
    // does nothing once the match is no longer the current one.
    void matchPlayerDidChangeState(GameCenterMatch* match, const GameCenterPlayer& player,
                                   PlayerState state);
    void matchDidReceiveData(GameCenterMatch* match, const QByteArray& data,
                             const GameCenterPlayer& from);
    void matchDidFail(GameCenterMatch* match, const std::optional<QString>& error);

Q_SIGNALS:
    void isAuthenticatedChanged();
    void isMatchmakingChanged();
    void matchErrorChanged();
    void scoreSubmitted(const QString& leaderboardID, qint64 score);

private:
    void sendWith(duel::DuelMessageType type, const std::string& payload,
                  GameCenterMatch::SendMode mode);
    void dismissMatchmaker();
    void setMatchmaking(bool value);
    void setMatchError(std::optional<QString> value);
    void setRemotePlayerName(std::optional<QString> value);
    void setConnected(bool value);

    bool m_isAuthenticated = false;
    QPointer<GameCenterMatch> m_currentMatch;
    bool m_isMatchmaking = false;
    std::optional<QString> m_matchError;
    std::optional<QString> m_remotePlayerName;
    bool m_isConnected = false;
    MatchReadyHandler m_onMatchReady;
    QPointer<GameCenterMatchmakerView> m_matchmakerVC;
    GameCenterPlayer m_localPlayer;
    std::vector<Submission> m_submissions;
};
