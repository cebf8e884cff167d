/*
 * Carries out the menu commands mostly by passing them on: update checks to an Updater, sizing to
 * resizeMainWindow, web pages to the desktop. The constructor must set m_updater, since the
 * header's inline methods dereference it. Resizing does nothing until registerMainWindow has
 * supplied a window.
 */
#include "shell/AppCommands.h"

#include <QDesktopServices>

#include "foundation/BuildSettings.h"
#include "platform/MemoryRelease.h"
#include "shell/AppDelegate.h"
#include "shell/AspectRatioLock.h"

AppCommands::AppCommands(QObject* parent) : QObject(parent) {
    if (AppDelegate* delegate = AppDelegate::current()) {
        m_updater = &delegate->updater();
    } else {
        // With no delegate the object owns its updater; m_updater is then only a view of
        // m_ownUpdater.
        m_ownUpdater = std::make_unique<Updater>(QString::fromUtf8(BuildSettings::updateFeedUrl));
        m_updater = m_ownUpdater.get();
    }
}

QUrl AppCommands::supportUrl() const {
    return secureAddress(QString::fromUtf8(BuildSettings::supportUrl));
}

QUrl AppCommands::privacyUrl() const {
    return secureAddress(QString::fromUtf8(BuildSettings::privacyUrl));
}

QString AppCommands::version() const {
    return QString::fromUtf8(BuildSettings::version);
}

void AppCommands::registerMainWindow(QQuickWindow* window, QQuickItem* content) {
    m_window = window;
    m_content = content;
}

void AppCommands::resizeWindow(double width, double height, bool largest) {
    resizeMainWindow(m_window, m_content, width, height, largest);
}

void AppCommands::releaseCachedResources() {
    if (m_window) {
        m_window->releaseResources();
    }
    MemoryRelease::releaseFreedMemorySoon(kTrimDelay);
}

void AppCommands::openExternal(const QUrl& url) {
    // QUrl keeps the scheme in lower case, so one comparison is enough; other schemes are dropped
    // silently.
    if (url.isValid() && url.scheme() == u"https") {
        QDesktopServices::openUrl(url);
    }
}
