#pragma once
// The duel vocabulary as Qt sees it: raw names as QString and the localised power-up titles.

#include <QString>

#include "duel/rules/DuelTypes.h"

namespace duel {

// The power-up's display name in the chosen language (its raw name is the English one).
QString title(DuelPowerUpType type);

// The raw name of any duel case as QString (see duel/rules/DuelTypes.h).
template <class Enum>
QString rawText(Enum value) {
    const std::string_view name = rawName(value);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace duel
