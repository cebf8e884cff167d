#pragma once
// The two duel transports as the views know them: a nearby transport made by each window (its
// lobby lists and invites through it), and the one match service of the process.

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>

#include "online/GameCenterManager.h"
#include "online/net/MultipeerManager.h"

// Either transport, as the duel manager publishes it: whether it is connected.
struct DuelTransportRegistration {
    Q_GADGET
    QML_FOREIGN(DuelTransport)
    QML_ANONYMOUS
};

struct MultipeerManagerRegistration {
    Q_GADGET
    QML_FOREIGN(MultipeerManager)
    QML_NAMED_ELEMENT(MultipeerManager)
};

struct GameCenterManagerRegistration {
    Q_GADGET
    QML_FOREIGN(GameCenterManager)
    QML_NAMED_ELEMENT(GameCenterManager)
    QML_SINGLETON
public:
    static GameCenterManager* create(QQmlEngine*, QJSEngine*);
};
