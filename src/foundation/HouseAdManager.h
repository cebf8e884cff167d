#pragma once
// Holds the house-message catalog (the cache file or the bundled fallback at first, then one
// download per process), picks an eligible message, and stamps messages when they were watched.
// AdService tells the shop whether a message is ready.

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/HouseAdCatalog.h"

class QNetworkReply;

class HouseAdManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasCatalog READ hasCatalog NOTIFY catalogChanged)
public:
    static inline const QString kCacheFileName = QStringLiteral("houseads-catalog.json");
    static inline const QString kBundledFallback =
        QStringLiteral(":/houseads/houseads-default.json");
    static inline const QString kLastShownPrefix = QStringLiteral("houseads.lastShown.");
    static constexpr double kCatalogFreshnessSeconds = 3600;

    static HouseAdManager& shared();
    // The catalog address of this run: the build setting or its environment override.
    static QUrl catalogAddress();
    // Tests build their own with a local address, a cache folder and a fallback file.
    HouseAdManager(const QUrl& catalogURL, const QString& cacheDirectory,
                   const QString& fallbackPath, const QString& platform, QObject* parent = nullptr);

    const std::optional<HouseAdCatalog>& catalog() const { return m_catalog; }
    bool hasCatalog() const { return m_catalog.has_value(); }

    std::optional<HouseAd> pickAd() const;
    std::optional<QDateTime> lastShown(const QString& id) const;
    std::optional<QString> cacheFilePath() const;
    std::optional<HouseAdCatalog> loadBundledFallback() const;
    // Downloads the catalog unless the last download is less than an hour old.
    void refreshCatalog();
    void stampShown(const QString& id);
    // How long a download may stall before it counts as failed (tests shorten it).
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

Q_SIGNALS:
    void catalogChanged();
    // A refresh finished, successfully or not (tests wait for it).
    void refreshFinished();

private:
    void publish(HouseAdCatalog catalog);
    void finishDownload(QNetworkReply* reply);

    QUrl m_catalogURL;
    QString m_cacheDirectory;
    QString m_fallbackPath;
    QString m_platform;
    std::optional<HouseAdCatalog> m_catalog;
    std::optional<QDateTime> m_lastFetchedAt;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    int m_transferTimeoutMs = 30000;
};

class AdService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isAdReady READ isAdReady NOTIFY isAdReadyChanged)
public:
    static AdService& shared();
    static AdService* create(QQmlEngine*, QJSEngine*);
    // Not default-constructible, so that QML uses the shared instance from create().
    explicit AdService(HouseAdManager* manager, QObject* parent = nullptr);

    bool isAdReady() const { return m_isAdReady; }
    Q_INVOKABLE void refreshReadiness();
    // Stamps the message when it was watched, refreshes readiness and hands the result on.
    void didShowAd(bool watched, const QString& id, const std::function<void(bool)>& completion);
    HouseAdManager& manager() const;

Q_SIGNALS:
    void isAdReadyChanged();

private:
    HouseAdManager* m_manager;
    bool m_isAdReady = false;
};
