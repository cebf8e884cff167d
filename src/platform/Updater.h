#pragma once
// Software updates. Linux installs update through their package manager, so the updater never
// downloads or runs anything: with an update feed address set at build time, "Check for Updates…"
// opens that page in the browser; with none, the item stays disabled.

#include <QObject>
#include <QUrl>

class Updater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    // An address that is not https is refused, as if none were set.
    explicit Updater(const QString& feedAddress, QObject* parent = nullptr);

    bool canCheckForUpdates() const { return m_feed.isValid(); }
    QUrl feed() const { return m_feed; }
    Q_INVOKABLE void checkForUpdates();

Q_SIGNALS:
    void canCheckForUpdatesChanged();

private:
    QUrl m_feed;
};

// A web address from a build setting: valid only when it parses and uses https.
QUrl secureAddress(const QString& text);
