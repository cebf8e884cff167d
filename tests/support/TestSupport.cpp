/*
 * Puts tests on known ground: defaults in a temporary file, a virtual scheduler swapped for a
 * timer one at the end, and an exact Orb balance.
 */
#include "support/TestSupport.h"

#include "foundation/EconomyManager.h"
#include "platform/Defaults.h"

TemporaryDefaults::TemporaryDefaults() : m_path(m_dir.filePath(QStringLiteral("defaults.ini"))) {
    Defaults::useFile(m_path);
}

VirtualClock::VirtualClock()
    : m_scheduler(&Scheduler::install(std::make_unique<VirtualScheduler>())) {}

VirtualClock::~VirtualClock() {
    Scheduler::replaceShared(std::make_unique<TimerScheduler>());
}

void setOrbBalance(EconomyManager& ledger, qint64 balance) {
    // Emptying the ledger first makes the result independent of its earlier balance.
    ledger.spendOrbs(ledger.orbBalance());
    if (balance > 0) {
        ledger.addOrbs(balance);
    }
}

void setSharedOrbBalance(qint64 balance) {
    setOrbBalance(EconomyManager::shared(), balance);
}
