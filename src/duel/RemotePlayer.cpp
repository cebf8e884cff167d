/*
 * Carries a duel between this machine and an online peer. Messages from the transport enter by the
 * handler that listen installs, and handleMessage decodes each one, checks its figures and then
 * changes the ghost board, emits a signal, or both. In the other direction payloads are encoded
 * and sent only when encoding succeeds and the transport still exists. Boards and transport are
 * held as QPointers and may vanish at any time, so they are tested before use. Once stop has run,
 * listen does nothing.
 */
#include "duel/RemotePlayer.h"

#include <QDebug>
#include <array>
#include <string>
#include <utility>

#include "duel/DuelQt.h"
#include "duel/rules/PeerChecks.h"

using duel::DuelMessageType;

namespace {

DivozizViewModel::TilePlace place(const duel::TilePosition& position) {
    return {position.x, position.y, position.z};
}

// A message whose values no board of this game sends is dropped whole, with one console line.
void drop(DuelMessageType type, const std::string& why) {
    qWarning().noquote() << QStringLiteral("[RemotePlayer] dropped the peer's %1: %2")
                                .arg(duel::rawText(type), QString::fromStdString(why));
}

}  // namespace

RemotePlayer::RemotePlayer(QString displayName, DuelTransport* transport, QObject* parent)
    : DuelOpponent(parent), m_displayName(std::move(displayName)), m_transport(transport) {}

RemotePlayer::~RemotePlayer() = default;

void RemotePlayer::stop() {
    // These three lines run on every call, ahead of the m_stopped test, so a board or a report
    // task set after the first stop is still let go by a later one.
    m_progressSyncTask.cancel();
    m_reportedBoard = nullptr;
    m_ghostVM = nullptr;
    if (m_stopped) {
        return;
    }
    m_stopped = true;
    if (m_transport) {
        m_transport->setOnMessageReceived({});
    }
}

void RemotePlayer::sendPowerUp(duel::DuelPowerUpType type) {
    const std::string_view name = duel::rawName(type);
    // The type travels as its raw name, the same text that powerUpFromRawName turns back into a
    // type when a message arrives.
    const auto bytes = duel::encodePayload(duel::PowerUpPayload{std::string(name)});
    if (bytes && m_transport) {
        m_transport->send(DuelMessageType::powerUp, *bytes);
    }
}

// Sends the whole layout, not the changes. With no live faced tile the list goes out empty, and
// applyBoardShuffle ignores an empty list.
void RemotePlayer::sendBoardShuffle(const std::vector<connect::DivozizTile>& tiles) {
    duel::BoardShufflePayload payload;
    for (const auto& tile : tiles) {
        // The test of val also guards the dereference below.
        if (tile.isLive() && tile.val) {
            payload.tiles.push_back({tile.x, tile.y, tile.z, *tile.val});
        }
    }
    const auto bytes = duel::encodePayload(payload);
    if (bytes && m_transport) {
        m_transport->send(DuelMessageType::boardShuffle, *bytes);
    }
}

void RemotePlayer::startProgressSync(DivozizViewModel* board) {
    m_reportedBoard = board;
    m_progressSyncTask = Scheduler::shared().every(Scheduler::Duration(kProgressSyncMs), this,
                                                   [this] { reportProgress(); });
}

void RemotePlayer::reportProgress() {
    // The board was destroyed or released by stop: the task ends itself on this tick.
    if (!m_reportedBoard) {
        m_progressSyncTask.cancel();
        return;
    }
    const duel::ProgressPayload payload{m_reportedBoard->progress(),
                                        m_reportedBoard->comboMultiplier(),
                                        m_reportedBoard->currentScore()};
    const auto bytes = duel::encodePayload(payload);
    // Each report holds the full current figures, not a difference, so a lost one is made good by
    // the next, half a second later.
    if (bytes && m_transport) {
        m_transport->sendUnreliable(DuelMessageType::progressSync, *bytes);
    }
}

void RemotePlayer::listen() {
    if (!m_transport || m_stopped) {
        return;
    }
    // The handler captures a weak pointer because the destructor does not clear it from the
    // transport; with a raw this, a message arriving after destruction would reach a dead object.
    QPointer<RemotePlayer> self(this);
    m_transport->setOnMessageReceived([self](const duel::DuelMessage& message) {
        if (self) {
            self->handleMessage(message);
        }
    });
}

void RemotePlayer::handleMessage(const duel::DuelMessage& message) {
    switch (message.type) {
        case DuelMessageType::tileMatch:
            if (const auto payload = duel::decodePayload<duel::TileMatchPayload>(message.payload)) {
                if (const auto why = duel::refusalOf(*payload)) {
                    drop(message.type, *why);
                    break;
                }
                // The ghost is updated before the signal, so a directly connected slot runs after
                // the pair's removal was asked for.
                applyTileMatch(*payload);
                Q_EMIT tilesRemoved(payload->tile1, payload->tile2);
            }
            break;
        case DuelMessageType::powerUp:
            if (const auto payload = duel::decodePayload<duel::PowerUpPayload>(message.payload)) {
                // A name that matches no power-up is ignored without a console line.
                if (const auto type = duel::powerUpFromRawName(payload->type)) {
                    Q_EMIT powerUpReceived(*type);
                }
            }
            break;
        case DuelMessageType::progressSync:
            if (const auto payload = duel::decodePayload<duel::ProgressPayload>(message.payload)) {
                if (const auto why = duel::refusalOf(*payload)) {
                    drop(message.type, *why);
                    break;
                }
                // Only the score goes to the ghost; progress and combo travel in the signal, which
                // is emitted with or without a ghost.
                if (m_ghostVM) {
                    m_ghostVM->setCurrentScore(payload->score);
                }
                Q_EMIT progressUpdated(payload->progress, payload->comboMultiplier);
            }
            break;
        case DuelMessageType::gameOver:
            // The peer cleared its board: its numbers when they read, its win in any case.
            if (const auto payload = duel::decodePayload<duel::GameOverPayload>(message.payload)) {
                // Unlike the other cases this one must not break on a refusal: a break would skip
                // opponentWon below. Only the figures are given up.
                if (const auto why = duel::refusalOf(*payload)) {
                    drop(message.type, *why + "; the win stands");
                } else if (m_ghostVM) {
                    m_ghostVM->setTimeElapsed(payload->finalTime);
                    m_ghostVM->setCurrentScore(payload->finalScore);
                }
            }
            Q_EMIT opponentWon();
            break;
        case DuelMessageType::boardShuffle:
            if (const auto payload =
                    duel::decodePayload<duel::BoardShufflePayload>(message.payload)) {
                applyBoardShuffle(payload->tiles);
            }
            break;
        case DuelMessageType::quit:
            // The peer left: leaving does not win the race.
            Q_EMIT opponentLeft();
            break;
        default:
            break;
    }
}

void RemotePlayer::applyTileMatch(const duel::TileMatchPayload& payload) {
    if (m_ghostVM) {
        m_ghostVM->removePairAt(place(payload.tile1), place(payload.tile2));
    }
}

// Runs in two steps: the whole list is checked against the ghost first, then applied, so a refused
// list leaves the ghost as it was.
void RemotePlayer::applyBoardShuffle(const std::vector<duel::TileValueEntry>& entries) {
    if (!m_ghostVM || entries.empty()) {
        return;
    }
    // Faces move between places; a peer that laid its tiles out afresh moved the places too.
    // Anything else no board of this game sends.
    const duel::ShuffleVerdict verdict = duel::checkBoardShuffle(m_ghostVM->board(), entries);
    if (verdict.kind == duel::ShuffleVerdict::Kind::refused) {
        drop(DuelMessageType::boardShuffle, verdict.refusal);
        return;
    }
    std::vector<std::pair<DivozizViewModel::TilePlace, std::string>> faces;
    faces.reserve(entries.size());
    for (const auto& entry : entries) {
        faces.push_back({{entry.x, entry.y, entry.z}, entry.val});
    }
    // Refusal has already returned, so the else branch takes every other kind. A new kind added to
    // ShuffleVerdict would be relaid as well unless it gets its own branch.
    if (verdict.kind == duel::ShuffleVerdict::Kind::faces) {
        m_ghostVM->setFacesAt(faces);
    } else {
        m_ghostVM->relayLiveTiles(faces);
    }
}
