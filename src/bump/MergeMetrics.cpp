/*
 * Answers the views' questions about the tile ladder and the board by passing them on to the rule
 * functions and converting the results to Qt types. Suits and directions arrive from QML as plain
 * integers, so they are first turned into enum values, mostly with a fallback for numbers that
 * name none. Optional results become a plain value that QML can test, such as an empty string, 0
 * or -1. Nothing is stored between calls, so each answer depends on the arguments and the rules
 * alone.
 */
#include "bump/MergeMetrics.h"

#include <array>

#include "bump/MergeTileNames.h"
#include "bump/MergeTilePainter.h"
#include "bump/rules/BoardGeometry.h"
#include "bump/rules/MergeGame.h"
#include "bump/rules/TileLadder.h"

namespace {

// An unknown number becomes bing, so the callers have a real suit to pass on and need no error
// path.
MergeSuit suitOrBing(int raw) {
    return mergeSuitFromRaw(raw).value_or(MergeSuit::bing);
}

// An unknown number becomes left, so a wrong direction from QML still gives a usable arrow.
MergeDirection directionOrLeft(int raw) {
    return mergeDirectionFromRaw(raw).value_or(MergeDirection::left);
}

QPointF point(MergePoint p) {
    return {p.x, p.y};
}

}  // namespace

int MergeMetrics::topLevel() {
    return static_cast<int>(kMergeTopLevel);
}

double MergeMetrics::tileAspect() {
    return kMergeTileAspect;
}

double MergeMetrics::dragThreshold() {
    return kMergeDragThreshold;
}

QVariantList MergeMetrics::suits() {
    QVariantList list;
    for (MergeSuit suit : kAllMergeSuits) {
        list << mergeSuitRaw(suit);
    }
    return list;
}

int MergeMetrics::suitOfLevel(int level) const {
    return mergeSuitRaw(mergeSuitOfLevel(level));
}

QVariantList MergeMetrics::levelsOfSuit(int suit) const {
    QVariantList list;
    // Unlike the name and colour lookups, an unknown suit does not fall back to bing here: the
    // list stays empty.
    if (const auto found = mergeSuitFromRaw(suit)) {
        for (std::int64_t level : mergeLevelsOfSuit(*found)) {
            list << static_cast<int>(level);
        }
    }
    return list;
}

QString MergeMetrics::suitLiteral(int suit) const {
    return QString::fromLatin1(mergeSuitNameLiteral(suitOrBing(suit)));
}

QString MergeMetrics::honourLiteral(int level) const {
    const auto honour = mergeHonourNameLiteral(level);
    return honour ? QString::fromLatin1(*honour) : QString();
}

int MergeMetrics::faceNumber(int level) const {
    // A level without a face number gives 0.
    return static_cast<int>(mergeFaceNumber(level).value_or(0));
}

double MergeMetrics::tileValue(int level) const {
    // A QML number is a double, so the value goes out as one; whole numbers are exact up to 2^53.
    return static_cast<double>(mergeTileValue(level));
}

QString MergeMetrics::suitGlyph(int suit) const {
    // The order must follow the suits' raw values, because the raw value is the index: bing takes
    // the first glyph and dragon the fifth. The fallback to bing keeps an unknown number from
    // indexing past the end.
    static const std::array<QString, 5> glyphs{QStringLiteral("筒"), QStringLiteral("条"),
                                               QStringLiteral("万"), QStringLiteral("风"),
                                               QStringLiteral("箭")};
    return glyphs[static_cast<std::size_t>(mergeSuitRaw(suitOrBing(suit)))];
}

QColor MergeMetrics::suitColor(int suit) const {
    return mergeSuitColor(suitOrBing(suit));
}

QString MergeMetrics::tileName(int level) const {
    return mergeTileName(level);
}

QString MergeMetrics::suitName(int suit) const {
    return mergeSuitDisplayName(suitOrBing(suit));
}

double MergeMetrics::tileWidth(double height) const {
    return mergeTileGeometry(height).width;
}

double MergeMetrics::tileRadius(double height) const {
    return mergeTileGeometry(height).radius;
}

double MergeMetrics::ringWidth(double height) const {
    return mergeTileGeometry(height).ringWidth;
}

QPointF MergeMetrics::cellCenter(int index, int n, double side) const {
    // A board without cells has no centre to compute, so the origin is returned before the rule
    // function sees such a size.
    if (n <= 0) {
        return {};
    }
    return point(mergeCellCenter(index, n, side));
}

double MergeMetrics::boardTileHeight(double pitch, int level) const {
    return mergeBoardTileHeight(pitch, level);
}

int MergeMetrics::swipeDirection(double dx, double dy) const {
    const auto direction = mergeSwipeDirection(dx, dy);
    // -1 stands for no swipe yet. It must be tested before the result goes to the arrow methods,
    // which would read it as left.
    return direction ? mergeDirectionRaw(*direction) : -1;
}

QPointF MergeMetrics::moveArrowPosition(int direction, double side) const {
    return point(mergeMoveArrowPosition(directionOrLeft(direction), side));
}

QPointF MergeMetrics::moveArrowDrift(int direction) const {
    return point(mergeMoveArrowDrift(directionOrLeft(direction)));
}

QPointF MergeMetrics::hintArrowPosition(int direction, double side) const {
    return point(mergeHintArrowPosition(directionOrLeft(direction), side));
}

QString MergeMetrics::arrowSymbol(int direction) const {
    // The switch has no default, so a compiler can warn when a direction is added without a
    // symbol. The empty string after it is reached only by a value outside the four cases.
    switch (directionOrLeft(direction)) {
        case MergeDirection::left:
            return QStringLiteral("arrow.left");
        case MergeDirection::right:
            return QStringLiteral("arrow.right");
        case MergeDirection::up:
            return QStringLiteral("arrow.up");
        case MergeDirection::down:
            return QStringLiteral("arrow.down");
    }
    return {};
}

double MergeMetrics::ladderPanelTileHeight(double width, double tierHeight) const {
    return mergeLadderPanelTileHeight(width, tierHeight);
}

double MergeMetrics::ladderStripBase(double width, const QVariantList& scales) const {
    // Only the first three scales count, and missing ones stay 1. For example, 0.78, 0.89, 1, 1, 1
    // gives 0.78, 0.89, 1, while a list holding just 0.5 gives 0.5, 1, 1.
    std::array<double, 3> first{1, 1, 1};
    for (std::size_t i = 0; i < first.size() && i < static_cast<std::size_t>(scales.size()); ++i) {
        first[i] = scales.at(static_cast<qsizetype>(i)).toDouble();
    }
    return mergeLadderStripBase(width, first);
}
