/*
 * Converts hand tile ids between raw bytes and UUID text, makes new ids, and turns tiles into maps
 * for QML. Ids travel as RFC 4122 bytes in both directions, so text made here reads back as the
 * same id.
 */
#include "classic-solo/SoloQt.h"

#include <QByteArray>
#include <QUuid>
#include <algorithm>

namespace solo {

QString idText(const SoloHandTile::ID& id) {
    const QByteArray bytes(reinterpret_cast<const char*>(id.data()),
                           static_cast<qsizetype>(id.size()));
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

std::optional<SoloHandTile::ID> idFromText(const QString& text) {
    const QUuid uuid(text);
    // `QUuid` reports unreadable text as a null UUID, not as an error, so this test is the parse
    // check.
    if (uuid.isNull()) {
        return std::nullopt;
    }
    const QByteArray bytes = uuid.toRfc4122();
    SoloHandTile::ID id{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), id.size(), id.begin());
    return id;
}

SoloHandTile::ID newHandTileId() {
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    SoloHandTile::ID id{};
    // The RFC form holds 16 bytes and the copy takes `id.size()` of them, so an id must not be
    // longer than that.
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), id.size(), id.begin());
    return id;
}

QVariantMap tileMap(SoloTile tile) {
    return {{QStringLiteral("code"), tile.orderIndex()},
            {QStringLiteral("assetName"), QString::fromStdString(tile.assetName())},
            {QStringLiteral("displayName"), QString::fromStdString(tile.displayName())},
            {QStringLiteral("isSeason"), tile.isSeason()}};
}

QVariantList tileMaps(std::span<const SoloTile> tiles) {
    QVariantList maps;
    maps.reserve(static_cast<qsizetype>(tiles.size()));
    for (SoloTile tile : tiles) {
        maps.append(tileMap(tile));
    }
    return maps;
}

}  // namespace solo
