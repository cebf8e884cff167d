/*
 * Converts the wall strip's layout from the rules' plain structs into nested maps and lists that
 * QML can read.
 */
#include "classic-solo/SoloLook.h"

#include <QVariantList>

QVariantMap SoloLook::wallLayout(int remaining, int tailGone, double handTileHeight,
                                 double availableWidth, int capacity,
                                 double tileHeightOverride) const {
    // An override of 56 is passed on as 56; 0, a negative number or NaN fails the test and becomes
    // no override.
    const SoloLayout::WallLayout layout = SoloLayout::wallLayout(
        remaining, tailGone, handTileHeight, availableWidth, capacity,
        tileHeightOverride > 0 ? std::optional<double>(tileHeightOverride) : std::nullopt);
    QVariantList rows;
    for (const auto& row : layout.rows) {
        QVariantList stacks;
        for (const SoloLayout::WallStack& stack : row) {
            stacks.append(QVariantMap{{QStringLiteral("backs"), stack.backs},
                                      {QStringLiteral("isLast"), stack.isLast}});
        }
        // The explicit `QVariant` keeps each row as one nested list. Appending the list itself
        // would join its stacks to `rows`: two rows of three stacks would give six entries, not
        // two.
        rows.append(QVariant(stacks));
    }
    return {{QStringLiteral("tileHeight"), layout.tileHeight},
            {QStringLiteral("tileWidth"), layout.tileWidth},
            {QStringLiteral("gap"), layout.gap},
            {QStringLiteral("lift"), layout.lift},
            {QStringLiteral("areaHeight"), layout.areaHeight},
            {QStringLiteral("rows"), rows}};
}
