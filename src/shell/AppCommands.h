#pragma once
// The menu bar's commands for QML: window sizes, the update check, the help window and the two
// web pages. The window-size commands always act on the main window, even while another window
// (the help window, say) has the focus.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <chrono>
#include <memory>

#include "platform/Updater.h"

class AppCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(QUrl supportUrl READ supportUrl CONSTANT)
    Q_PROPERTY(QUrl privacyUrl READ privacyUrl CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    // The render thread releases its caches on its next turn; the freed memory is handed back
    // this long after.
    static constexpr std::chrono::milliseconds kTrimDelay{300};
    explicit AppCommands(QObject* parent = nullptr);

    bool canCheckForUpdates() const { return m_updater->canCheckForUpdates(); }
    QUrl supportUrl() const;
    QUrl privacyUrl() const;
    QString version() const;

    // The main window and its 16:9 content area; set once by the main window.
    Q_INVOKABLE void registerMainWindow(QQuickWindow* window, QQuickItem* content);
    Q_INVOKABLE void resizeWindow(double width, double height, bool largest);
    Q_INVOKABLE void checkForUpdates() { m_updater->checkForUpdates(); }
    // Opens a window of the application by its identifier ("how-to-play").
    Q_INVOKABLE void openWindow(const QString& identifier) { Q_EMIT windowRequested(identifier); }
    Q_INVOKABLE void openExternal(const QUrl& url);
    // After a change of screen: the renderer's pooled buffers and pipelines and what the C library
    // keeps of freed memory go back, so that screen after screen (board after board of Watch Bot
    // Play) the game holds what the screen in front needs, not the most any screen ever needed.
    Q_INVOKABLE void releaseCachedResources();

    QQuickWindow* mainWindow() const { return m_window; }

Q_SIGNALS:
    void canCheckForUpdatesChanged();
    void windowRequested(const QString& identifier);

private:
    Updater* m_updater;
    std::unique_ptr<Updater> m_ownUpdater;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_content;
};
