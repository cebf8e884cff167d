#pragma once
// The house-message catalog: the studio's messages shown as rewarded cards. The document comes
// from outside (a download or a cache file) and is decoded strictly: a missing required key or a
// value of the wrong type anywhere rejects the whole document.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <optional>
#include <vector>

struct HouseAd {
    QString id;
    QString title;
    QString subtitle;
    QString iconURL;
    std::optional<QString> heroImageURL;
    QString ctaLabel;
    std::optional<QString> appStoreId;
    std::optional<QString> url;
    QStringList platforms;
    qint64 minIntervalSeconds = 0;
    qint64 rewardOrbs = 0;
    std::optional<qint64> countdownSeconds;

    // The product page: the store page of appStoreId, else url; none when neither gives a
    // usable https address.
    std::optional<QUrl> destinationURL() const;
    // The fields a card needs, for QML.
    QVariantMap toVariant() const;
};

struct HouseAdCatalog {
    qint64 version = 0;
    std::vector<HouseAd> ads;
};

// Documents larger than this are refused before decoding.
inline constexpr qint64 kMaximumCatalogBytes = 1 << 20;
// A catalog with more messages than this is refused.
inline constexpr std::size_t kMaximumCatalogMessages = 50;
// The card has no close control: its countdown never runs longer than this.
inline constexpr qint64 kMaximumCountdownSeconds = 30;
// The card's texts are cut to these many characters when decoded: far more than the card shows,
// few enough that laying them out stays cheap whatever a catalog holds.
inline constexpr qsizetype kMaximumTitleLength = 200;
inline constexpr qsizetype kMaximumSubtitleLength = 600;
inline constexpr qsizetype kMaximumCtaLabelLength = 80;

// Strict decoding; none for any deviation from the document's form.
std::optional<HouseAdCatalog> decodeHouseAdCatalog(const QByteArray& bytes,
                                                   QString* error = nullptr);
