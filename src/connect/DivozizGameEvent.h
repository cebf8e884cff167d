#pragma once
// One event of a board's game-event stream: a matched pair (with both tiles as they were when
// the pair was found), a shuffle, or an undo. The board view splashes ink on a match, the root
// view bursts on a shuffle or undo, and the duel manager forwards matches and shuffles.

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include "connect/rules/ConnectTypes.h"

class DivozizGameEvent {
    Q_GADGET
    QML_VALUE_TYPE(divozizGameEvent)
    // "match", "shuffle" or "undo".
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    // The tiles of a match as maps (see connect::tileMap); empty for the other kinds.
    Q_PROPERTY(QVariantMap tile1 READ tile1Map CONSTANT)
    Q_PROPERTY(QVariantMap tile2 READ tile2Map CONSTANT)

public:
    enum class Kind { match, shuffle, undo };

    static DivozizGameEvent match(connect::DivozizTile first, connect::DivozizTile second) {
        return {Kind::match, std::move(first), std::move(second)};
    }
    static DivozizGameEvent shuffle() { return {Kind::shuffle, {}, {}}; }
    static DivozizGameEvent undo() { return {Kind::undo, {}, {}}; }

    Kind kind = Kind::shuffle;
    connect::DivozizTile tile1;
    connect::DivozizTile tile2;

    QString kindName() const;
    QVariantMap tile1Map() const;
    QVariantMap tile2Map() const;
};

Q_DECLARE_METATYPE(DivozizGameEvent)
