#include "bump/MergeTileNames.h"

#include "foundation/L10n.h"

QString mergeSuitDisplayName(MergeSuit suit) {
    return localizedString(mergeSuitNameLiteral(suit));
}

QString mergeTileName(std::int64_t level) {
    if (const auto honour = mergeHonourNameLiteral(level)) {
        return localizedString(*honour);
    }
    // Levels up to 12 only: higher ones are honours and carry no number.
    const auto number = static_cast<qint64>(mergeFaceNumber(level).value_or(0));
    return localizedString("%lld %@", number, mergeSuitDisplayName(mergeSuitOfLevel(level)));
}
