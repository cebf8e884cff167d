#pragma once
// The duel vocabulary as Qt sees it: raw names as QString (online/OnlineQt.h) and the localised
// power-up titles.

#include <QString>

#include "duel/rules/DuelTypes.h"
#include "online/OnlineQt.h"

namespace duel {

// The power-up's display name in the chosen language (its raw name is the English one).
QString title(DuelPowerUpType type);

}  // namespace duel
