#pragma once
// Which screen fills the main window: the first open mode screen in the fixed order (four
// players, the Classic duel, Match, Classic Solo, Bump, the Connect duel, then any other mode in
// the order it opened), otherwise the Connect model's game state ("menu", "connect" for the
// board, "victory"). `route` names it; the chrome over it follows from it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "shell/RootFlows.h"

class ScreenRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(RootFlows* flows READ flows WRITE setFlows NOTIFY flowsChanged)
    // The Connect model's game state name ("menu", "playing", "won").
    Q_PROPERTY(QString gameState READ gameState WRITE setGameState NOTIFY gameStateChanged)
    Q_PROPERTY(QString route READ route NOTIFY routeChanged)
    // The Connect heads-up display: over the menu, the board and the victory screen.
    Q_PROPERTY(bool connectHud READ connectHud NOTIFY routeChanged)
    // The room's weather: over the Connect screens and the modes that ask for it.
    Q_PROPERTY(bool weather READ weather NOTIFY routeChanged)
    Q_PROPERTY(bool stillBackdrop READ stillBackdrop NOTIFY routeChanged)
    // The settings tab of the screen on show; empty when its mode has none.
    Q_PROPERTY(QString settingsTab READ settingsTab NOTIFY routeChanged)

public:
    static inline const QString kMenu = QStringLiteral("menu");
    static inline const QString kConnect = QStringLiteral("connect");
    static inline const QString kVictory = QStringLiteral("victory");

    using QObject::QObject;

    RootFlows* flows() const { return m_flows; }
    void setFlows(RootFlows* flows);
    QString gameState() const { return m_gameState; }
    void setGameState(const QString& state);
    QString route() const { return m_route; }
    bool connectHud() const;
    bool weather() const;
    bool stillBackdrop() const;
    QString settingsTab() const;

Q_SIGNALS:
    void flowsChanged();
    void gameStateChanged();
    void routeChanged();

private:
    struct Chrome {
        QString route;
        bool connectHud;
        bool weather;
        bool stillBackdrop;
        QString settingsTab;
        friend bool operator==(const Chrome&, const Chrome&) = default;
    };

    void update();
    ModeEntry* routedEntry() const;

    QPointer<RootFlows> m_flows;
    QPointer<ModeRegistry> m_modes;
    QString m_gameState = kMenu;
    QString m_route = kMenu;
};
