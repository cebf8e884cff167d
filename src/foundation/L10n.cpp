/*
 * Looks up translated texts and fills their placeholders from a list of values. formatLocalized
 * walks the pattern once and passes each value to render, whose integer flag and precision choose
 * its form. Inserted text is not scanned again, so a % inside a value stays as it is. Numbers are
 * written in the C locale, with a point as the decimal mark in every language.
 */
#include "foundation/L10n.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

QString localizedStringIn(const char* context, const char* literal) {
    return QCoreApplication::translate(context, literal);
}

namespace {

// A value as an integer, a real with that many decimals (precision >= 0), or a text.
QString render(const QVariant& value, bool asInteger, int precision) {
    if (asInteger) {
        const int type = value.metaType().id();
        if (type == QMetaType::Double || type == QMetaType::Float) {
            // A QML number: beyond the 64-bit range it reads as the nearest end instead of
            // wrapping (exact counts come as text, which converts digit for digit).
            const double d = value.toDouble();
            // NaN fails both range tests below, so it has to be caught before it reaches qRound64.
            if (std::isnan(d)) {
                return QStringLiteral("0");
            }
            // As a double this literal is 2^63, one above the largest qint64, so >= catches the
            // first value that would not fit.
            if (d >= 9223372036854775807.0) {
                return QString::number(std::numeric_limits<qint64>::max());
            }
            if (d <= -9223372036854775808.0) {
                return QString::number(std::numeric_limits<qint64>::min());
            }
            return QString::number(qRound64(d));
        }
        return QString::number(value.toLongLong());
    }
    if (precision >= 0) {
        return QString::number(value.toDouble(), 'f', precision);
    }
    return value.toString();
}

}  // namespace

QString formatLocalized(const QString& pattern, const QVariantList& values) {
    QString out;
    out.reserve(pattern.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c != u'%' || i + 1 >= pattern.size()) {
            out.append(c);
            continue;
        }
        if (pattern.at(i + 1) == u'%') {
            out.append(u'%');
            ++i;
            continue;
        }
        // Optional position "N$".
        qsizetype j = i + 1;
        qsizetype position = -1;
        qsizetype digitsEnd = j;
        while (digitsEnd < pattern.size() && pattern.at(digitsEnd).isDigit()) {
            ++digitsEnd;
        }
        // Digits count as a position only when $ follows: "%2$@" gives index 1, while "%5d"
        // matches no placeholder and is copied as it stands.
        if (digitsEnd > j && digitsEnd < pattern.size() && pattern.at(digitsEnd) == u'$') {
            position = pattern.mid(j, digitsEnd - j).toLongLong() - 1;
            j = digitsEnd + 1;
        }
        bool matched = false;
        bool integer = false;
        int precision = -1;
        qsizetype length = 0;
        // "%.1f": a real with one decimal (at most one digit of precision is read).
        if (pattern.mid(j, 1) == u"." && j + 2 < pattern.size() && pattern.at(j + 1).isDigit() &&
            pattern.at(j + 2) == u'f') {
            matched = true;
            precision = pattern.at(j + 1).digitValue();
            length = 3;
        } else if (pattern.mid(j, 3) == u"lld") {
            matched = integer = true;
            length = 3;
        } else if (pattern.mid(j, 2) == u"ld") {
            matched = integer = true;
            length = 2;
        } else if (j < pattern.size() && pattern.at(j) == u'd') {
            matched = integer = true;
            length = 1;
        } else if (j < pattern.size() && pattern.at(j) == u'@') {
            matched = true;
            length = 1;
        }
        if (!matched) {
            // Only the % is copied and i stays put, so the loop copies what follows as plain text:
            // "50% off" comes out unchanged.
            out.append(c);
            continue;
        }
        // A positioned placeholder does not advance next: "%2$@ %@" with the values a and b gives
        // "b a". An index past the values inserts nothing.
        const qsizetype index = position >= 0 ? position : next++;
        if (index >= 0 && index < values.size()) {
            out.append(render(values.at(index), integer, precision));
        }
        // Stops on the placeholder's last character, as the loop adds one: for "%2$lld" at 0, j is
        // 3 and i becomes 5.
        i = j + length - 1;
    }
    return out;
}
