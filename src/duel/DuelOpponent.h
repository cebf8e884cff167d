#pragma once
// The other side of a Connect Duel as the duel manager sees it: the Connect bot or a remote
// player. The manager holds its opponent through this interface; each kind keeps its event
// streams (signals) for its whole life and emits them on the main thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "duel/rules/DuelTypes.h"

class DuelOpponent : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    virtual QString displayName() const = 0;
    // Stops acting and delivering events.
    virtual void stop() = 0;
    // A power-up the local player earned, aimed at the opponent.
    virtual void sendPowerUp(duel::DuelPowerUpType type) = 0;

Q_SIGNALS:
    // The opponent earned a power-up aimed at the local player.
    void powerUpReceived(duel::DuelPowerUpType type);
    // The opponent's race is over in the opponent's favour.
    void opponentWon();
    // The opponent left the race before it was decided (only a remote player can).
    void opponentLeft();
    void tilesRemoved(duel::TilePosition first, duel::TilePosition second);
    void progressUpdated(double progress, double combo);
};
