/*
 * Keeps a catalog of house messages in memory, picks one that may be shown now and stamps those
 * that were watched. The catalog comes from the cache file or else the bundled one, until a good
 * download replaces it and rewrites the cache. pickAd filters m_catalog by platform and by the
 * stamps that didShowAd sets through stampShown, so a watched message drops out until its interval
 * has passed. AdService holds pickAd's yes or no for QML, and that answer changes only when
 * refreshReadiness runs.
 */
#include "foundation/HouseAdManager.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>

#include "foundation/BuildSettings.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Counters.h"
#include "platform/Defaults.h"

HouseAdManager& HouseAdManager::shared() {
    static HouseAdManager* manager = [] {
        const QUrl address = catalogAddress();
        const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return new HouseAdManager(address, support, kBundledFallback,
                                  QString::fromUtf8(BuildSettings::houseAdsPlatform));
    }();
    return *manager;
}

QUrl HouseAdManager::catalogAddress() {
    // The build's address, unless the environment names another: an empty value switches the
    // download off (test runs), and only https or this machine's own loopback is accepted.
    if (!qEnvironmentVariableIsSet("DIVOZIZ_HOUSEADS_CATALOG_URL")) {
        return QUrl(QString::fromUtf8(BuildSettings::houseAdsCatalogUrl));
    }
    const QUrl address(qEnvironmentVariable("DIVOZIZ_HOUSEADS_CATALOG_URL"), QUrl::StrictMode);
    const bool loopback =
        address.scheme() == QLatin1String("http") && address.host() == QLatin1String("127.0.0.1");
    if (address.isValid() && (address.scheme() == QLatin1String("https") || loopback)) {
        return address;
    }
    return {};
}

HouseAdManager::HouseAdManager(const QUrl& catalogURL, const QString& cacheDirectory,
                               const QString& fallbackPath, const QString& platform,
                               QObject* parent)
    : QObject(parent),
      m_catalogURL(catalogURL),
      m_cacheDirectory(cacheDirectory),
      m_fallbackPath(fallbackPath),
      m_platform(platform) {
    // Step 1. The cache of the last download, silently skipped when absent or damaged.
    bool loaded = false;
    if (const auto path = cacheFilePath()) {
        QFile file(*path);
        // An absent file has size 0 and passes the size test; open() then fails and step 2 takes
        // over.
        if (file.size() <= kMaximumCatalogBytes && file.open(QIODevice::ReadOnly)) {
            if (auto catalog = decodeHouseAdCatalog(file.readAll())) {
                m_catalog = std::move(*catalog);
                loaded = true;
            }
        }
    }
    // Step 2. Otherwise the catalog shipped with the game.
    if (!loaded) {
        if (auto catalog = loadBundledFallback()) {
            m_catalog = std::move(*catalog);
        }
    }
    // Step 3. The download follows on the event loop.
    QMetaObject::invokeMethod(this, &HouseAdManager::refreshCatalog, Qt::QueuedConnection);
}

std::optional<QString> HouseAdManager::cacheFilePath() const {
    if (m_cacheDirectory.isEmpty()) {
        return std::nullopt;
    }
    return QDir(m_cacheDirectory).filePath(kCacheFileName);
}

std::optional<HouseAdCatalog> HouseAdManager::loadBundledFallback() const {
    QFile file(m_fallbackPath);
    if (!file.exists()) {
        return std::nullopt;
    }
    QString error;
    std::optional<HouseAdCatalog> catalog;
    if (file.open(QIODevice::ReadOnly)) {
        // One byte past the limit is enough for the decoder to refuse an oversized file without
        // loading all of it.
        catalog = decodeHouseAdCatalog(file.read(kMaximumCatalogBytes + 1), &error);
    } else {
        error = file.errorString();
    }
    if (!catalog) {
        qWarning().noquote() << "[HouseAdManager] bundled fallback decode failed: " + error;
    }
    return catalog;
}

void HouseAdManager::publish(HouseAdCatalog catalog) {
    m_catalog = std::move(catalog);
    Q_EMIT catalogChanged();
}

void HouseAdManager::refreshCatalog() {
    // m_lastFetchedAt is set only after a download has decoded, so a failed one can be retried at
    // once, while a good one holds for 3600 * 1000 = 3,600,000 ms.
    if (m_lastFetchedAt && m_lastFetchedAt->msecsTo(QDateTime::currentDateTimeUtc()) <
                               kCatalogFreshnessSeconds * 1000) {
        Q_EMIT refreshFinished();
        return;
    }
    if (m_reply || !m_catalogURL.isValid()) {
        return;
    }
    QNetworkRequest request(m_catalogURL);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    QNetworkReply* reply = m_reply;
    // A document larger than the limit is not a catalog: stop reading it.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so received is checked as well. abort() makes
        // the reply emit finished, so an oversized download still ends in finishDownload, as an
        // error.
        if (received > kMaximumCatalogBytes || total > kMaximumCatalogBytes) {
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishDownload(reply); });
}

void HouseAdManager::finishDownload(QNetworkReply* reply) {
    // The reply is still emitting finished here, so its deletion has to wait for the event loop.
    // Clearing m_reply lets the next refreshCatalog start a request.
    reply->deleteLater();
    m_reply = nullptr;
    // Emits on every return below; on success that is after the catalog, the cache and
    // m_lastFetchedAt are dealt with.
    const auto done = qScopeGuard([this] { Q_EMIT refreshFinished(); });
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError) {
        // An answer other than 200 is passed over quietly; a failed transfer (no answer, or a
        // body cut short) is reported.
        if (!status.isValid() || status.toInt() == 200) {
            qWarning().noquote() << "[HouseAdManager] catalog fetch failed: " +
                                        reply->errorString();
        }
        return;
    }
    if (!status.isValid() || status.toInt() != 200) {
        return;
    }
    const QByteArray body = reply->readAll();
    QString error;
    auto catalog = decodeHouseAdCatalog(body, &error);
    if (!catalog) {
        qWarning().noquote() << "[HouseAdManager] catalog fetch failed: " + error;
        return;
    }
    publish(std::move(*catalog));
    if (const auto path = cacheFilePath()) {
        // The folder may not exist yet on a new account.
        QDir().mkpath(m_cacheDirectory);
        // QSaveFile writes to a temporary file that commit() puts in place, so an interrupted
        // write leaves the earlier cache whole.
        QSaveFile file(*path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(body);
            file.commit();
        }
    }
    m_lastFetchedAt = QDateTime::currentDateTimeUtc();
}

std::optional<QDateTime> HouseAdManager::lastShown(const QString& id) const {
    return Defaults::shared().date(kLastShownPrefix + id);
}

void HouseAdManager::stampShown(const QString& id) {
    Defaults::shared().setDate(kLastShownPrefix + id, QDateTime::currentDateTimeUtc());
}

std::optional<HouseAd> HouseAdManager::pickAd() const {
    if (!m_catalog) {
        return std::nullopt;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<const HouseAd*> eligible;
    for (const HouseAd& ad : m_catalog->ads) {
        const bool forHere =
            std::any_of(ad.platforms.begin(), ad.platforms.end(), [this](const QString& platform) {
                return platform.compare(m_platform, Qt::CaseInsensitive) == 0;
            });
        if (!forHere) {
            continue;
        }
        // A message without a stamp is eligible at once. With minIntervalSeconds 60, a stamp
        // 59,000 ms old fails against 60,000 and the message waits one more second.
        const auto stamp = lastShown(ad.id);
        // An interval too long to count in milliseconds waits that long, never wraps to "now".
        if (!stamp ||
            stamp->msecsTo(now) >= counters::saturatingMultiply(ad.minIntervalSeconds, 1000)) {
            eligible.push_back(&ad);
        }
    }
    if (eligible.empty()) {
        return std::nullopt;
    }
    // The pointers lead into m_catalog and are used only within this call; the return copies the
    // message, so a later publish() cannot change it.
    return *eligible[randomBelow(eligible.size())];
}

AdService::AdService(HouseAdManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager) {}

AdService& AdService::shared() {
    static AdService* service = new AdService(nullptr);
    return *service;
}

AdService* AdService::create(QQmlEngine*, QJSEngine*) {
    AdService& service = shared();
    // Without this the QML engine would own the object and delete it on shutdown, while shared()
    // went on handing it out.
    QJSEngine::setObjectOwnership(&service, QJSEngine::CppOwnership);
    return &service;
}

HouseAdManager& AdService::manager() const {
    return m_manager ? *m_manager : HouseAdManager::shared();
}

void AdService::refreshReadiness() {
    const bool ready = manager().pickAd().has_value();
    if (ready != m_isAdReady) {
        m_isAdReady = ready;
        Q_EMIT isAdReadyChanged();
    }
}

void AdService::didShowAd(bool watched, const QString& id,
                          const std::function<void(bool)>& completion) {
    // The stamp comes first so that readiness already takes it into account, and completion runs
    // last so that it sees the new isAdReady. An unwatched message gets no stamp and stays
    // eligible.
    if (watched) {
        manager().stampShown(id);
    }
    refreshReadiness();
    if (completion) {
        completion(watched);
    }
}
