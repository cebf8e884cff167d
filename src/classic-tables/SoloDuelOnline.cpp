// The online half of the two-player table: the seed handshake by which both peers deal the same
// hand, the exchange of moves, the peer's departure or lost connection, and the paid rematch.
//
// The transport holds one message handler at a time, replaced as the game moves on: the host's
// or the guest's handshake handler, the race handler from `begin`, the finished-state handler
// from `finish`. Every handler holds the table weakly. A rematch is paid only after the player
// asked for it or accepted the peer's request.
#include <QDebug>
#include <memory>

#include "classic-solo/SoloQt.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/rules/SoloPayloads.h"
#include "foundation/EconomyManager.h"
#include "foundation/L10n.h"
#include "foundation/SystemRandom.h"
#include "online/GameCenterManager.h"
#include "online/net/MultipeerManager.h"

namespace {

using duel::DuelMessage;
using duel::DuelMessageType;

// Moves of the peer kept until the hand begins; a peer sends one or two at most before then.
constexpr std::size_t kMostQueuedMoves = 64;

std::string wireMode(SoloHandMode mode) {
    return mode == SoloHandMode::classic ? "Classic" : "Quick";
}

SoloHandMode modeFromWire(const std::string& mode) {
    return soloHandModeFromRaw(mode) == SoloHandMode::classic ? SoloHandMode::classic
                                                              : SoloHandMode::quick;
}

SoloDifficulty difficultyFromWire(const std::string& difficulty) {
    return soloDifficultyFromRaw(difficulty).value_or(SoloDifficulty::medium);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Starting an online game

void SoloDuelManager::startOnline(SoloHandMode mode, SoloDifficulty difficulty,
                                  DuelTransport* transport, int firstSeat) {
    // Step 1 and 2.
    cancelTasks();
    setTransport(transport);
    setDuelMode(DuelMode::online);
    // Step 3 to 6.
    const std::optional<QString> remote = transport ? transport->remotePlayerName() : std::nullopt;
    setOpponentName(remote ? DuelTransport::shownName(*remote) : localizedString("OPPONENT"));
    m_settingsMode = mode;
    m_settingsDifficulty = difficulty;
    setLocalSeat(transport && transport->isHost() ? 0 : 1);
    setState(DuelState::matchmaking());
    if (!transport) {
        armHandshakeTimeout();  // nothing will answer: back to the lobby in time
        return;
    }
    // Step 7.
    if (m_localSeat == 0) {
        hostSendSeed(firstSeat);
    } else {
        guestAwaitSeed();
    }
}

void SoloDuelManager::startNearbyDuel(SoloHandMode mode, SoloDifficulty difficulty,
                                      MultipeerManager* transport, int firstSeat) {
    startOnline(mode, difficulty, transport, firstSeat);
}

void SoloDuelManager::startGameCenterDuel(SoloHandMode mode, SoloDifficulty difficulty,
                                          GameCenterManager* transport, int firstSeat) {
    startOnline(mode, difficulty, transport, firstSeat);
}

void SoloDuelManager::startOnlineDuel(QObject* transport, SoloGameModel* game) {
    auto* duelTransport = qobject_cast<DuelTransport*>(transport);
    if (!duelTransport) {
        return;
    }
    const SoloHandMode mode = game ? game->mode() : m_settingsMode;
    const SoloDifficulty difficulty = game ? game->difficulty() : m_settingsDifficulty;
    startOnline(mode, difficulty, duelTransport, static_cast<int>(randomBelow(2)));
}

void SoloDuelManager::setTransport(DuelTransport* transport) {
    if (m_transport != transport) {
        QObject::disconnect(m_transportConnection);
        QObject::disconnect(m_transportGone);
        m_transport = transport;
        if (transport) {
            m_transportConnection = connect(
                transport, &DuelTransport::isConnectedChanged, this,
                [this] { setTransportConnected(m_transport && m_transport->isConnected()); });
            // A transport being destroyed can no longer be asked.
            m_transportGone = connect(transport, &QObject::destroyed, this,
                                      [this] { setTransportConnected(false); });
        }
    }
    setTransportConnected(transport && transport->isConnected());
}

void SoloDuelManager::setTransportConnected(bool connected) {
    if (m_transportConnected != connected) {
        m_transportConnected = connected;
        Q_EMIT transportConnectedChanged();
    }
}

void SoloDuelManager::hostSendSeed(int firstSeat) {
    // Step 1 to 3. The host's hand is dealt while it still waits for the guest.
    const std::uint64_t seed = tables::newSeed();
    createMatch(seed, firstSeat);
    QPointer<SoloDuelManager> self(this);
    m_transport->setOnMessageReceived([self](const DuelMessage& message) {
        if (self) {
            self->onHostHandshake(message);
        }
    });
    // Step 4 and 5. A seed that cannot be encoded is not sent; the time-out ends the attempt.
    if (const auto payload = duel::encodePayload(
            duel::SoloSeedPayload{seed, wireMode(m_settingsMode),
                                  std::string(rawName(m_settingsDifficulty)), firstSeat})) {
        send(DuelMessageType::soloSeed, *payload);
    }
    armHandshakeTimeout();
}

void SoloDuelManager::guestAwaitSeed() {
    // The flag belongs to this start's handler alone.
    auto seedAccepted = std::make_shared<bool>(false);
    QPointer<SoloDuelManager> self(this);
    m_transport->setOnMessageReceived([self, seedAccepted](const DuelMessage& message) {
        if (self) {
            self->onGuestHandshake(message, *seedAccepted);
        }
    });
    armHandshakeTimeout();
}

void SoloDuelManager::onHostHandshake(const DuelMessage& message) {
    if (message.type != DuelMessageType::ready) {
        return;
    }
    m_handshakeTask.cancel();
    send(DuelMessageType::startRace);
    begin();
}

void SoloDuelManager::onGuestHandshake(const DuelMessage& message, bool& seedAccepted) {
    switch (message.type) {
        case DuelMessageType::soloSeed: {
            if (seedAccepted) {
                return;
            }
            const auto seed = duel::decodePayload<duel::SoloSeedPayload>(message.payload);
            if (!seed) {
                return;
            }
            seedAccepted = true;
            m_settingsMode = modeFromWire(seed->mode);
            m_settingsDifficulty = difficultyFromWire(seed->difficulty);
            createMatch(seed->seed, duel::soloSeatFromWire(seed->firstSeat));
            send(DuelMessageType::ready);
            return;
        }
        case DuelMessageType::startRace:
            if (seedAccepted) {
                m_handshakeTask.cancel();
                begin();
            }
            return;
        default:
            return;
    }
}

void SoloDuelManager::armHandshakeTimeout() {
    m_handshakeTask =
        Scheduler::shared().after(tables::toDuration(kHandshakeSeconds), this, [this] {
            if (m_state.is(DuelState::Phase::matchmaking)) {
                reset(true);
            }
        });
}

// ---------------------------------------------------------------------------------------------
// The hand

void SoloDuelManager::installRaceHandlers() {
    QPointer<SoloDuelManager> self(this);
    m_transport->setOnMessageReceived([self](const DuelMessage& message) {
        if (self) {
            self->onRaceMessage(message);
        }
    });
    m_transport->setOnPlayerDisconnected([self] {
        if (self) {
            self->onTransportDisconnect();
        }
    });
}

void SoloDuelManager::sendMove(const SoloDuelAction& action) {
    // A move that cannot be encoded is not sent; the local move stands.
    if (const auto payload = duel::encodePayload(SoloDuelMatch::payload(action))) {
        send(DuelMessageType::soloMove, *payload);
    }
}

void SoloDuelManager::onRaceMessage(const DuelMessage& message) {
    switch (message.type) {
        case DuelMessageType::quit:
            opponentLeft();
            return;
        case DuelMessageType::soloMove: {
            const auto payload = duel::decodePayload<duel::SoloMovePayload>(message.payload);
            const auto action = payload ? SoloDuelMatch::moveFromPayload(*payload) : std::nullopt;
            if (!action) {
                return;
            }
            if (m_state.is(DuelState::Phase::racing)) {
                applyRemoteMove(*action);
            } else if (m_state.is(DuelState::Phase::matchmaking) &&
                       m_pendingRemote.size() < kMostQueuedMoves) {
                m_pendingRemote.push_back(*action);
            }
            return;
        }
        default:
            return;
    }
}

void SoloDuelManager::applyRemoteMove(const SoloDuelAction& action) {
    const int remoteSeat = 1 - m_localSeat;
    if (!m_match || m_match->phase.isOver()) {
        return;
    }
    // A move the rules refuse here was accepted on the peer's table: the two hands have split
    // apart and neither side would ever see the move it waits for. The hand ends as if the peer
    // had left, and the peer is told so that its table ends too; the player won nothing by it,
    // so it counts as no human win.
    SoloDuelMatch next = *m_match;
    const SoloMoveResult result = next.apply(action, remoteSeat);
    if (!result) {
        qWarning().noquote() << QStringLiteral(
                                    "[SoloDuelManager] refused the peer's move %1 for seat %2 "
                                    "(%3); the hand ends as if the peer had left")
                                    .arg(tables::describeMove(action))
                                    .arg(remoteSeat)
                                    .arg(solo::qtText(refusalReason(*result.refusal())));
        send(DuelMessageType::quit);
        opponentLeft(/*humanWin=*/false);
        return;
    }
    setMatch(std::move(next));
    applyMoveEffects(action, remoteSeat);
    scheduleNext();
}

void SoloDuelManager::onTransportDisconnect() {
    switch (m_state.phase()) {
        case DuelState::Phase::racing:
            setState(DuelState::disconnected());
            m_disconnectTask = Scheduler::shared().after(
                tables::toDuration(kDisconnectGraceSeconds), this, [this] {
                    if (m_state.is(DuelState::Phase::disconnected)) {
                        opponentLeft();
                    }
                });
            return;
        case DuelState::Phase::finished:
        case DuelState::Phase::rematchWaiting:
        case DuelState::Phase::rematchReceived:
            m_rematchTimeoutTask.cancel();
            detachTransport();
            backToResult();
            return;
        default:
            return;  // a handshake cut short ends by its time-out
    }
}

void SoloDuelManager::opponentLeft(bool humanWin) {
    // Step 1.
    const bool playing =
        m_state.is(DuelState::Phase::racing) || m_state.is(DuelState::Phase::disconnected);
    if (!playing || !m_match || m_match->phase.isOver()) {
        return;
    }
    // Step 2 and 3. The local player wins by forfeit.
    SoloDuelMatch next = *m_match;
    next.forfeited = true;
    next.phase = SoloDuelPhase::over(SoloDuelResult::win(m_localSeat, false));
    setMatch(std::move(next));
    finish(humanWin);
}

// ---------------------------------------------------------------------------------------------
// After the hand

void SoloDuelManager::installFinishedHandler() {
    QPointer<SoloDuelManager> self(this);
    m_transport->setOnMessageReceived([self](const DuelMessage& message) {
        if (self) {
            self->onFinishedMessage(message);
        }
    });
}

void SoloDuelManager::onFinishedMessage(const DuelMessage& message) {
    switch (message.type) {
        case DuelMessageType::quit:
            m_rematchTimeoutTask.cancel();
            detachTransport();
            backToResult();
            return;
        case DuelMessageType::rematch:
            if (m_state.is(DuelState::Phase::rematchWaiting)) {
                m_rematchTimeoutTask.cancel();
                payForRematch();
            } else if (m_state.is(DuelState::Phase::finished)) {
                setState(DuelState::rematchReceived());
                armRematchTimeout();
            }
            return;
        case DuelMessageType::rematchAccept:
            // Only an answer to the player's own request starts a paid rematch.
            if (!m_state.is(DuelState::Phase::rematchWaiting)) {
                qWarning().noquote() << QStringLiteral(
                    "[SoloDuelManager] ignored the peer's rematchAccept: the player asked for no "
                    "rematch");
                return;
            }
            m_rematchTimeoutTask.cancel();
            payForRematch();
            return;
        case DuelMessageType::rematchDecline:
            m_rematchTimeoutTask.cancel();
            backToResult();
            return;
        default:
            return;
    }
}

void SoloDuelManager::backToResult() {
    if (m_lastWinner) {
        setState(DuelState::finished(*m_lastWinner));
    }
}

void SoloDuelManager::payForRematch() {
    if (!m_transport) {
        return;
    }
    if (EconomyManager::shared().payForDuel()) {
        // The same roles; the seat chosen by the last finish opens.
        startOnline(m_settingsMode, m_settingsDifficulty, m_transport, m_nextFirstSeat);
        return;
    }
    send(DuelMessageType::rematchDecline);
    backToResult();
}

void SoloDuelManager::requestRematch() {
    if (m_duelMode != DuelMode::online || !m_state.is(DuelState::Phase::finished)) {
        return;
    }
    setRematchTimedOut(false);
    send(DuelMessageType::rematch);
    setState(DuelState::rematchWaiting());
    armRematchTimeout();
}

void SoloDuelManager::acceptRematch() {
    // Only a request the player was shown can be accepted (and paid for).
    if (m_duelMode != DuelMode::online || !m_state.is(DuelState::Phase::rematchReceived)) {
        return;
    }
    m_rematchTimeoutTask.cancel();
    send(DuelMessageType::rematchAccept);
    payForRematch();
}

void SoloDuelManager::declineRematch() {
    if (m_duelMode != DuelMode::online) {
        return;
    }
    m_rematchTimeoutTask.cancel();
    send(DuelMessageType::rematchDecline);
    reset(false);
}

void SoloDuelManager::armRematchTimeout() {
    m_rematchTimeoutTask =
        Scheduler::shared().after(tables::toDuration(kRematchSeconds), this, [this] {
            if (!m_lastWinner) {
                return;
            }
            if (m_state.is(DuelState::Phase::rematchReceived)) {
                send(DuelMessageType::rematchDecline);
                backToResult();
            } else if (m_state.is(DuelState::Phase::rematchWaiting)) {
                send(DuelMessageType::rematchDecline);
                setRematchTimedOut(true);
                backToResult();
            }
        });
}

// ---------------------------------------------------------------------------------------------
// The transport

void SoloDuelManager::send(DuelMessageType type, const std::string& payload) {
    if (m_transport) {
        m_transport->send(type, payload);
    }
}

void SoloDuelManager::detachTransport() {
    if (!m_transport) {
        return;
    }
    DuelTransport* transport = m_transport;
    setTransport(nullptr);
    transport->setOnMessageReceived({});
    transport->setOnPlayerDisconnected({});
    transport->disconnect();
}
