/*
 * Presents an event to QML as a kind name and two tile maps. Maps are filled only for a match,
 * because the shuffle and undo factories leave both tiles at their defaults.
 */
#include "connect/DivozizGameEvent.h"

#include "connect/ConnectQt.h"

QString DivozizGameEvent::kindName() const {
    switch (kind) {
        case Kind::match:
            return QStringLiteral("match");
        case Kind::shuffle:
            return QStringLiteral("shuffle");
        case Kind::undo:
            return QStringLiteral("undo");
    }
    return {};
}

QVariantMap DivozizGameEvent::tile1Map() const {
    return kind == Kind::match ? connect::tileMap(tile1) : QVariantMap();
}

QVariantMap DivozizGameEvent::tile2Map() const {
    return kind == Kind::match ? connect::tileMap(tile2) : QVariantMap();
}
