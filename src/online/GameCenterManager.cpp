/*
 * Carries duel messages over a match that the matchmaker callbacks hand in, and keeps a bounded
 * record of submitted scores. matchmakerDidFindMatch() makes this object the match's delegate;
 * from then on sendWith() wraps outgoing messages in envelopes, and the match callbacks queue
 * their work on this object's thread. That queued work first compares its match with
 * m_currentMatch, so events from a match already left have no effect. The private setters store a
 * value and signal it only when it differs from the old one.
 */
#include "online/GameCenterManager.h"

#include <QDebug>

namespace {
// Returns a reference to the pointer itself, so shared() can fill it in while exists() can look at
// it without creating the service.
GameCenterManager*& instance() {
    static GameCenterManager* service = nullptr;
    return service;
}

// The length is passed explicitly, so zero bytes inside an envelope do not cut it short.
QByteArray toBytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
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

GameCenterManager::GameCenterManager(QObject* parent) : DuelTransport(parent) {}

void GameCenterManager::submitScore(qint64 score, const QString& leaderboardID) {
    // Only the two known boards get past here; any other identifier is neither stored nor
    // signalled.
    if (leaderboardID != leaderboardTotalXP && leaderboardID != leaderboardBestTime) {
        return;
    }
    m_submissions.push_back({leaderboardID, score});
    // The new entry is already in the list: the 101st submission makes the size 101, the oldest is
    // erased, and 100 remain.
    if (m_submissions.size() > kKeptSubmissions) {
        m_submissions.erase(m_submissions.begin());
    }
    Q_EMIT scoreSubmitted(leaderboardID, score);
}

void GameCenterManager::cancelMatchmaking() {
    if (m_matchmakerVC) {
        dismissMatchmaker();
    }
    // No matchmaker runs on this platform, so there is no search to cancel beyond our own state.
    setMatchmaking(false);
}

bool GameCenterManager::isHost() const {
    if (!m_currentMatch) {
        return true;
    }
    const auto players = m_currentMatch->players();
    if (players.empty()) {
        return true;
    }
    const QString& local = m_localPlayer.teamPlayerID;
    const QString& remote = players.front().teamPlayerID;
    // With "a" here and "b" opposite, this side gets true and the other side, comparing "b" with
    // "a", gets false, so the roles are settled without exchanging a message.
    return local < remote;  // equal identifiers give false
}

void GameCenterManager::send(duel::DuelMessageType type, const std::string& payload) {
    sendWith(type, payload, GameCenterMatch::SendMode::reliable);
}

void GameCenterManager::sendUnreliable(duel::DuelMessageType type, const std::string& payload) {
    sendWith(type, payload, GameCenterMatch::SendMode::unreliable);
}

void GameCenterManager::sendWith(duel::DuelMessageType type, const std::string& payload,
                                 GameCenterMatch::SendMode mode) {
    if (!m_currentMatch) {
        return;
    }
    const auto bytes = duel::encodeEnvelope({type, payload});
    // An envelope of exactly kMaxEnvelopeBytes still goes out. One that is larger or cannot be
    // encoded is dropped silently, and the caller is not told.
    if (!bytes || bytes->size() > duel::kMaxEnvelopeBytes) {
        return;
    }
    // A failed send is only logged; it changes neither the connection state nor matchError.
    if (const auto error = m_currentMatch->sendDataToAllPlayers(toBytes(*bytes), mode)) {
        qWarning().noquote() << "[GameCenter] Send error: " + *error;
    }
}

void GameCenterManager::disconnect() {
    if (m_currentMatch) {
        m_currentMatch->disconnect();
        m_currentMatch->setDelegate(nullptr);
    }
    // Forgetting the match also disarms callbacks it has already queued, since they compare their
    // match with this pointer when they run.
    m_currentMatch = nullptr;
    setRemotePlayerName(std::nullopt);
    setMatchmaking(false);
    setConnected(false);
}

void GameCenterManager::matchmakerStarted(GameCenterMatchmakerView* view) {
    m_matchmakerVC = view;
    setMatchmaking(true);
}

void GameCenterManager::matchmakerWasCancelled() {
    dismissMatchmaker();
    setMatchmaking(false);
}

// The matchmaker is closed and the search ended before the error is published, so a listener to
// matchErrorChanged already sees isMatchmaking as false.
void GameCenterManager::matchmakerDidFail(const QString& error) {
    dismissMatchmaker();
    setMatchmaking(false);
    setMatchError(error);
}

void GameCenterManager::matchmakerDidFindMatch(GameCenterMatch* match) {
    dismissMatchmaker();
    setMatchmaking(false);
    m_currentMatch = match;
    // A null match still ends the search and replaces the previous current match, but no delegate
    // is set and the ready handler is not called.
    if (match == nullptr) {
        return;
    }
    match->setDelegate(this);
    const auto players = match->players();
    setRemotePlayerName(players.empty() ? std::nullopt
                                        : std::optional<QString>(players.front().displayName));
    // The handler is copied first, so it may install another one through setOnMatchReady() while
    // it runs. Matchmaking is already off here, so a later connected event does not call it again
    // unless a new search has begun.
    if (auto ready = m_onMatchReady) {
        ready(match);
    }
}

void GameCenterManager::matchPlayerDidChangeState(GameCenterMatch* match,
                                                  const GameCenterPlayer& player,
                                                  PlayerState state) {
    // The queued work may run after the match has been destroyed. The QPointer is then null and
    // the event is ignored, where a raw pointer would dangle.
    QPointer<GameCenterMatch> from(match);
    QMetaObject::invokeMethod(
        this,
        [this, from, player, state] {
            if (!from || from != m_currentMatch) {
                return;
            }
            switch (state) {
                case PlayerState::connected:
                    setRemotePlayerName(player.displayName);
                    setConnected(true);
                    // Covers a match that fills up while the search is still marked as running:
                    // the handler waits until no further player is expected, and clearing the flag
                    // first keeps the next connected event from calling it again.
                    if (m_isMatchmaking && from->expectedPlayerCount() == 0) {
                        setMatchmaking(false);
                        if (auto ready = m_onMatchReady) {
                            ready(from);
                        }
                    }
                    break;
                case PlayerState::disconnected:
                    setConnected(false);
                    reportPlayerDisconnected();
                    break;
                case PlayerState::unknown:
                    break;
            }
        },
        Qt::QueuedConnection);
}

void GameCenterManager::matchDidReceiveData(GameCenterMatch* match, const QByteArray& data,
                                            const GameCenterPlayer&) {
    // Decoded where the data arrives; only a valid envelope takes the hop to the main thread.
    auto incoming = duel::inspectIncoming(std::string_view(data.constData(), data.size()));
    QPointer<GameCenterMatch> from(match);
    switch (incoming.verdict) {
        case duel::IncomingMessage::Verdict::drop:
            return;
        case duel::IncomingMessage::Verdict::deliver:
            // The decoded message is moved into the queued call, so nothing refers to the caller's
            // data once this method returns.
            QMetaObject::invokeMethod(
                this,
                [this, from, message = std::move(*incoming.message)] {
                    if (from && from == m_currentMatch) {
                        deliverMessage(message);
                    }
                },
                Qt::QueuedConnection);
            return;
        case duel::IncomingMessage::Verdict::closeSession:
            QMetaObject::invokeMethod(
                this,
                [this, from, size = data.size()] {
                    if (!from || from != m_currentMatch) {
                        return;
                    }
                    qWarning().noquote()
                        << QStringLiteral(
                               "[GameCenter] Leaving the match: a message of %1 bytes "
                               "is nested too deeply or too large")
                               .arg(size);
                    // disconnect() clears the state without telling the duel, so the loss is
                    // reported separately, after the match has been forgotten.
                    disconnect();
                    reportPlayerDisconnected();
                },
                Qt::QueuedConnection);
            return;
    }
}

void GameCenterManager::matchDidFail(GameCenterMatch* match, const std::optional<QString>& error) {
    QPointer<GameCenterMatch> from(match);
    QMetaObject::invokeMethod(
        this,
        [this, from, error] {
            if (!from || from != m_currentMatch) {
                return;
            }
            // An error without a value clears an earlier message; the loss is reported in either
            // case.
            setMatchError(error);
            reportPlayerDisconnected();
        },
        Qt::QueuedConnection);
}

void GameCenterManager::dismissMatchmaker() {
    if (m_matchmakerVC) {
        m_matchmakerVC->dismiss();
    }
    m_matchmakerVC = nullptr;
}

void GameCenterManager::setMatchmaking(bool value) {
    if (m_isMatchmaking != value) {
        m_isMatchmaking = value;
        Q_EMIT isMatchmakingChanged();
    }
}

void GameCenterManager::setMatchError(std::optional<QString> value) {
    if (m_matchError != value) {
        m_matchError = std::move(value);
        Q_EMIT matchErrorChanged();
    }
}

void GameCenterManager::setRemotePlayerName(std::optional<QString> value) {
    if (m_remotePlayerName != value) {
        m_remotePlayerName = std::move(value);
        Q_EMIT remotePlayerNameChanged();
    }
}

void GameCenterManager::setConnected(bool value) {
    if (m_isConnected != value) {
        m_isConnected = value;
        Q_EMIT isConnectedChanged();
    }
}
