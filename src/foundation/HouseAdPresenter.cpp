/*
 * Runs one card at a time between the code that asks for it and the QML host that draws it.
 * present() stores the message, service and completion and signals the host; finish() closes the
 * card and passes the outcome to AdService, which stamps the message and calls the completion.
 */
#include "foundation/HouseAdPresenter.h"

#include <QDesktopServices>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "foundation/HouseAdManager.h"

HouseAdPresenter& HouseAdPresenter::shared() {
    static HouseAdPresenter* presenter = new HouseAdPresenter();
    return *presenter;
}

HouseAdPresenter* HouseAdPresenter::create(QQmlEngine*, QJSEngine*) {
    HouseAdPresenter& presenter = shared();
    QJSEngine::setObjectOwnership(&presenter, QJSEngine::CppOwnership);
    return &presenter;
}

void HouseAdPresenter::registerHost(QObject* host) {
    m_host = host;
}

bool HouseAdPresenter::hostCanShow() const {
    const auto* item = qobject_cast<const QQuickItem*>(m_host.data());
    return item && item->window() && item->window()->isVisible();
}

void HouseAdPresenter::present(const HouseAd& ad, AdService& service,
                               std::function<void(bool)> completion) {
    // A request made while another card is up fails with false and leaves that card's stored state
    // alone.
    if (!hostCanShow() || m_presenting) {
        service.refreshReadiness();
        if (completion) {
            completion(false);
        }
        return;
    }
    m_ad = ad;
    m_service = &service;
    m_completion = std::move(completion);
    m_fired = false;
    m_presenting = true;
    Q_EMIT isPresentingChanged();
    Q_EMIT showRequested(ad.toVariant());
}

void HouseAdPresenter::finish(bool watched) {
    if (!m_presenting || m_fired) {
        return;
    }
    m_fired = true;
    m_presenting = false;
    Q_EMIT closeRequested();
    Q_EMIT isPresentingChanged();
    // Moved into a local first, so a completion that calls present() again does not have its new
    // callback overwritten.
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    // m_service is null once the service is destroyed; the caller then still gets its answer, but
    // nothing is stamped.
    if (m_service) {
        m_service->didShowAd(watched, m_ad.id, completion);
    } else if (completion) {
        completion(watched);
    }
}

void HouseAdPresenter::openDestination() {
    if (!m_presenting) {
        return;
    }
    if (const auto destination = m_ad.destinationURL()) {
        QDesktopServices::openUrl(*destination);
    }
}
