#pragma once
// Shows one house message as a full-window card over the main window and reports the outcome
// exactly once. The card itself is QML (HouseAdView inside HouseAdHost); the host registers
// here when the main window exists, so a message asked for without a window completes with
// false and shows nothing.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>
#include <functional>

#include "foundation/HouseAdCatalog.h"

class AdService;

class HouseAdPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isPresenting READ isPresenting NOTIFY isPresentingChanged)
public:
    static HouseAdPresenter& shared();
    static HouseAdPresenter* create(QQmlEngine*, QJSEngine*);

    void present(const HouseAd& ad, AdService& service, std::function<void(bool)> completion);
    bool isPresenting() const { return m_presenting; }

    // The QML host of the card; it must be an item in a visible window to show anything.
    Q_INVOKABLE void registerHost(QObject* host);
    // The card ended (always watched, once the card was shown).
    Q_INVOKABLE void finish(bool watched);
    // The call-to-action: opens the product page when the message has one.
    Q_INVOKABLE void openDestination();

Q_SIGNALS:
    void showRequested(const QVariantMap& ad);
    void closeRequested();
    void isPresentingChanged();

private:
    HouseAdPresenter() = default;
    bool hostCanShow() const;

    QPointer<QObject> m_host;
    bool m_presenting = false;
    bool m_fired = false;
    HouseAd m_ad;
    QPointer<AdService> m_service;
    std::function<void(bool)> m_completion;
};
