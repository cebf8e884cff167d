#pragma once
// The rules' texts as Qt sees them: UTF-8 views and the raw names of enumerations as QString.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <string_view>

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The raw names of every case, in case order; `rawName` is found beside the enumeration.
template <class Enum, std::size_t N>
QStringList rawNames(const std::array<Enum, N>& cases) {
    QStringList names;
    for (Enum value : cases) {
        names << qtText(rawName(value));
    }
    return names;
}
