#pragma once
// The Connect value types as Qt sees them: tile ids as UUID text, raw names as QString, tiles as
// maps for QML.

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantMap>
#include <optional>
#include <string_view>

#include "connect/rules/ConnectTypes.h"
#include "foundation/QtText.h"

namespace connect {

QString tileIdText(const TileId& id);
// None for text that is not a UUID.
std::optional<TileId> tileIdFromText(const QString& text);
// A fresh random id, shaped as a version 4 UUID.
TileId newTileId();

using ::qtText;

// id (text), val (text, or undefined for a blank face), x, y, z, isSelected, isEmpty, isCovered.
QVariantMap tileMap(const DivozizTile& tile);

using ::rawNames;

}  // namespace connect
