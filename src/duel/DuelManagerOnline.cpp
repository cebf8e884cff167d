// The online half of the Connect Duel: the start over a transport, the seed handshake by which
// host and guest deal the same boards, the race's messages and the peer's lost connection, the
// numbers exchanged after the race, and the rematch, paid only after the player asked for it or
// accepted the peer's request.
//
// The transport holds one message handler at a time, replaced as the duel moves on: the host's
// or the guest's handshake handler, the race forwarder (RemotePlayer's), the post-race handler or
// the rematch reply handler. Every handler holds the manager weakly.
#include <QDebug>
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "duel/DuelManager.h"
#include "duel/DuelQt.h"
#include "duel/rules/PeerChecks.h"
#include "foundation/EconomyManager.h"
#include "foundation/L10n.h"
#include "foundation/SystemRandom.h"
#include "online/GameCenterManager.h"
#include "online/net/MultipeerManager.h"

using duel::DuelMessageType;

// ---------------------------------------------------------------------------------------------
// Online: the start and the seed handshake

void DuelManager::startNearbyDuel(DivozizViewModel* settingsSource, MultipeerManager* transport,
                                  int paidFee) {
    startOnlineDuel(settingsSource, transport, paidFee);
}

void DuelManager::startGameCenterDuel(DivozizViewModel* settingsSource,
                                      GameCenterManager& transport, int paidFee) {
    startOnlineDuel(settingsSource, &transport, paidFee);
}

void DuelManager::startGameCenterDuel(DivozizViewModel* settingsSource, int paidFee) {
    startGameCenterDuel(settingsSource, GameCenterManager::shared(), paidFee);
}

void DuelManager::startOnlineDuel(DivozizViewModel* settingsSource, DuelTransport* transport,
                                  int paidFee) {
    // Step 1 to 3. An attempt still waiting for its race is replaced; its fee goes back.
    endSpectating();
    m_disconnectGraceTask.cancel();
    giveBackHeldFee();
    m_heldFee = std::max(paidFee, 0);
    setTransport(transport);
    setDuelMode(DuelMode::online);
    // Step 4.
    const std::optional<QString> name = transport ? transport->remotePlayerName() : std::nullopt;
    replaceOpponent(std::make_unique<RemotePlayer>(
        name && !name->isEmpty() ? DuelTransport::shownName(*name) : localizedString("Opponent"),
        transport));
    // Step 5. The ghost board shows the peer's play: it is not the player's, and earns nothing.
    if (settingsSource != nullptr) {
        m_playerVM->copyBoardSettings(*settingsSource);
        m_botVM->copyBoardSettings(*settingsSource);
    }
    m_playerVM->setEarnsExperience(true);
    m_botVM->setAutoPlaying(true);
    m_botVM->setEarnsExperience(false);
    // Step 6 to 8.
    resetRaceState();
    setState(DuelState::matchmaking());
    auto& remote = static_cast<RemotePlayer&>(*m_opponent);
    if (transport && transport->isHost()) {
        beginHostHandshake(remote);
    } else {
        beginGuestHandshake(remote);
    }
}

void DuelManager::beginHostHandshake(RemotePlayer& remote) {
    if (!m_transport) {
        return;
    }
    // Step 1 and 2.
    const std::uint64_t seed = SystemRandomSource{}.next();
    dealBoards(seed);
    duel::SeedPayload payload;
    payload.seed = seed;
    payload.difficulty = std::string(connect::rawName(m_playerVM->difficulty()));
    payload.layout = std::string(connect::rawName(m_playerVM->layoutType()));
    payload.tileSet = std::string(connect::rawName(m_playerVM->currentTileSet()));
    payload.is3D = m_playerVM->is3DMode();
    payload.isHardMode = m_playerVM->isHardMode();
    // Step 3. A seed that cannot be encoded is not sent; the time-out ends the attempt.
    if (const auto bytes = duel::encodePayload(payload)) {
        send(DuelMessageType::seedExchange, *bytes);
    }
    // Step 4 and 5.
    QPointer<DuelManager> self(this);
    QPointer<RemotePlayer> held(&remote);
    m_transport->setOnMessageReceived([self, held](const duel::DuelMessage& message) {
        if (!self || !held || message.type != DuelMessageType::ready) {
            return;
        }
        self->m_handshakeTask.cancel();
        self->send(DuelMessageType::startRace);
        self->beginOnlineRace(*held);
    });
    startHandshakeTimeout();
}

void DuelManager::beginGuestHandshake(RemotePlayer& remote) {
    if (m_transport) {
        QPointer<DuelManager> self(this);
        QPointer<RemotePlayer> held(&remote);
        // Only the first seed that reads counts; a start before it is ignored.
        auto seedApplied = std::make_shared<bool>(false);
        m_transport->setOnMessageReceived(
            [self, held, seedApplied](const duel::DuelMessage& message) {
                if (!self || !held) {
                    return;
                }
                if (message.type == DuelMessageType::seedExchange && !*seedApplied) {
                    const auto seed = duel::decodePayload<duel::SeedPayload>(message.payload);
                    if (!seed) {
                        return;
                    }
                    *seedApplied = true;
                    self->applySeedSettings(*seed);
                    self->dealBoards(seed->seed);
                    self->send(DuelMessageType::ready);
                } else if (message.type == DuelMessageType::startRace && *seedApplied) {
                    self->m_handshakeTask.cancel();
                    self->beginOnlineRace(*held);
                }
            });
    }
    startHandshakeTimeout();
}

void DuelManager::applySeedSettings(const duel::SeedPayload& seed) {
    // Each setting on the player's board first; a name this side does not know keeps the setting
    // copied from the main board.
    const std::array boards = {m_playerVM, m_botVM};
    if (const auto difficulty = connect::difficultyFromRawName(seed.difficulty)) {
        for (DivozizViewModel* board : boards) {
            board->setDifficulty(*difficulty);
        }
    }
    if (const auto layout = connect::layoutFromRawName(seed.layout)) {
        for (DivozizViewModel* board : boards) {
            board->setLayoutType(*layout);
        }
    }
    if (const auto tileSet = connect::tileSetFromRawName(seed.tileSet)) {
        for (DivozizViewModel* board : boards) {
            board->setCurrentTileSet(*tileSet);
        }
    }
    for (DivozizViewModel* board : boards) {
        board->set3DMode(seed.is3D);
    }
    if (seed.isHardMode) {
        for (DivozizViewModel* board : boards) {
            board->setHardMode(*seed.isHardMode);
        }
    }
}

void DuelManager::startHandshakeTimeout() {
    m_handshakeTask =
        Scheduler::shared().after(Scheduler::Duration(duel::kHandshakeTimeoutMs), this, [this] {
            if (m_state.is(DuelState::Phase::matchmaking)) {
                leaveDuel();
            }
        });
}

// ---------------------------------------------------------------------------------------------
// Online: the race

void DuelManager::beginOnlineRace(RemotePlayer& remote) {
    // The race begins: the entry fee is spent.
    m_heldFee = 0;
    // Step 1 to 6.
    observePlayerCombo();
    observeOpponent();
    observePlayerWin();
    observeLocalMatches(remote);
    remote.setGhostVM(m_botVM);
    remote.listen();
    remote.startProgressSync(m_playerVM);
    if (m_transport) {
        QPointer<DuelManager> self(this);
        m_transport->setOnPlayerDisconnected([self] {
            if (self) {
                self->handleOpponentDisconnected();
            }
        });
    }
    // Step 7. The bot countdown's steps, without a bot.
    countdownStep(duel::kCountdownFrom, {});
}

void DuelManager::observeLocalMatches(RemotePlayer& remote) {
    disconnect(m_playerTileMatchConnection);
    QPointer<RemotePlayer> held(&remote);
    m_playerTileMatchConnection = connect(m_playerVM, &DivozizViewModel::gameEvents, this,
                                          [this, held](const DivozizGameEvent& event) {
                                              // Only while the race is the peer's to see.
                                              if (held && !held->isStopped()) {
                                                  forwardLocalEvent(*held, event);
                                              }
                                          });
}

void DuelManager::forwardLocalEvent(RemotePlayer& remote, const DivozizGameEvent& event) {
    switch (event.kind) {
        case DivozizGameEvent::Kind::match: {
            // The combo and progress as they stand when the pair is announced.
            const duel::TileMatchPayload payload{{event.tile1.x, event.tile1.y, event.tile1.z},
                                                 {event.tile2.x, event.tile2.y, event.tile2.z},
                                                 m_playerVM->comboCount(),
                                                 m_playerVM->progress()};
            if (const auto bytes = duel::encodePayload(payload)) {
                if (DuelTransport* transport = remote.transport()) {
                    transport->send(DuelMessageType::tileMatch, *bytes);
                }
            }
            break;
        }
        case DivozizGameEvent::Kind::shuffle:
            remote.sendBoardShuffle(m_playerVM->allTiles());
            break;
        case DivozizGameEvent::Kind::undo:
            break;
    }
}

void DuelManager::sendGameOver() {
    const duel::GameOverPayload payload{m_playerVM->timeElapsed(), m_playerVM->currentScore()};
    if (const auto bytes = duel::encodePayload(payload)) {
        send(DuelMessageType::gameOver, *bytes);
    }
}

void DuelManager::handleOpponentDisconnected() {
    switch (m_state.phase()) {
        case DuelState::Phase::racing:
            setState(DuelState::disconnected());
            m_disconnectGraceTask = Scheduler::shared().after(
                Scheduler::Duration(duel::kDisconnectGraceMs), this, [this] {
                    if (m_state.is(DuelState::Phase::disconnected)) {
                        finishDuel(
                            duel::winnerByProgress(m_playerVM->progress(), m_botVM->progress()));
                    }
                });
            break;
        case DuelState::Phase::finished:
        case DuelState::Phase::rematchWaiting:
        case DuelState::Phase::rematchReceived:
            m_rematchTimeoutTask.cancel();
            detachTransport();
            showLastResult();
            break;
        case DuelState::Phase::lobby:
        case DuelState::Phase::matchmaking:
        case DuelState::Phase::countdown:
        case DuelState::Phase::disconnected:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Online: after the race and the rematch

void DuelManager::installHandler(void (DuelManager::*handler)(const duel::DuelMessage&)) {
    if (!m_transport) {
        return;
    }
    QPointer<DuelManager> self(this);
    m_transport->setOnMessageReceived([self, handler](const duel::DuelMessage& message) {
        if (self) {
            (self.data()->*handler)(message);
        }
    });
}

void DuelManager::installPostRaceHandler() {
    installHandler(&DuelManager::handlePostRaceMessage);
}

void DuelManager::handlePostRaceMessage(const duel::DuelMessage& message) {
    switch (message.type) {
        case DuelMessageType::gameOver:
            // The loser's own numbers, for both result cards.
            if (const auto payload = duel::decodePayload<duel::GameOverPayload>(message.payload)) {
                if (const auto why = duel::refusalOf(*payload)) {
                    ignorePeer(message.type, QString::fromStdString(*why));
                } else {
                    m_botVM->setTimeElapsed(payload->finalTime);
                    m_botVM->setCurrentScore(payload->finalScore);
                }
            }
            break;
        case DuelMessageType::quit:
            m_rematchTimeoutTask.cancel();
            detachTransport();
            showLastResult();
            break;
        case DuelMessageType::rematch:
            if (m_state.is(DuelState::Phase::rematchWaiting)) {
                m_rematchTimeoutTask.cancel();
                startRematch();
            } else {
                setState(DuelState::rematchReceived());
                startRematchTimeout();
            }
            break;
        case DuelMessageType::rematchAccept:
            // Only an answer to the player's own request starts a paid rematch.
            if (!m_state.is(DuelState::Phase::rematchWaiting)) {
                ignorePeer(message.type, QStringLiteral("the player asked for no rematch"));
                break;
            }
            m_rematchTimeoutTask.cancel();
            startRematch();
            break;
        case DuelMessageType::rematchDecline:
            m_rematchTimeoutTask.cancel();
            showLastResult();
            break;
        default:
            break;
    }
}

void DuelManager::requestRematch() {
    if (m_duelMode != DuelMode::online) {
        return;
    }
    setRematchTimedOut(false);
    send(DuelMessageType::rematch);
    setState(DuelState::rematchWaiting());
    startRematchTimeout();
    installRematchReplyHandler();
}

void DuelManager::installRematchReplyHandler() {
    installHandler(&DuelManager::handleRematchReply);
}

void DuelManager::handleRematchReply(const duel::DuelMessage& message) {
    // While waiting, the answers are read as after the race (a crossing request starts the
    // rematch as an acceptance does); a refusal brings the post-race handler back, and a late
    // result is no longer wanted.
    switch (message.type) {
        case DuelMessageType::rematchDecline:
            handlePostRaceMessage(message);
            installPostRaceHandler();
            break;
        case DuelMessageType::quit:
        case DuelMessageType::rematch:
        case DuelMessageType::rematchAccept:
            handlePostRaceMessage(message);
            break;
        default:
            break;
    }
}

void DuelManager::answerRematch(DuelMessageType type, void (DuelManager::*next)()) {
    if (m_duelMode != DuelMode::online) {
        return;
    }
    m_rematchTimeoutTask.cancel();
    send(type);
    (this->*next)();
}

void DuelManager::acceptRematch() {
    // Only a request the player was shown can be accepted (and paid for).
    if (m_state.is(DuelState::Phase::rematchReceived)) {
        answerRematch(DuelMessageType::rematchAccept, &DuelManager::startRematch);
    }
}

void DuelManager::declineRematch() {
    answerRematch(DuelMessageType::rematchDecline, &DuelManager::leaveDuel);
}

void DuelManager::startRematchTimeout() {
    m_rematchTimeoutTask =
        Scheduler::shared().after(Scheduler::Duration(duel::kRematchTimeoutMs), this, [this] {
            const bool waiting = m_state.is(DuelState::Phase::rematchWaiting);
            if ((!waiting && !m_state.is(DuelState::Phase::rematchReceived)) || !m_lastWinner) {
                return;
            }
            send(DuelMessageType::rematchDecline);
            if (waiting) {
                setRematchTimedOut(true);
            }
            showLastResult();
            installPostRaceHandler();
        });
}

void DuelManager::startRematch() {
    if (!m_transport) {
        return;
    }
    if (!m_economy->payForDuel()) {
        // Short of Orbs: the peer hears no, the result stays.
        m_rematchTimeoutTask.cancel();
        send(DuelMessageType::rematchDecline);
        showLastResult();
        installPostRaceHandler();
        return;
    }
    m_countdownTask.cancel();
    m_powerUpCleanupTask.cancel();
    m_handshakeTask.cancel();
    m_rematchTimeoutTask.cancel();
    if (m_opponent) {
        m_opponent->stop();
    }
    stopRace();
    cancelRaceSubscriptions();
    // A new seed, the same roles.
    startOnlineDuel(m_playerVM, m_transport, static_cast<int>(EconomyManager::kDuelFee));
}

void DuelManager::showLastResult() {
    if (m_lastWinner) {
        setState(DuelState::finished(*m_lastWinner));
    }
}

void DuelManager::detachTransport() {
    if (!m_transport) {
        return;
    }
    DuelTransport* transport = m_transport;
    transport->setOnPlayerDisconnected({});
    transport->setOnMessageReceived({});
    transport->disconnect();
    setTransport(nullptr);
}

void DuelManager::setTransport(DuelTransport* transport) {
    if (transport == m_transport) {
        return;
    }
    m_transport = transport;
    Q_EMIT transportChanged();
}

void DuelManager::ignorePeer(DuelMessageType type, const QString& why) {
    qWarning().noquote()
        << QStringLiteral("[DuelManager] ignored the peer's %1: %2").arg(duel::rawText(type), why);
}

void DuelManager::send(DuelMessageType type, const std::string& payload) {
    if (m_transport) {
        m_transport->send(type, payload);
    }
}

void DuelManager::giveBackHeldFee() {
    if (m_heldFee > 0) {
        const int fee = std::exchange(m_heldFee, 0);
        m_economy->refundFee(fee);
    }
}
