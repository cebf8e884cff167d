/*
 * Turns delayed work into shared task records that are armed, fired and, when repeating, armed
 * again. Both after() and every() build the record through add() and pass it to the subclass's
 * arm(), which uses a QTimer or an ordered queue. Either way it comes back through fire(), which
 * checks for cancellation and a vanished context at that moment. Handles share the record, so
 * cancelling only sets a flag and the timer or queue entry stays until due.
 */
#include "foundation/Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {
std::unique_ptr<Scheduler>& sharedSlot() {
    static std::unique_ptr<Scheduler> slot;
    return slot;
}

std::int64_t monotonicMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
}  // namespace

Scheduler& Scheduler::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<TimerScheduler>();
    }
    return *slot;
}

void Scheduler::replaceShared(std::unique_ptr<Scheduler> scheduler) {
    sharedSlot() = std::move(scheduler);
}

TaskHandle Scheduler::add(Duration delay, QObject* context, std::function<void()> work,
                          bool repeating) {
    auto task = std::make_shared<scheduling::TaskState>();
    task->work = std::move(work);
    task->context = context;
    // The QPointer is null both when no context was given and when the context has been destroyed;
    // this flag tells the two apart.
    task->hasContext = context != nullptr;
    task->interval = delay;
    task->repeating = repeating;
    arm(delay, task);
    return TaskHandle(task);
}

TaskHandle Scheduler::after(Duration delay, QObject* context, std::function<void()> work) {
    return add(delay, context, std::move(work), false);
}

TaskHandle Scheduler::every(Duration interval, QObject* context, std::function<void()> work) {
    return add(interval, context, std::move(work), true);
}

void Scheduler::fire(const std::shared_ptr<scheduling::TaskState>& task) {
    if (!task->canRun()) {
        return;
    }
    if (!task->repeating) {
        // Set before the work runs, so the task's handle already reads inactive inside its own
        // callback.
        task->finished = true;
    }
    // Copy: the work may cancel or replace its own task.
    auto work = task->work;
    work();
    // Checked again because the work may have cancelled the task or destroyed its context. Arming
    // only after the work returns keeps runs from piling up.
    if (task->repeating && task->canRun()) {
        arm(task->interval, task);
    }
}

TimerScheduler::TimerScheduler() : m_origin(monotonicMs()) {}

std::int64_t TimerScheduler::nowMs() const { return monotonicMs() - m_origin; }

void TimerScheduler::arm(Duration delay, std::shared_ptr<scheduling::TaskState> task) {
    QObject* receiver = task->hasContext ? task->context.data() : QCoreApplication::instance();
    if (receiver == nullptr) {
        return;
    }
    QTimer::singleShot(delay, Qt::PreciseTimer, receiver, [this, task] { fire(task); });
}

void VirtualScheduler::arm(Duration delay, std::shared_ptr<scheduling::TaskState> task) {
    const std::int64_t due = m_now + std::max<std::int64_t>(0, delay.count());
    // The sequence number breaks ties, so two tasks due at 500 run in the order they were armed.
    m_queue.emplace(std::make_pair(due, m_sequence++), std::move(task));
}

void VirtualScheduler::advance(Duration by) {
    const std::int64_t target = m_now + by.count();
    // The queue is read afresh each round, so tasks armed by the work also run if due. From 0,
    // advance(1000) runs a 400 ms repeating task at 400 and 800, leaves the clock at 1000 and the
    // next run at 1200.
    while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
        auto node = m_queue.extract(m_queue.begin());
        m_now = std::max(m_now, node.key().first);
        fire(node.mapped());
    }
    m_now = std::max(m_now, target);
}

int VirtualScheduler::runUntilIdle(Duration limit) {
    // The limit ends the loop when a repeating task keeps the queue from emptying. The clock stays
    // at the last entry taken.
    const std::int64_t end = m_now + limit.count();
    int ran = 0;
    while (!m_queue.empty() && m_queue.begin()->first.first <= end) {
        auto node = m_queue.extract(m_queue.begin());
        m_now = std::max(m_now, node.key().first);
        if (node.mapped()->canRun()) {
            ++ran;
        }
        fire(node.mapped());
    }
    return ran;
}

std::size_t VirtualScheduler::pendingCount() const {
    std::size_t n = 0;
    for (const auto& entry : m_queue) {
        if (entry.second->canRun()) {
            ++n;
        }
    }
    return n;
}
