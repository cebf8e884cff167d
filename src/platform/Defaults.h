#pragma once
// The user's defaults: every setting, balance, record and counter of the game, kept in one
// QSettings store. Reads are typed and never trust the stored text: a value that does not parse
// as the requested type reads as the caller's default (QSettings' INI form hands back booleans
// and numbers as strings after a restart).

#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class Defaults : public QObject {
    Q_OBJECT
public:
    // The process-wide store ("Quillmoor" / "Divoziz" in the user's configuration folder).
    static Defaults& shared();
    // Points the shared store at an INI file (tests use a temporary one).
    static void useFile(const QString& path);

    bool contains(const QString& key) const;
    void remove(const QString& key);

    bool boolValue(const QString& key, bool fallback) const;
    qint64 integer(const QString& key, qint64 fallback) const;
    double real(const QString& key, double fallback) const;
    QString string(const QString& key, const QString& fallback = {}) const;
    QStringList stringList(const QString& key) const;
    std::optional<qint64> optionalInteger(const QString& key) const;
    std::optional<bool> optionalBool(const QString& key) const;
    std::optional<QString> optionalString(const QString& key) const;
    // Dates are kept as ISO 8601 text with milliseconds, in UTC.
    std::optional<QDateTime> date(const QString& key) const;
    // Every key that is set, in the order of the store.
    QStringList keys() const;
    QVariant raw(const QString& key) const;

    void set(const QString& key, bool value);
    void set(const QString& key, int value) { set(key, static_cast<qint64>(value)); }
    void set(const QString& key, qint64 value);
    void set(const QString& key, double value);
    void set(const QString& key, const QString& value);
    void set(const QString& key, const char* value) { set(key, QString::fromUtf8(value)); }
    void set(const QString& key, const QStringList& value);
    void setDate(const QString& key, const QDateTime& value);
    void setRaw(const QString& key, const QVariant& value);

    void sync();
    QString fileName() const;

Q_SIGNALS:
    // A key was written or removed through this store.
    void changed(const QString& key);

private:
    explicit Defaults(std::unique_ptr<QSettings> settings);
    void write(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
};
