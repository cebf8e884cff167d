#pragma once
// The Classic Solo value types as Qt sees them: hand tile ids as UUID text, tiles as maps for QML.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <span>
#include <string_view>

#include "classic-solo/rules/SoloTile.h"
#include "foundation/QtText.h"

namespace solo {

QString idText(const SoloHandTile::ID& id);
// None for text that is not a UUID.
std::optional<SoloHandTile::ID> idFromText(const QString& text);
// A fresh random id (a version 4 UUID).
SoloHandTile::ID newHandTileId();

using ::qtText;
using ::rawNames;

// A tile for the tile views: code (the order index), assetName, displayName, isSeason.
QVariantMap tileMap(SoloTile tile);
QVariantList tileMaps(std::span<const SoloTile> tiles);

}  // namespace solo
