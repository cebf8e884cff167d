#pragma once
// The measures of the Classic tile views and the Solo screen for QML: tile widths and corners
// from a tile height, the wall strip's stacks and rows, the hand tile size and the board
// canvas's scale. The numbers live in the rules (SoloLayout); the views only bind to them.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include "classic-solo/rules/SoloLayout.h"

class SoloLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The board canvas's design area and the hand row's width in it.
    Q_PROPERTY(double designWidth READ designWidth CONSTANT)
    Q_PROPERTY(double designHeight READ designHeight CONSTANT)
    Q_PROPERTY(double handRowWidth READ handRowWidth CONSTANT)
    // Room kept above the canvas for the top bar.
    Q_PROPERTY(double topReserve READ topReserve CONSTANT)
    // The height of the wall strip's backs on the Solo screen.
    Q_PROPERTY(double wallTileHeight READ wallTileHeight CONSTANT)
    // The most winning tiles the progress strip and the hint panel show.
    Q_PROPERTY(int waitsShown READ waitsShown CONSTANT)

public:
    using QObject::QObject;

    static constexpr double kWallTileHeight = 56;
    static constexpr int kWaitsShown = 6;

    Q_INVOKABLE double tileWidth(double height) const { return SoloLayout::tileWidth(height); }
    Q_INVOKABLE double cornerRadius(double width) const { return SoloLayout::cornerRadius(width); }
    // { tileHeight, tileWidth, gap, lift, areaHeight, rows: [[{ backs, isLast }]] }. A height
    // override of 0 or less means none.
    Q_INVOKABLE QVariantMap wallLayout(int remaining, int tailGone, double handTileHeight,
                                       double availableWidth, int capacity,
                                       double tileHeightOverride) const;
    Q_INVOKABLE double handTileHeight(int sets) const { return SoloLayout::handTileHeight(sets); }
    Q_INVOKABLE double canvasScale(double width, double height, bool botActive) const {
        return SoloLayout::canvasScale(width, height, botActive);
    }
    Q_INVOKABLE double bottomReserve(bool botActive) const {
        return SoloLayout::bottomReserve(botActive);
    }
    Q_INVOKABLE double declaredKongTileHeight(double handTile) const {
        return SoloLayout::declaredKongTileHeight(handTile);
    }

    double designWidth() const { return SoloLayout::kDesignWidth; }
    double designHeight() const { return SoloLayout::kDesignHeight; }
    double handRowWidth() const { return SoloLayout::kHandRowWidth; }
    double topReserve() const { return SoloLayout::kTopReserve; }
    double wallTileHeight() const { return kWallTileHeight; }
    int waitsShown() const { return kWaitsShown; }
};
