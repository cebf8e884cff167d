/*
 * Decodes the JSON catalogue of house messages and prepares a message for display. The helpers
 * check one value each and throw a `Refusal` at the first fault, which `decodeHouseAdCatalog`
 * catches and turns into an empty result with a reason. A catalogue is therefore accepted whole or
 * not at all. Addresses are kept as plain text while decoding and checked only when a message is
 * opened or shown.
 */
#include "foundation/HouseAdCatalog.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/BuildSettings.h"

namespace {

using json = nlohmann::json;

// Thrown and caught within this file, so it never reaches a caller of the decoder.
struct Refusal {
    QString reason;
};

// Returns a reference into the parsed document, valid only while that lives. A key that is present
// with null passes here and fails at the type check that follows.
const json& required(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw Refusal{QStringLiteral("missing key \"%1\"").arg(QString::fromUtf8(key))};
    }
    return *found;
}

// An explicit null counts the same as a missing key.
const json* optionalValue(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

QString text(const json& value, const char* key) {
    if (!value.is_string()) {
        throw Refusal{QStringLiteral("\"%1\" is not a string").arg(QString::fromUtf8(key))};
    }
    return QString::fromStdString(value.get<std::string>());
}

// A shown text, cut after at most `limit` characters (never inside a surrogate pair).
QString shownText(const json& value, const char* key, qsizetype limit) {
    QString shown = text(value, key);
    if (shown.size() > limit) {
        qsizetype cut = limit;
        // Lengths count UTF-16 units. With a limit of 5 and an emoji in units 5 and 6, the last
        // kept unit would be half of the pair, so the cut moves to 4.
        if (shown.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        shown.truncate(cut);
    }
    return shown;
}

qint64 integer(const json& value, const char* key) {
    const auto refuse = [key] {
        return Refusal{QStringLiteral("\"%1\" is not an integer").arg(QString::fromUtf8(key))};
    };
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so -3
    // leaves here and 3 takes the next branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        // Converting a larger value would wrap to a negative number, so 9223372036854775808 is
        // refused.
        if (n > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            throw refuse();
        }
        return static_cast<qint64>(n);
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction part ("3.0") is still an integer.
        const double d = value.get<double>();
        // The bound lies just under 2^63, about 9.22e18, which keeps the conversion within range.
        // 1e3 gives 1000, while 3.5 is refused.
        if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.2e18) {
            return static_cast<qint64>(d);
        }
    }
    throw refuse();
}

HouseAd decodeAd(const json& object) {
    if (!object.is_object()) {
        throw Refusal{QStringLiteral("a message is not an object")};
    }
    HouseAd ad;
    ad.id = text(required(object, "id"), "id");
    // The id becomes part of a settings key.
    static const QRegularExpression idForm(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    if (!idForm.match(ad.id).hasMatch()) {
        throw Refusal{QStringLiteral("a message id is not of the form [A-Za-z0-9._-]{1,64}")};
    }
    ad.title = shownText(required(object, "title"), "title", kMaximumTitleLength);
    ad.subtitle = shownText(required(object, "subtitle"), "subtitle", kMaximumSubtitleLength);
    ad.iconURL = text(required(object, "iconURL"), "iconURL");
    if (const json* v = optionalValue(object, "heroImageURL")) {
        ad.heroImageURL = text(*v, "heroImageURL");
    }
    ad.ctaLabel = shownText(required(object, "ctaLabel"), "ctaLabel", kMaximumCtaLabelLength);
    if (const json* v = optionalValue(object, "appStoreId")) {
        ad.appStoreId = text(*v, "appStoreId");
    }
    if (const json* v = optionalValue(object, "url")) {
        ad.url = text(*v, "url");
    }
    const json& platforms = required(object, "platforms");
    if (!platforms.is_array()) {
        throw Refusal{QStringLiteral("\"platforms\" is not an array")};
    }
    for (const json& platform : platforms) {
        ad.platforms.append(text(platform, "platforms"));
    }
    // Decoding asks only for whole numbers here; `toVariant` brings the countdown into its range.
    ad.minIntervalSeconds = integer(required(object, "minIntervalSeconds"), "minIntervalSeconds");
    ad.rewardOrbs = integer(required(object, "rewardOrbs"), "rewardOrbs");
    if (const json* v = optionalValue(object, "countdownSeconds")) {
        ad.countdownSeconds = integer(*v, "countdownSeconds");
    }
    return ad;
}

std::optional<QUrl> secureUrl(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing alone would accept other schemes and addresses without a host, so both are
    // tested too.
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace

// A non-empty store identifier takes precedence over `url`. If it is malformed the result is
// empty, with no fall back to `url`; an empty identifier counts as absent.
std::optional<QUrl> HouseAd::destinationURL() const {
    if (appStoreId && !appStoreId->isEmpty()) {
        // Only digits make a store identifier; anything else cannot build a product page.
        for (const QChar c : *appStoreId) {
            if (!c.isDigit()) {
                return std::nullopt;
            }
        }
        return secureUrl(QString::fromUtf8(BuildSettings::storeProductPagePrefix) + *appStoreId);
    }
    if (url && !url->isEmpty()) {
        return secureUrl(*url);
    }
    return std::nullopt;
}

namespace {
// Pictures come from the web or from the game's own resources, never from local files.
QString pictureAddress(const QString& address) {
    // A refused address becomes an empty string, as does a missing hero picture, so the view finds
    // the key in either case.
    const QUrl url(address, QUrl::StrictMode);
    const bool allowed = url.isValid() && (url.scheme() == u"https" || url.scheme() == u"qrc");
    return allowed ? url.toString() : QString();
}
}  // namespace

QVariantMap HouseAd::toVariant() const {
    QVariantMap map{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("iconURL"), pictureAddress(iconURL)},
        {QStringLiteral("heroImageURL"), pictureAddress(heroImageURL.value_or(QString()))},
        {QStringLiteral("ctaLabel"), ctaLabel}};
    // Below 1 the card can be skipped at once; it never waits longer than 30 s.
    const qint64 countdown = countdownSeconds.value_or(5);
    // A missing countdown becomes 5, -3 becomes 0 and 12 stays 12.
    map.insert(QStringLiteral("countdownSeconds"),
               countdown < 1 ? 0 : std::min(countdown, kMaximumCountdownSeconds));
    return map;
}

std::optional<HouseAdCatalog> decodeHouseAdCatalog(const QByteArray& bytes, QString* error) {
    // Checked before parsing, so an oversized document costs no parsing work.
    if (bytes.size() > kMaximumCatalogBytes) {
        if (error) {
            *error = QStringLiteral("the document is too large");
        }
        return std::nullopt;
    }
    try {
        // Malformed JSON throws here and ends in the second handler, with the parser's own message
        // as the reason.
        const json document = json::parse(bytes.constBegin(), bytes.constEnd());
        if (!document.is_object()) {
            throw Refusal{QStringLiteral("the document is not an object")};
        }
        HouseAdCatalog catalog;
        catalog.version = integer(required(document, "version"), "version");
        const json& ads = required(document, "ads");
        if (!ads.is_array()) {
            throw Refusal{QStringLiteral("\"ads\" is not an array")};
        }
        if (ads.size() > kMaximumCatalogMessages) {
            throw Refusal{QStringLiteral("too many messages")};
        }
        for (const json& ad : ads) {
            // One refused message discards the whole catalogue, including those already decoded.
            catalog.ads.push_back(decodeAd(ad));
        }
        return catalog;
    } catch (const Refusal& refusal) {
        if (error) {
            *error = refusal.reason;
        }
    } catch (const json::exception& e) {
        if (error) {
            *error = QString::fromUtf8(e.what());
        }
    }
    // Reached after either handler. `error` may be null, and it is left untouched on success.
    return std::nullopt;
}
