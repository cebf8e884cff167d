/*
 * Opens the feed page in the browser; an address that secureAddress() refuses becomes an empty
 * QUrl, which is invalid and so turns the check off.
 */
#include "platform/Updater.h"

#include <QDesktopServices>

QUrl secureAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        return {};
    }
    return url;
}

Updater::Updater(const QString& feedAddress, QObject* parent)
    : QObject(parent), m_feed(secureAddress(feedAddress)) {}

void Updater::checkForUpdates() {
    if (canCheckForUpdates()) {
        QDesktopServices::openUrl(m_feed);
    }
}
