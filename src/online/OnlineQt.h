#pragma once
// The raw names of the duel cases as QString, for the views (online/rules/DuelState.h and the
// games' own cases alike: any enum with a rawName).

#include <QString>
#include <string_view>

#include "online/rules/DuelState.h"

namespace duel {

template <class Enum>
QString rawText(Enum value) {
    const std::string_view name = rawName(value);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace duel
