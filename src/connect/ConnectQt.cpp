/*
 * Converts tile ids to and from UUID text, creates new ids and turns tiles into maps for QML. Both
 * id conversions use the same byte order, high half first and most significant byte first, so an
 * id survives the round trip.
 */
#include "connect/ConnectQt.h"

#include <QByteArray>

#include "foundation/SystemRandom.h"

namespace connect {

QString tileIdText(const TileId& id) {
    QByteArray bytes(16, '\0');
    for (int i = 0; i < 8; ++i) {
        // The shift falls from 56 at i = 0 to 0 at i = 7, and the cast keeps the lowest byte.
        bytes[i] = static_cast<char>(id.high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<char>(id.low >> (56 - 8 * i));
    }
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

std::optional<TileId> tileIdFromText(const QString& text) {
    const QUuid uuid(text);
    if (uuid.isNull()) {
        return std::nullopt;
    }
    const QByteArray bytes = uuid.toRfc4122();
    TileId id;
    for (int i = 0; i < 8; ++i) {
        // The unsigned cast stops bytes of 0x80 and above from sign-extending over the bits
        // already gathered.
        id.high = (id.high << 8) | static_cast<unsigned char>(bytes[i]);
        id.low = (id.low << 8) | static_cast<unsigned char>(bytes[8 + i]);
    }
    return id;
}

TileId newTileId() {
    // Ids need only be unique, not secret: a generator seeded once from the system source spares
    // the operating system two requests per tile.
    static SeededRandomNumberGenerator ids = [] {
        SystemRandomSource system;
        return SeededRandomNumberGenerator::fromSeed(system.next());
    }();
    // Braced initialisers run left to right, so high takes the first number and low the second.
    TileId id{ids.next(), ids.next()};
    id.high = (id.high & ~0xf000ULL) | 0x4000ULL;                       // version 4
    id.low = (id.low & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // RFC 4122 variant
    return id;
}

QVariantMap tileMap(const DivozizTile& tile) {
    return {{QStringLiteral("id"), tileIdText(tile.id)},
            {QStringLiteral("val"), tile.val ? QVariant(qtText(*tile.val)) : QVariant()},
            {QStringLiteral("x"), tile.x},
            {QStringLiteral("y"), tile.y},
            {QStringLiteral("z"), tile.z},
            {QStringLiteral("isSelected"), tile.isSelected},
            {QStringLiteral("isEmpty"), tile.isEmpty},
            {QStringLiteral("isCovered"), tile.isCovered}};
}

}  // namespace connect
