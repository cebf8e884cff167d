#pragma once
// What the Bump screens read of their own arrangement, so that QML never retypes a measure: the
// play screen's layout for the space it is given, the ladder views' fixed lists and the home
// screen's narrow form.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class MergeScreenLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The ladder panel's tier heights and the ladder strip's scales, one per suit, Bing first.
    Q_PROPERTY(QVariantList tierHeights READ tierHeights CONSTANT)
    Q_PROPERTY(QVariantList stripScales READ stripScales CONSTANT)

public:
    enum class Kind { wide = 0, compact = 1, column = 2 };
    Q_ENUM(Kind)
    // The raw values of the moves (MergeGameModel.moveRaw).
    enum class Direction { left = 0, right = 1, up = 2, down = 3 };
    Q_ENUM(Direction)

    using QObject::QObject;

    static QVariantList tierHeights();
    static QVariantList stripScales();

    // { kind, boardSide, panelWidth, cardWidth } for a space of width x height.
    Q_INVOKABLE QVariantMap playLayout(double width, double height, bool botActive,
                                       bool ladderOpen) const;
    Q_INVOKABLE bool homeIsCompact(double width) const;
};
