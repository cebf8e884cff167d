#pragma once
// One mode of the game as the shell offers it: its key (also its route), the menu entry, the Orb
// fee to enter it, its settings tab, its help topic, its Watch Bot Play row and its screen. The
// menu, the Watch Bot chooser, the settings sheet, the help window and the router read these and
// nothing else, so a mode is offered everywhere as soon as its entry names a screen.
//
// What only the mode knows is done by its own handlers: `watchChosen` (its chooser row was
// picked, before its screen opens) and `onlineStarted` (a peer or a match was found for its lobby
// and the fee is paid). The rest (open, close, fee, lobby) is the root view's flows.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <optional>

class ModeEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY changed)
    // The menu entry's text key; empty for a mode without a menu entry of its own.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    // "main" for a button of its own, "connect" or "classic" for an entry of that flyout, empty
    // for none.
    Q_PROPERTY(QString menuGroup READ menuGroup WRITE setMenuGroup NOTIFY changed)
    // Orbs taken when a match of this mode starts; the menu refuses it below this balance.
    Q_PROPERTY(int fee READ fee WRITE setFee NOTIFY changed)
    Q_PROPERTY(QString settingsTab READ settingsTab WRITE setSettingsTab NOTIFY changed)
    Q_PROPERTY(QQmlComponent* settingsPage READ settingsPage WRITE setSettingsPage NOTIFY changed)
    // The help topic this mode's rules are under; the entry with the page brings the topic.
    Q_PROPERTY(QString helpTopic READ helpTopic WRITE setHelpTopic NOTIFY changed)
    Q_PROPERTY(QQmlComponent* helpPage READ helpPage WRITE setHelpPage NOTIFY changed)
    // The Watch Bot Play row; no row while the title is empty.
    Q_PROPERTY(QString watchTitle READ watchTitle WRITE setWatchTitle NOTIFY changed)
    Q_PROPERTY(QString watchSubtitle READ watchSubtitle WRITE setWatchSubtitle NOTIFY changed)
    Q_PROPERTY(QQmlComponent* screen READ screen WRITE setScreen NOTIFY changed)
    // Shown over the screens while the flows hold it open; a mode with a lobby opens it first.
    Q_PROPERTY(QQmlComponent* lobby READ lobby WRITE setLobby NOTIFY changed)
    // The mode is part of this build: it has a screen, or it plays on the root view's own
    // screens (Connect) and says so.
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY changed)
    // A game of this mode can start over a transport (its onlineStarted handler starts it). A
    // peer found in the lobby of a mode that cannot is dropped, and nothing is charged.
    Q_PROPERTY(bool playsOnline READ playsOnline WRITE setPlaysOnline NOTIFY changed)
    // The room's weather falls over this screen too; the backdrop behind it stands still.
    Q_PROPERTY(bool showsWeather READ showsWeather WRITE setShowsWeather NOTIFY changed)
    Q_PROPERTY(bool stillBackdrop READ stillBackdrop WRITE setStillBackdrop NOTIFY changed)

public:
    using QObject::QObject;

    QString key() const { return m_key; }
    void setKey(const QString& value) { assign(m_key, value); }
    QString title() const { return m_title; }
    void setTitle(const QString& value) { assign(m_title, value); }
    QString menuGroup() const { return m_menuGroup; }
    void setMenuGroup(const QString& value) { assign(m_menuGroup, value); }
    int fee() const { return m_fee; }
    void setFee(int value) { assign(m_fee, value); }
    QString settingsTab() const { return m_settingsTab; }
    void setSettingsTab(const QString& value) { assign(m_settingsTab, value); }
    QQmlComponent* settingsPage() const { return m_settingsPage; }
    void setSettingsPage(QQmlComponent* value) { assignPointer(m_settingsPage, value); }
    QString helpTopic() const { return m_helpTopic; }
    void setHelpTopic(const QString& value) { assign(m_helpTopic, value); }
    QQmlComponent* helpPage() const { return m_helpPage; }
    void setHelpPage(QQmlComponent* value) { assignPointer(m_helpPage, value); }
    QString watchTitle() const { return m_watchTitle; }
    void setWatchTitle(const QString& value) { assign(m_watchTitle, value); }
    QString watchSubtitle() const { return m_watchSubtitle; }
    void setWatchSubtitle(const QString& value) { assign(m_watchSubtitle, value); }
    QQmlComponent* screen() const { return m_screen; }
    void setScreen(QQmlComponent* value) { assignPointer(m_screen, value); }
    QQmlComponent* lobby() const { return m_lobby; }
    void setLobby(QQmlComponent* value) { assignPointer(m_lobby, value); }
    bool available() const { return m_available.value_or(m_screen != nullptr); }
    void setAvailable(bool value) {
        if (m_available != value) {
            m_available = value;
            Q_EMIT changed();
        }
    }
    bool playsOnline() const { return m_playsOnline; }
    void setPlaysOnline(bool value) { assign(m_playsOnline, value); }
    bool showsWeather() const { return m_showsWeather; }
    void setShowsWeather(bool value) { assign(m_showsWeather, value); }
    bool stillBackdrop() const { return m_stillBackdrop; }
    void setStillBackdrop(bool value) { assign(m_stillBackdrop, value); }

    bool hasWatchRow() const { return !m_watchTitle.isEmpty(); }

    // Run by the flows; each tells the mode's own handler.
    void chooseWatch() { Q_EMIT watchChosen(); }
    void startOnline(const QString& transport) { Q_EMIT onlineStarted(transport); }

Q_SIGNALS:
    void changed();
    void watchChosen();
    // "nearby" or "gameCenter": the transport that found the opponent.
    void onlineStarted(const QString& transport);

private:
    template <class T>
    void assign(T& field, const T& value) {
        if (field != value) {
            field = value;
            Q_EMIT changed();
        }
    }
    void assignPointer(QPointer<QQmlComponent>& field, QQmlComponent* value) {
        if (field != value) {
            field = value;
            Q_EMIT changed();
        }
    }

    QString m_key;
    QString m_title;
    QString m_menuGroup;
    int m_fee = 0;
    QString m_settingsTab;
    QPointer<QQmlComponent> m_settingsPage;
    QString m_helpTopic;
    QPointer<QQmlComponent> m_helpPage;
    QString m_watchTitle;
    QString m_watchSubtitle;
    QPointer<QQmlComponent> m_screen;
    QPointer<QQmlComponent> m_lobby;
    std::optional<bool> m_available;
    bool m_playsOnline = false;
    bool m_showsWeather = false;
    bool m_stillBackdrop = false;
};
