#pragma once
// Every user-visible text is looked up by its English literal in the chosen language. A literal
// with values uses "%lld" for each integer, "%.1f" for a real with one decimal and "%@" for each
// text as its key ("%lld-day streak"); translations may reorder them as "%1$lld", "%2$@".
//
// Each subsystem's texts are a catalogue context of their own, named after the subsystem's
// folder ("foundation", "connect", "shell", "bump", ...), so one English key may read differently
// in two games. C++ code looks up in the context of the subsystem it is compiled in: the build
// sets DIVOZIZ_L10N_CONTEXT for every target under src/<subsystem> and tests/<subsystem>. QML
// names its subsystem: qsTranslate("shell", ...), with L10n.format for the values.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

QString localizedStringIn(const char* context, const char* literal);
// Substitutes the values, in order, into an already translated pattern.
QString formatLocalized(const QString& pattern, const QVariantList& values);

#ifdef DIVOZIZ_L10N_CONTEXT
// Internal linkage: each subsystem's code keeps its own context. Call these from .cpp files, not
// from inline functions of headers that other subsystems include.
namespace {

inline QString localizedString(const char* literal) {
    return localizedStringIn(DIVOZIZ_L10N_CONTEXT, literal);
}

template <class... Values>
QString localizedString(const char* literal, const Values&... values) {
    return formatLocalized(localizedString(literal), QVariantList{QVariant::fromValue(values)...});
}

}  // namespace
#endif

// The QML face of the lookup: L10n.format(qsTranslate("foundation", "%lld Orbs"), [n]).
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
