/*
 * Keeps one settings store for the process and converts what it holds to the type asked for.
 * Readers go through raw() and test the variant's type, since a value may still have the type it
 * was set with or be text loaded from the INI file. Setters go through write(), which stores,
 * syncs and then emits changed(). shared() and useFile() work on the same slot, so calling
 * useFile() first keeps the default file from being opened.
 */
#include "platform/Defaults.h"

#include <QDebug>
#include <QMetaType>
#include <cmath>

#include "platform/SettingsFiles.h"

namespace {

std::unique_ptr<Defaults>& sharedSlot() {
    static std::unique_ptr<Defaults> slot;
    return slot;
}

// Bool and the floating types are left out: the readers that accept those test for them
// separately.
bool isNumberType(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

// Before the first read: a copy of the game stopped while it wrote may have left a lock that
// would hold up the first write, and temporary files.
std::unique_ptr<QSettings> openRecovered(std::unique_ptr<QSettings> settings) {
    if (const int removed = settingsfiles::recoverInterruptedWrites(settings->fileName())) {
        qInfo().noquote() << QStringLiteral(
                                 "[Defaults] removed %1 file(s) left by an interrupted write")
                                 .arg(removed);
    }
    return settings;
}

}  // namespace

Defaults::Defaults(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

Defaults& Defaults::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        // make_unique cannot reach the private constructor, hence the plain new.
        slot.reset(new Defaults(openRecovered(
            std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Quillmoor"), QStringLiteral("Divoziz")))));
    }
    return *slot;
}

void Defaults::useFile(const QString& path) {
    auto& slot = sharedSlot();
    if (slot) {
        // Keep the object (services hold references to it) and swap its file.
        slot->m_settings->sync();
        // The old store was synced first so that its pending changes go to its own file. No
        // changed() goes out for the swap, so a holder of earlier values has to read again.
        slot->m_settings = openRecovered(std::make_unique<QSettings>(path, QSettings::IniFormat));
        return;
    }
    slot.reset(
        new Defaults(openRecovered(std::make_unique<QSettings>(path, QSettings::IniFormat))));
}

bool Defaults::contains(const QString& key) const {
    return m_settings->contains(key);
}

// An absent key causes no sync and no signal.
void Defaults::remove(const QString& key) {
    if (!m_settings->contains(key)) {
        return;
    }
    m_settings->remove(key);
    m_settings->sync();
    Q_EMIT changed(key);
}

// A missing key gives an invalid variant, which matches no reader's type test and so ends in none,
// an empty list or the fallback.
QVariant Defaults::raw(const QString& key) const {
    return m_settings->value(key);
}

// Text is compared without case or outer spaces: " TRUE" is true, while the number 2 and the text
// "yes" are none.
std::optional<bool> Defaults::optionalBool(const QString& key) const {
    const QVariant v = raw(key);
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool();
    }
    if (isNumberType(v)) {
        const qint64 n = v.toLongLong();
        if (n == 0 || n == 1) {
            return n == 1;
        }
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"1") {
            return true;
        }
        if (s == u"false" || s == u"0") {
            return false;
        }
    }
    return std::nullopt;
}

bool Defaults::boolValue(const QString& key, bool fallback) const {
    return optionalBool(key).value_or(fallback);
}

// Text must be a whole number once trimmed: " 42 " gives 42, "4.5" and "42x" give none. A value
// held as a boolean or double is none too, not rounded.
std::optional<qint64> Defaults::optionalInteger(const QString& key) const {
    const QVariant v = raw(key);
    if (isNumberType(v)) {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (ok) {
            return n;
        }
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) {
            return n;
        }
    }
    return std::nullopt;
}

qint64 Defaults::integer(const QString& key, qint64 fallback) const {
    return optionalInteger(key).value_or(fallback);
}

double Defaults::real(const QString& key, double fallback) const {
    const QVariant v = raw(key);
    bool ok = false;
    double d = 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || isNumberType(v)) {
        d = v.toDouble(&ok);
    } else if (v.typeId() == QMetaType::QString) {
        d = v.toString().trimmed().toDouble(&ok);
    }
    return ok && std::isfinite(d) ? d : fallback;
}

std::optional<QString> Defaults::optionalString(const QString& key) const {
    const QVariant v = raw(key);
    if (v.typeId() == QMetaType::QString) {
        return v.toString();
    }
    return std::nullopt;
}

QString Defaults::string(const QString& key, const QString& fallback) const {
    return optionalString(key).value_or(fallback);
}

QStringList Defaults::stringList(const QString& key) const {
    const QVariant v = raw(key);
    if (v.typeId() == QMetaType::QStringList) {
        return v.toStringList();
    }
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList out;
        for (const QVariant& item : v.toList()) {
            // One item that is not text voids the whole list, so a caller never gets a shortened
            // one.
            if (item.typeId() != QMetaType::QString) {
                return {};
            }
            out.append(item.toString());
        }
        return out;
    }
    if (v.typeId() == QMetaType::QString) {
        // The INI form stores a one-element list as plain text.
        return {v.toString()};
    }
    return {};
}

std::optional<QDateTime> Defaults::date(const QString& key) const {
    const QVariant v = raw(key);
    // setDate() stores text, which the second branch parses; this one serves a value still held as
    // a QDateTime, such as one given to setRaw().
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        return d.isValid() ? std::optional<QDateTime>(d) : std::nullopt;
    }
    if (v.typeId() == QMetaType::QString) {
        const QDateTime d = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (d.isValid()) {
            return d;
        }
    }
    return std::nullopt;
}

QStringList Defaults::keys() const {
    return m_settings->allKeys();
}

// The sync precedes the signal, so listeners run after the attempt to update the file. changed()
// goes out even if the new value equals the old, so a listener that writes the same key back would
// loop.
void Defaults::write(const QString& key, const QVariant& value) {
    m_settings->setValue(key, value);
    m_settings->sync();
    Q_EMIT changed(key);
}

// Each overload keeps its value's own type in the QVariant, which the readers test through
// typeId().
void Defaults::set(const QString& key, bool value) {
    write(key, value);
}
void Defaults::set(const QString& key, qint64 value) {
    write(key, value);
}
void Defaults::set(const QString& key, double value) {
    write(key, value);
}
void Defaults::set(const QString& key, const QString& value) {
    write(key, value);
}
void Defaults::set(const QString& key, const QStringList& value) {
    write(key, value);
}
void Defaults::setRaw(const QString& key, const QVariant& value) {
    write(key, value);
}

// Noon at UTC+2 is stored as 10:00 with a trailing Z, so the text names the same instant in any
// time zone. An invalid date becomes empty text, which date() reads as none.
void Defaults::setDate(const QString& key, const QDateTime& value) {
    write(key, value.toUTC().toString(Qt::ISODateWithMs));
}

// QSettings also takes in changes other processes made to the file; changed() is not emitted for
// those.
void Defaults::sync() {
    m_settings->sync();
}

QString Defaults::fileName() const {
    return m_settings->fileName();
}
