#include "foundation/EconomyManager.h"

#include "foundation/PreferencesMigration.h"
#include "foundation/QmlSingleton.h"
#include "foundation/SoundManager.h"
#include "foundation/rules/Counters.h"
#include "platform/Defaults.h"
#include "platform/WallClock.h"

using counters::saturatingAdd;

EconomyManager::EconomyManager() = default;

EconomyManager& EconomyManager::shared() {
    static EconomyManager* ledger = new EconomyManager();  // lives until the process ends
    return *ledger;
}

EconomyManager* EconomyManagerRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(EconomyManager::shared());
}

void EconomyManager::initialize() {
    // Step 1. Once per process.
    if (m_isInitialized) {
        return;
    }
    m_isInitialized = true;

    // Step 2. A balance kept by an older installation must be in place before it is read.
    migrateSandboxPreferences();
    Defaults& defaults = Defaults::shared();

    // Step 3. The balance; a missing, unreadable or negative one starts afresh at 10.
    const auto stored = defaults.optionalInteger(kStorageKey);
    if (stored && *stored >= 0) {
        setBalance(*stored);
    } else {
        setBalance(kStartingBalance);
        defaults.set(kStorageKey, kStartingBalance);
    }

    // Step 4. The streak (missing or damaged reads as 0).
    setStreak(std::max<qint64>(0, defaults.integer(kStreakKey, 0)));

    // Step 5. A cooldown still running from the last watched house message.
    if (const auto watched = defaults.date(kAdDateKey)) {
        const QDateTime until = watched->addMSecs(qint64(kAdCooldownSeconds * 1000));
        if (until > WallClock::now() && until != m_nextAdDate) {
            m_nextAdDate = until;
            Q_EMIT nextAdDateChanged();
        }
    }

    // Step 6. The daily check runs after the rest of the start-up.
    m_dailyCheck =
        Scheduler::shared().after(Scheduler::Duration(0), this, [this] { checkDailyReward(); });
}

void EconomyManager::checkDailyReward() {
    Defaults& defaults = Defaults::shared();
    // The user's time zone decides where a calendar day begins.
    const QDateTime now = WallClock::now();
    const QDate today = now.toLocalTime().date();
    const auto lastVisit = defaults.date(kLoginDateKey);
    const std::optional<QDate> lastDay =
        lastVisit ? std::optional<QDate>(lastVisit->toLocalTime().date()) : std::nullopt;

    if (lastDay && *lastDay == today) {
        return;
    }
    // A visit yesterday continues the streak; anything else (older, none, a date in the future
    // after the clock was moved back) starts a new one.
    if (lastDay && *lastDay == today.addDays(-1)) {
        setStreak(saturatingAdd(m_currentStreak, 1));
    } else {
        setStreak(1);
    }
    const qint64 amount = m_currentStreak < 2 ? kDailyBonus : kStreakBonus;
    if (amount != m_dailyRewardAmount) {
        m_dailyRewardAmount = amount;
        Q_EMIT dailyRewardAmountChanged();
    }
    addOrbs(amount);
    setShowDailyReward(true);
    defaults.setDate(kLoginDateKey, now);
    defaults.set(kStreakKey, m_currentStreak);
}

bool EconomyManager::charge(qint64 cost) {
    if (cost < 0 || m_orbBalance < cost) {
        return false;
    }
    setBalance(m_orbBalance - cost);
    Defaults::shared().set(kStorageKey, m_orbBalance);
    return true;
}

void EconomyManager::spendForShuffle() {
    if (charge(kShuffleCost)) {
        SoundManager::shared().playEffect(SoundEffect::click);
    }
}

void EconomyManager::spendForHint() {
    charge(kHintCost);
}

void EconomyManager::spendForUndo() {
    charge(kUndoCost);
}

bool EconomyManager::spendOrbs(qint64 amount) {
    return charge(amount);
}

bool EconomyManager::payFee(qint64 amount) {
    if (!charge(amount)) {
        return false;
    }
    if (amount > 0) {
        SoundManager::shared().playEffect(SoundEffect::click);
    }
    return true;
}

void EconomyManager::addOrbs(qint64 amount) {
    if (amount < 0) {
        return;
    }
    setBalance(saturatingAdd(m_orbBalance, amount));
    Defaults::shared().set(kStorageKey, m_orbBalance);
    SoundManager::shared().playEffect(SoundEffect::win);
}

void EconomyManager::refundFee(qint64 amount) {
    if (amount <= 0) {
        return;
    }
    setBalance(saturatingAdd(m_orbBalance, amount));
    Defaults::shared().set(kStorageKey, m_orbBalance);
}

void EconomyManager::setShowDailyReward(bool show) {
    if (show == m_showDailyReward) {
        return;
    }
    m_showDailyReward = show;
    Q_EMIT showDailyRewardChanged();
}

void EconomyManager::setBalance(qint64 balance) {
    if (balance == m_orbBalance) {
        return;
    }
    m_orbBalance = balance;
    Q_EMIT orbBalanceChanged();
}

void EconomyManager::setStreak(qint64 streak) {
    if (streak == m_currentStreak) {
        return;
    }
    m_currentStreak = streak;
    Q_EMIT currentStreakChanged();
}
