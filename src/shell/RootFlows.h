#pragma once
// What the root view does when the player picks a mode, a lobby finds an opponent or a screen
// closes: the flags of the open screens, lobbies and sheets, the requested settings tab, the Orb
// fee and its refusal, and the starters that the duel transports call back. One per main window;
// the router reads the open screens, the layers read the rest.
//
// A mode's own work is its entry's (ModeEntry): the flows tell it through the entry's signals.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "shell/ModeRegistry.h"

class EconomyManager;
class GameCenterManager;
class MultipeerManager;

class RootFlows : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ModeRegistry* modes READ modes WRITE setModes NOTIFY modesChanged)
    // The mode screens open, in the order they were opened (the router picks among them).
    Q_PROPERTY(QStringList openScreens READ openScreens NOTIFY openScreensChanged)
    Q_PROPERTY(QStringList openLobbies READ openLobbies NOTIFY openLobbiesChanged)
    // The modes whose screen opens with its own bot playing (Watch Bot Play).
    Q_PROPERTY(QStringList autoStarts READ autoStarts NOTIFY autoStartsChanged)
    Q_PROPERTY(bool showShop READ showShop WRITE setShowShop NOTIFY showShopChanged)
    Q_PROPERTY(bool showSettings READ showSettings NOTIFY showSettingsChanged)
    // The tab the settings sheet was asked to open on; empty for the sheet's own choice.
    Q_PROPERTY(QString settingsTab READ settingsTab NOTIFY settingsTabChanged)
    Q_PROPERTY(bool showWatchChooser READ showWatchChooser WRITE setShowWatchChooser NOTIFY
                   showWatchChooserChanged)
    // A mode refused its entry for want of Orbs; the notice lowers it when it closes.
    Q_PROPERTY(bool showOrbsNeeded READ showOrbsNeeded WRITE setShowOrbsNeeded NOTIFY
                   showOrbsNeededChanged)
    // The key of the mode refused last.
    Q_PROPERTY(QString orbsNeededFor READ orbsNeededFor NOTIFY orbsNeededForChanged)
    // The mode whose starters the transports' callbacks run: the paid lobby opened last, while it
    // is open; empty while no paid lobby is open (the starters are unhooked then).
    Q_PROPERTY(QString onlineMode READ onlineMode NOTIFY onlineModeChanged)
    // The window's nearby transport (a MultipeerManager), whose found peers start online games.
    Q_PROPERTY(QObject* nearbyTransport READ nearbyTransport WRITE setNearbyTransport NOTIFY
                   nearbyTransportChanged)

public:
    explicit RootFlows(QObject* parent = nullptr);
    ~RootFlows() override;

    // The ledger the fees are checked against and paid to; the shared one unless a test sets one.
    void setEconomy(EconomyManager* economy) { m_economy = economy; }
    // The match service whose ready matches start online games; the shared one unless a test
    // sets one.
    void setGameCenter(GameCenterManager* gameCenter);

    // --- Sheets
    Q_INVOKABLE void openGameSettings(const QString& tab);
    // The sheet closed: the requested tab is forgotten.
    Q_INVOKABLE void dismissSettings();

    // --- Modes
    // A menu entry: a paid mode checks the fee and opens its lobby with its starters hooked;
    // a mode with a lobby opens it; any other opens its screen.
    Q_INVOKABLE void choose(const QString& key);
    // A Watch Bot Play row: the mode's own start, then its screen with its bot asked to play.
    Q_INVOKABLE void watch(const QString& key);
    Q_INVOKABLE void showScreen(const QString& key);
    // Also forgets that the screen was to start its own bot.
    Q_INVOKABLE void closeScreen(const QString& key);
    Q_INVOKABLE void openLobby(const QString& key);
    Q_INVOKABLE void closeLobby(const QString& key);
    // A game began from the lobby: the lobby closes and the screen opens.
    Q_INVOKABLE void enterFromLobby(const QString& key);
    Q_INVOKABLE void backToLobby(const QString& key);
    // A mode found the balance short (at the menu, or a screen asking for a rematch).
    Q_INVOKABLE void refuseForOrbs(const QString& key);
    Q_INVOKABLE bool autoStartsBot(const QString& key) const { return m_autoStarts.contains(key); }

    // --- Transports
    // A peer connected or a match became ready ("nearby" or "gameCenter"): the fee of the mode
    // whose lobby was opened last is paid and the mode starts its game, then its screen opens.
    // Short of Orbs, the connection is refused and the shortage raised; the lobby stays open.
    // With no paid lobby open, or one whose mode does not play online, the connection is refused
    // and nothing is charged.
    Q_INVOKABLE void beginOnline(const QString& transport);

    ModeRegistry* modes() const { return m_modes; }
    void setModes(ModeRegistry* modes);
    QStringList openScreens() const { return m_openScreens; }
    QStringList openLobbies() const { return m_openLobbies; }
    QStringList autoStarts() const { return m_autoStarts; }
    bool showShop() const { return m_showShop; }
    void setShowShop(bool show);
    bool showSettings() const { return m_showSettings; }
    QString settingsTab() const { return m_settingsTab; }
    bool showWatchChooser() const { return m_showWatchChooser; }
    void setShowWatchChooser(bool show);
    bool showOrbsNeeded() const { return m_showOrbsNeeded; }
    void setShowOrbsNeeded(bool show);
    QString orbsNeededFor() const { return m_orbsNeededFor; }
    QString onlineMode() const { return m_onlineMode; }
    QObject* nearbyTransport() const;
    void setNearbyTransport(QObject* transport);

Q_SIGNALS:
    void modesChanged();
    void openScreensChanged();
    void openLobbiesChanged();
    void autoStartsChanged();
    void showShopChanged();
    void showSettingsChanged();
    void settingsTabChanged();
    void showWatchChooserChanged();
    void showOrbsNeededChanged();
    void orbsNeededForChanged();
    void onlineModeChanged();
    void nearbyTransportChanged();
    // The transport must drop the connection it just made ("nearby": disconnect; "gameCenter":
    // cancel the matchmaking).
    void connectionRefused(const QString& transport);

private:
    template <class T>
    void assign(T& field, const T& value, void (RootFlows::*changed)());
    ModeEntry* available(const QString& key) const;
    static bool include(QStringList& list, const QString& key);
    static bool exclude(QStringList& list, const QString& key);
    // The paid lobby opened last and still open; its starters are hooked to the transports
    // exactly while there is one.
    void updateOnlineMode();
    void hookStarters();
    void unhookStarters();
    void refuseConnection(const QString& transport);

    QPointer<ModeRegistry> m_modes;
    EconomyManager* m_economy;
    QStringList m_openScreens;
    QStringList m_openLobbies;
    QStringList m_autoStarts;
    bool m_showShop = false;
    bool m_showSettings = false;
    QString m_settingsTab;
    bool m_showWatchChooser = false;
    bool m_showOrbsNeeded = false;
    QString m_orbsNeededFor;
    QString m_onlineMode;
    // The paid lobbies in the order they were opened.
    QStringList m_paidLobbies;
    QPointer<MultipeerManager> m_nearby;
    QPointer<GameCenterManager> m_gameCenter;
};
