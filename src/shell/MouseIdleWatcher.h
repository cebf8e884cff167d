#pragma once
// Tells the main window whether the pointer has been left alone for more than 3.5 s, for the
// recording mode that fades the screen chrome while the bot plays. Only left clicks, pointer
// moves, left drags and scrolling count; keys and other buttons do not.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "foundation/Scheduler.h"

class MouseIdleWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isIdle READ isIdle NOTIFY isIdleChanged)
public:
    static constexpr Scheduler::Duration kCheckPeriod{500};
    static constexpr std::int64_t kIdleThresholdMs = 3500;

    explicit MouseIdleWatcher(QObject* parent = nullptr);
    ~MouseIdleWatcher() override;

    bool isIdle() const { return m_isIdle; }
    bool isWatching() const { return m_watching; }

    // Begins watching; a second call while watching does nothing.
    Q_INVOKABLE void start();
    // Ends watching and clears the idle state.
    Q_INVOKABLE void stop();

    // Stamps counted pointer activity (the application's event filter calls it).
    void notePointerActivity();

Q_SIGNALS:
    void isIdleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    bool m_isIdle = false;
    bool m_watching = false;
    TaskSlot m_tick;
    std::int64_t m_lastMove;
};
