#pragma once
// Shared test fixtures: a temporary defaults file, the virtual clock and a known Orb balance.

#include <QTemporaryDir>
#include <memory>

#include "foundation/Scheduler.h"
#include "support/StateWaits.h"

// Points the shared Defaults at a fresh empty file for the life of the object.
class TemporaryDefaults {
public:
    TemporaryDefaults();
    QString path() const { return m_path; }
    // A file in the same temporary folder, for tests that need one beside the defaults.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Installs a VirtualScheduler as the shared scheduler; the real one comes back afterwards.
class VirtualClock {
public:
    VirtualClock();
    ~VirtualClock();
    VirtualScheduler& scheduler() { return *m_scheduler; }
    void advance(Scheduler::Duration by) { m_scheduler->advance(by); }
    void advanceSeconds(double seconds) { m_scheduler->advanceSeconds(seconds); }

private:
    VirtualScheduler* m_scheduler;
};

class EconomyManager;

// Brings a ledger to the balance: all of it spent, then the balance paid in (which plays the win
// sound).
void setOrbBalance(EconomyManager& ledger, qint64 balance);
// The same for the shared ledger.
void setSharedOrbBalance(qint64 balance);
