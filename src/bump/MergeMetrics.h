#pragma once
// What the Bump views read of the ladder and of the board's measures, so that QML never retypes a
// rule or a number: the suit of a level and the levels of a suit, the English literals behind the
// names (QML looks them up in the "bump" catalogue), the suit glyphs and colours, the tile and
// cell measures, the arrows' places, the drag's swipe and the ladder views' tile heights.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>

class MergeMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int topLevel READ topLevel CONSTANT)
    Q_PROPERTY(double tileAspect READ tileAspect CONSTANT)
    Q_PROPERTY(double dragThreshold READ dragThreshold CONSTANT)
    Q_PROPERTY(QVariantList suits READ suits CONSTANT)

public:
    using QObject::QObject;

    static int topLevel();
    static double tileAspect();
    static double dragThreshold();
    // The suits' raw values in order: bing, bamboo, wan, wind, dragon.
    static QVariantList suits();

    // The ladder.
    Q_INVOKABLE int suitOfLevel(int level) const;
    Q_INVOKABLE QVariantList levelsOfSuit(int suit) const;
    // "Bing" ... "Dragons": the key of the suit's name.
    Q_INVOKABLE QString suitLiteral(int suit) const;
    // "East" ... "White Dragon" for the honours, empty for the numbered levels.
    Q_INVOKABLE QString honourLiteral(int level) const;
    Q_INVOKABLE int faceNumber(int level) const;
    Q_INVOKABLE double tileValue(int level) const;
    // "筒", "条", "万", "风", "箭": shown as they stand.
    Q_INVOKABLE QString suitGlyph(int suit) const;
    Q_INVOKABLE QColor suitColor(int suit) const;
    // The names in the chosen language ("4 Wan", "North", "Bamboo"); bindings that show them also
    // read AppLanguageStore.localeName, so that they follow a change of language.
    Q_INVOKABLE QString tileName(int level) const;
    Q_INVOKABLE QString suitName(int suit) const;

    // A tile of height h: width, corner radius, ring width.
    Q_INVOKABLE double tileWidth(double height) const;
    Q_INVOKABLE double tileRadius(double height) const;
    Q_INVOKABLE double ringWidth(double height) const;

    // The board.
    Q_INVOKABLE QPointF cellCenter(int index, int n, double side) const;
    Q_INVOKABLE double boardTileHeight(double pitch, int level) const;
    // A direction's raw value, or -1 while the drag has not gone far enough.
    Q_INVOKABLE int swipeDirection(double dx, double dy) const;
    Q_INVOKABLE QPointF moveArrowPosition(int direction, double side) const;
    Q_INVOKABLE QPointF moveArrowDrift(int direction) const;
    Q_INVOKABLE QPointF hintArrowPosition(int direction, double side) const;
    // "arrow.left", "arrow.right", "arrow.up", "arrow.down".
    Q_INVOKABLE QString arrowSymbol(int direction) const;

    // The ladder views.
    Q_INVOKABLE double ladderPanelTileHeight(double width, double tierHeight) const;
    Q_INVOKABLE double ladderStripBase(double width, const QVariantList& scales) const;
};
