#pragma once
// A one-shot delay for the Bump views that runs on the game's Scheduler (the wall clock in play,
// the virtual clock in tests) rather than on Qt Quick's animation clock, which runs slow when
// frames take long. A delay dies with the object that scheduled it.

#include <QtQml/qqmlregistration.h>
#include <QJSValue>
#include <QObject>

class MergeDelay : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // Calls `callback` once, `ms` milliseconds from now.
    Q_INVOKABLE void after(int ms, const QJSValue& callback);
};
