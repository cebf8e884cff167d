#pragma once
// The opponent of an online Connect Duel: the local stand-in for a player on another machine.
// It turns the peer's duel messages into the opponent's events, mirrors the peer's play on a
// ghost board (the duel's opponent board, dealt from the same seed), sends the local side's
// power-ups and board shuffles, and reports the local board's progress twice a second.
//
// The duel manager makes one per online duel and wires it when the race begins (the ghost board,
// the message forwarder, the progress reports); `stop` ends all three. Peer messages are
// untrusted: a payload that does not decode is dropped, a match's place that names no ghost tile
// changes nothing, and a message whose figures or places no board of this game sends
// (duel/rules/PeerChecks.h) is dropped whole with one console line.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "connect/DivozizViewModel.h"
#include "duel/DuelOpponent.h"
#include "duel/wire/DuelPayloads.h"
#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"
#include "online/wire/DuelMessage.h"

class RemotePlayer : public DuelOpponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A remote player is made by the duel manager for an online duel")

    Q_PROPERTY(QString displayName READ displayName CONSTANT)

public:
    static constexpr int kProgressSyncMs = 500;

    RemotePlayer(QString displayName, DuelTransport* transport, QObject* parent = nullptr);
    ~RemotePlayer() override;

    // DuelOpponent
    QString displayName() const override { return m_displayName; }
    // Clears the transport's message handler (once: a later stop leaves the transport alone, it
    // may carry the next duel's handler by then), ends the progress reports, drops the ghost.
    void stop() override;
    void sendPowerUp(duel::DuelPowerUpType type) override;

    // Every live tile of the local board with a face, in board order, and its place.
    void sendBoardShuffle(const std::vector<connect::DivozizTile>& tiles);
    // Reports the board every half second, the first time half a second from now.
    void startProgressSync(DivozizViewModel* board);
    // Makes this player the transport's message handler (held weakly).
    void listen();
    void handleMessage(const duel::DuelMessage& message);
    void applyTileMatch(const duel::TileMatchPayload& payload);
    void applyBoardShuffle(const std::vector<duel::TileValueEntry>& entries);

    DivozizViewModel* ghostVM() const { return m_ghostVM; }
    void setGhostVM(DivozizViewModel* board) { m_ghostVM = board; }
    DuelTransport* transport() const { return m_transport; }
    bool isStopped() const { return m_stopped; }

private:
    void reportProgress();

    QString m_displayName;
    QPointer<DivozizViewModel> m_ghostVM;
    QPointer<DuelTransport> m_transport;
    QPointer<DivozizViewModel> m_reportedBoard;
    TaskSlot m_progressSyncTask;
    bool m_stopped = false;
};
