#include "duel/DuelQt.h"

#include "foundation/L10n.h"

namespace duel {

QString title(DuelPowerUpType type) {
    // rawName hands back a literal, so its data ends in a NUL.
    return localizedString(rawName(type).data());
}

}  // namespace duel
