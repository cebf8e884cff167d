#pragma once
// The channel from game screens to the particle overlay: a screen asks for a burst of sparks at
// a point (a matched tile) or for a celebration (a won hand); the overlay listens and draws.
// Points are in the overlay's coordinates, origin top left.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>

class ParticleBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A match burst of `count` (20 x count sparks a second for the burst's short life).
    void emitSubject(QPointF point, int count);
    // A celebration.
    void winSubject(QPointF point);
};
