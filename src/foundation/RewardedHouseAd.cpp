// The Daily Fortune: a watched house message pays 5 Orbs and starts a ten-minute rest.

#include "foundation/EconomyManager.h"
#include "foundation/HouseAdManager.h"
#include "foundation/HouseAdPresenter.h"
#include "platform/Defaults.h"
#include "platform/WallClock.h"

void EconomyManager::setProcessing(bool processing) {
    if (processing != m_isProcessing) {
        m_isProcessing = processing;
        Q_EMIT isProcessingChanged();
    }
}

void EconomyManager::watchAdForReward() {
    // Step 1. Resting: nothing changes.
    if (m_nextAdDate.isValid() && m_nextAdDate > WallClock::now()) {
        return;
    }
    // Step 2. Busy until the message has been looked for and shown.
    setProcessing(true);
    // Step 3. A ready message, picked and shown; any miss ends without a reward.
    AdService& service = AdService::shared();
    if (!service.isAdReady()) {
        finishAdReward(false);
        return;
    }
    const auto ad = service.manager().pickAd();
    if (!ad) {
        finishAdReward(false);
        return;
    }
    HouseAdPresenter::shared().present(*ad, service,
                                       [this](bool watched) { finishAdReward(watched); });
}

void EconomyManager::finishAdReward(bool watched) {
    // Step 4. The reward is fixed, whatever the message's own field says.
    if (watched) {
        addOrbs(kAdReward);
        const QDateTime now = WallClock::now();
        m_nextAdDate = now.addMSecs(qint64(kAdCooldownSeconds * 1000));
        Q_EMIT nextAdDateChanged();
        Defaults::shared().setDate(kAdDateKey, now);
    }
    // Step 5.
    setProcessing(false);
}
