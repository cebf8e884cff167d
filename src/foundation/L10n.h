#pragma once
// Every user-visible text built in code is looked up by its English literal in the chosen
// language. A literal with values uses "%lld" for each integer and "%@" for each text as its key
// ("%lld-day streak"); translations may reorder them as "%1$lld", "%2$@".
// QML texts use qsTranslate("L10n", ...) with the same keys and L10n.format for the values.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

inline constexpr const char* kL10nContext = "L10n";

QString localizedString(const char* literal);
// Substitutes the values, in order, into an already translated pattern.
QString formatLocalized(const QString& pattern, const QVariantList& values);

template <class... Values>
QString localizedString(const char* literal, const Values&... values) {
    return formatLocalized(localizedString(literal), QVariantList{QVariant::fromValue(values)...});
}

// The QML face of the lookup: L10n.format(qsTranslate("L10n", "%lld Orbs"), [n]).
class L10n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString format(const QString& translated, const QVariantList& values) const {
        return formatLocalized(translated, values);
    }
};
