/*
 * Tells when the mouse has been left alone. An application-wide event filter stamps m_lastMove,
 * and a periodic check() compares that stamp with kIdleThresholdMs. The idle state therefore
 * changes on a tick or in stop(), not at the moment of an event.
 */
#include "shell/MouseIdleWatcher.h"

#include <QCoreApplication>
#include <QMouseEvent>

MouseIdleWatcher::MouseIdleWatcher(QObject* parent)
    : QObject(parent), m_lastMove(Scheduler::shared().nowMs()) {}

MouseIdleWatcher::~MouseIdleWatcher() {
    stop();
}

void MouseIdleWatcher::start() {
    if (m_watching) {
        return;
    }
    m_watching = true;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
    m_tick = Scheduler::shared().every(kCheckPeriod, this, [this] { check(); });
}

void MouseIdleWatcher::stop() {
    if (m_watching) {
        // The application object may already be gone when the destructor calls this.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->removeEventFilter(this);
        }
    }
    m_watching = false;
    m_tick.cancel();
    // With no more ticks nothing else would clear the state, so listeners are told here.
    if (m_isIdle) {
        m_isIdle = false;
        Q_EMIT isIdleChanged();
    }
}

void MouseIdleWatcher::notePointerActivity() {
    m_lastMove = Scheduler::shared().nowMs();
}

void MouseIdleWatcher::check() {
    // The time must exceed the threshold; exactly reaching it is not yet idle.
    const bool idle = Scheduler::shared().nowMs() - m_lastMove > kIdleThresholdMs;
    if (idle != m_isIdle) {
        m_isIdle = idle;
        Q_EMIT isIdleChanged();
    }
}

bool MouseIdleWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                notePointerActivity();
            }
            break;
        case QEvent::MouseMove:
            // A move with the left button held is a drag; a move with another button is not
            // counted.
            if ((static_cast<QMouseEvent*>(event)->buttons() & ~Qt::LeftButton) == Qt::NoButton) {
                notePointerActivity();
            }
            break;
        case QEvent::HoverMove:
        case QEvent::Wheel:
            notePointerActivity();
            break;
        default:
            break;
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}
