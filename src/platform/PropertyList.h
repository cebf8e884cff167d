#pragma once
// A reader for the XML form of property lists, the format the old sandboxed install kept its
// preferences in. Strict: anything that is not a well-formed property list of the known value
// kinds (dict, array, string, integer, real, true, false, date, data) is refused as a whole.
// Dates come back as QDateTime (UTC), data as QByteArray, dicts as QVariantMap, arrays as
// QVariantList.

#include <QByteArray>
#include <QVariant>
#include <optional>

namespace PropertyList {
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDepth = 32;

std::optional<QVariant> parse(const QByteArray& xml);
// The root dictionary, or none when the text is no property list or its root is no dict.
std::optional<QVariantMap> parseDictionary(const QByteArray& xml);
}  // namespace PropertyList
