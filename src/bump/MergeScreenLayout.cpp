/*
 * Gives QML the play screen's measures as a map and the ladder views' sizes as fixed lists. The
 * layout rules do the calculation; this class converts their result. Its enums repeat those of the
 * rules so that QML can name the values, and the assertions keep both sets equal.
 */
#include "bump/MergeScreenLayout.h"

#include "bump/rules/MergeGame.h"
#include "bump/rules/PlayLayout.h"

// Directions and kinds cross to QML as bare integers, so a renumbered enum on either side would
// silently select another case. These checks stop the build instead.
static_assert(static_cast<int>(MergeScreenLayout::Direction::left) ==
              static_cast<int>(MergeDirection::left));
static_assert(static_cast<int>(MergeScreenLayout::Direction::right) ==
              static_cast<int>(MergeDirection::right));
static_assert(static_cast<int>(MergeScreenLayout::Direction::up) ==
              static_cast<int>(MergeDirection::up));
static_assert(static_cast<int>(MergeScreenLayout::Direction::down) ==
              static_cast<int>(MergeDirection::down));
static_assert(static_cast<int>(MergeScreenLayout::Kind::wide) ==
              static_cast<int>(MergePlayLayoutKind::wide));
static_assert(static_cast<int>(MergeScreenLayout::Kind::compact) ==
              static_cast<int>(MergePlayLayoutKind::compact));
static_assert(static_cast<int>(MergeScreenLayout::Kind::column) ==
              static_cast<int>(MergePlayLayoutKind::column));

QVariantList MergeScreenLayout::tierHeights() {
    return {34, 40, 46, 52, 56};
}

// Entries go by suit, like the tier heights: Bing is drawn at 0.78 of the base, bamboo at 0.89 and
// the rest at full size.
QVariantList MergeScreenLayout::stripScales() {
    return {0.78, 0.89, 1.0, 1.0, 1.0};
}

QVariantMap MergeScreenLayout::playLayout(double width, double height, bool botActive,
                                          bool ladderOpen) const {
    const MergePlayLayout layout = mergePlayLayout(width, height, botActive, ladderOpen);
    return {{QStringLiteral("kind"), static_cast<int>(layout.kind)},
            {QStringLiteral("boardSide"), layout.boardSide},
            {QStringLiteral("panelWidth"), layout.panelWidth},
            {QStringLiteral("cardWidth"), layout.cardWidth}};
}

bool MergeScreenLayout::homeIsCompact(double width) const {
    return mergeHomeIsCompact(width);
}
