/*
 * Builds the names in code, from suits, ranks and single characters, and returns a fresh list from
 * each call, so a test can join several sets with + and loop over the result.
 */
#pragma once
// The face names of the tile sets, for the tests that draw or look up every face.

#include <QString>
#include <QStringList>

namespace tileart::testing {

inline QStringList traditionalFaces() {
    QStringList faces;
    for (const char* suit : {"dot", "bam", "char"}) {
        for (int i = 1; i <= 9; ++i) {
            faces << QStringLiteral("trad_%1_%2").arg(QLatin1String(suit)).arg(i);
        }
    }
    for (const char* rest : {"wind_east", "wind_south", "wind_west", "wind_north", "drag_red",
                             "drag_green", "drag_white", "spring", "summer", "autumn", "winter"}) {
        faces << QStringLiteral("trad_") + QLatin1String(rest);
    }
    return faces;
}

inline QStringList dynastyFaces() {
    QStringList faces;
    // Each of these characters fits one UTF-16 unit, so a QChar holds it whole; one beyond U+FFFF
    // would be split into two broken names.
    for (QChar c : QStringLiteral("夏商周秦楚燕韓趙魏齊魯陳越吳漢晉蜀隋唐宋遼金元明清")) {
        faces << QString(c);
    }
    return faces;
}

// The format must take exactly one int: "ov_bg_%02d" with 4 gives ov_bg_01 to ov_bg_04.
inline QStringList numbered(const char* format, int count) {
    QStringList faces;
    for (int i = 1; i <= count; ++i) {
        faces << QString::asprintf(format, i);
    }
    return faces;
}

}  // namespace tileart::testing
