#pragma once
// The Orb ledger: the one place that holds the in-game currency, tests it, charges it and pays it
// out. Every paid action of every mode charges here first, every reward is paid here, and the
// balance is written to the defaults the moment it changes. A charge never takes the balance
// below zero, a negative amount is refused, and the balance never wraps past the largest count.
//
// `initialize` (once per process, from the root view) loads the ledger and schedules the daily
// visit check, which pays 2 Orbs for a visit, 5 from the second calendar day of a streak.

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "foundation/Scheduler.h"

class EconomyManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 orbBalance READ orbBalance NOTIFY orbBalanceChanged)
    // The exact digits of the balance and the streak: QML numbers are doubles, which lose every
    // 64-bit count above 2^53, so screens show these texts.
    Q_PROPERTY(QString orbBalanceText READ orbBalanceText NOTIFY orbBalanceChanged)
    Q_PROPERTY(QString currentStreakText READ currentStreakText NOTIFY currentStreakChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool showDailyReward READ showDailyReward WRITE setShowDailyReward NOTIFY
                   showDailyRewardChanged)
    Q_PROPERTY(qint64 dailyRewardAmount READ dailyRewardAmount NOTIFY dailyRewardAmountChanged)
    Q_PROPERTY(qint64 currentStreak READ currentStreak NOTIFY currentStreakChanged)
    // A date, or null while there is no cooldown.
    Q_PROPERTY(QVariant nextAdDate READ nextAdDateValue NOTIFY nextAdDateChanged)
    // The published prices, for the shop and the paid buttons.
    Q_PROPERTY(qint64 shuffleCost READ shuffleCost CONSTANT)
    Q_PROPERTY(qint64 hintCost READ hintCost CONSTANT)
    Q_PROPERTY(qint64 undoCost READ undoCost CONSTANT)
    Q_PROPERTY(qint64 duelFee READ duelFee CONSTANT)
    Q_PROPERTY(qint64 adReward READ adReward CONSTANT)
    Q_PROPERTY(double adCooldownSeconds READ adCooldownSeconds CONSTANT)
public:
    static inline const QString kStorageKey = QStringLiteral("UserOrbBalance");
    static inline const QString kAdDateKey = QStringLiteral("LastAdWatchDate");
    static inline const QString kLoginDateKey = QStringLiteral("LastLoginDate");
    static inline const QString kStreakKey = QStringLiteral("UserLoginStreak");

    static constexpr qint64 kStartingBalance = 10;
    static constexpr qint64 kShuffleCost = 3;
    static constexpr qint64 kHintCost = 1;
    static constexpr qint64 kUndoCost = 2;
    static constexpr qint64 kDuelFee = 5;
    static constexpr qint64 kDailyBonus = 2;
    static constexpr qint64 kStreakBonus = 5;  // from the second day of a streak
    static constexpr qint64 kAdReward = 5;
    static constexpr qint64 kBestTimeReward = 2;
    static constexpr qint64 kThanksBonus = 10;
    static constexpr double kAdCooldownSeconds = 600.0;

    // The game uses the shared ledger; tests make their own.
    EconomyManager();

    static EconomyManager& shared();

    // Loads balance, streak and cooldown and schedules the daily check; later calls do nothing.
    Q_INVOKABLE void initialize();
    // The daily visit check; run by the task that initialize starts.
    void checkDailyReward();

    // Takes 3 Orbs and plays click; with fewer, changes and plays nothing.
    Q_INVOKABLE void spendForShuffle();
    // Takes 1 Orb, silently.
    Q_INVOKABLE void spendForHint();
    // Takes 2 Orbs, silently.
    Q_INVOKABLE void spendForUndo();
    // Takes the amount, silently; false (and nothing changed) when the balance is short or the
    // amount negative.
    Q_INVOKABLE bool spendOrbs(qint64 amount);
    // The duel entry fee: takes 5 Orbs and plays click; false when the balance is short.
    Q_INVOKABLE bool payForDuel() { return payFee(kDuelFee); }
    // A mode's entry fee: takes the amount and plays click; false (and nothing changed, no
    // sound) when the balance is short or the amount negative. A zero fee is paid silently.
    Q_INVOKABLE bool payFee(qint64 amount);
    // Shows one rewarded house message and pays 5 Orbs when it counts as watched, then rests
    // for ten minutes. Does nothing while resting.
    Q_INVOKABLE void watchAdForReward();
    // Adds the amount and plays win; a negative amount is refused.
    void addOrbs(qint64 amount);
    // Gives back a fee paid for a game that never began, quietly (it is no reward).
    void refundFee(qint64 amount);

    qint64 orbBalance() const { return m_orbBalance; }
    QString orbBalanceText() const { return QString::number(m_orbBalance); }
    QString currentStreakText() const { return QString::number(m_currentStreak); }
    bool isProcessing() const { return m_isProcessing; }
    bool showDailyReward() const { return m_showDailyReward; }
    void setShowDailyReward(bool show);
    qint64 dailyRewardAmount() const { return m_dailyRewardAmount; }
    qint64 currentStreak() const { return m_currentStreak; }
    // Invalid while there is no cooldown.
    QDateTime nextAdDate() const { return m_nextAdDate; }
    QVariant nextAdDateValue() const {
        return m_nextAdDate.isValid() ? QVariant(m_nextAdDate) : QVariant();
    }
    bool isInitialized() const { return m_isInitialized; }
    qint64 shuffleCost() const { return kShuffleCost; }
    qint64 hintCost() const { return kHintCost; }
    qint64 undoCost() const { return kUndoCost; }
    qint64 duelFee() const { return kDuelFee; }
    qint64 adReward() const { return kAdReward; }
    double adCooldownSeconds() const { return kAdCooldownSeconds; }

Q_SIGNALS:
    void orbBalanceChanged();
    void isProcessingChanged();
    void showDailyRewardChanged();
    void dailyRewardAmountChanged();
    void currentStreakChanged();
    void nextAdDateChanged();

private:
    // One charge: false, and nothing changed, when the balance is below the cost.
    bool charge(qint64 cost);
    void setBalance(qint64 balance);
    void setStreak(qint64 streak);
    void setProcessing(bool processing);
    void finishAdReward(bool watched);

    qint64 m_orbBalance = 0;
    bool m_isProcessing = false;
    bool m_showDailyReward = false;
    qint64 m_dailyRewardAmount = 0;
    qint64 m_currentStreak = 0;
    QDateTime m_nextAdDate;
    bool m_isInitialized = false;
    TaskSlot m_dailyCheck;
};

// QML reaches the shared instance as the singleton `EconomyManager`. The class itself stays
// default-constructible for tests, which would otherwise make QML build a second instance.
struct EconomyManagerRegistration {
    Q_GADGET
    QML_FOREIGN(EconomyManager)
    QML_NAMED_ELEMENT(EconomyManager)
    QML_SINGLETON
public:
    static EconomyManager* create(QQmlEngine*, QJSEngine*);
};
