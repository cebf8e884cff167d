#pragma once
// Every delay, timeout and paced loop of the game goes through the Scheduler, so that a 45 s
// stall rule or a 0.6 s reshuffle is tested in microseconds on a virtual clock. The application
// runs on QTimer; tests install a VirtualScheduler and advance it by hand.
//
// A task given a context object does not run once that object is gone; a task is cancelled
// through its handle, or by a TaskSlot that is reassigned or destroyed.

#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace scheduling {
struct TaskState {
    std::function<void()> work;
    QPointer<QObject> context;
    bool hasContext = false;
    bool cancelled = false;
    bool finished = false;
    std::chrono::milliseconds interval{0};
    bool repeating = false;

    bool canRun() const { return !cancelled && !finished && (!hasContext || context); }
};
}  // namespace scheduling

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<scheduling::TaskState> state) : m_state(std::move(state)) {}

    void cancel() {
        if (m_state) {
            m_state->cancelled = true;
        }
    }
    // Still waiting to run (or to run again, for a repeating task).
    bool isActive() const { return m_state && m_state->canRun(); }

private:
    std::shared_ptr<scheduling::TaskState> m_state;
};

// Owns at most one task: assigning a new one cancels the old, and so does destruction.
class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { m_task.cancel(); }

    TaskSlot& operator=(TaskHandle task) {
        m_task.cancel();
        m_task = std::move(task);
        return *this;
    }
    void cancel() { m_task.cancel(); }
    bool isActive() const { return m_task.isActive(); }

private:
    TaskHandle m_task;
};

class Scheduler {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Scheduler() = default;

    static Scheduler& shared();
    // Replaces the process-wide scheduler (tests install a VirtualScheduler); returns it.
    template <class S>
    static S& install(std::unique_ptr<S> scheduler) {
        S& ref = *scheduler;
        replaceShared(std::move(scheduler));
        return ref;
    }
    static void replaceShared(std::unique_ptr<Scheduler> scheduler);

    // Runs work once after the delay, on the main thread.
    TaskHandle after(Duration delay, QObject* context, std::function<void()> work);
    // Runs work every interval until cancelled (the first run after one interval).
    TaskHandle every(Duration interval, QObject* context, std::function<void()> work);

    // Milliseconds on this scheduler's monotonic clock.
    virtual std::int64_t nowMs() const = 0;

protected:
    virtual void arm(Duration delay, std::shared_ptr<scheduling::TaskState> task) = 0;
    // Runs a due task and re-arms it when it repeats.
    void fire(const std::shared_ptr<scheduling::TaskState>& task);

private:
    TaskHandle add(Duration delay, QObject* context, std::function<void()> work, bool repeating);
};

// The application's scheduler: one single-shot QTimer per wait.
class TimerScheduler : public Scheduler {
public:
    TimerScheduler();
    std::int64_t nowMs() const override;

protected:
    void arm(Duration delay, std::shared_ptr<scheduling::TaskState> task) override;

private:
    std::int64_t m_origin;
};

// A clock that moves only when told: tasks run in time order (then in the order they were
// scheduled) while advance() passes their due time.
class VirtualScheduler : public Scheduler {
public:
    std::int64_t nowMs() const override { return m_now; }

    // Moves the clock forward, running every task that falls due on the way.
    void advance(Duration by);
    void advanceSeconds(double seconds) {
        advance(Duration(static_cast<std::int64_t>(seconds * 1000.0 + 0.5)));
    }
    // Runs due tasks until none is left or the clock would pass the limit; returns the tasks run.
    int runUntilIdle(Duration limit = std::chrono::hours(24));
    // Tasks still waiting (cancelled ones are dropped as they come due).
    std::size_t pendingCount() const;

protected:
    void arm(Duration delay, std::shared_ptr<scheduling::TaskState> task) override;

private:
    std::int64_t m_now = 0;
    std::uint64_t m_sequence = 0;
    std::map<std::pair<std::int64_t, std::uint64_t>, std::shared_ptr<scheduling::TaskState>>
        m_queue;
};
