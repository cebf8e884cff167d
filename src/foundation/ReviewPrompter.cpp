#include "foundation/ReviewPrompter.h"

#include <algorithm>

#include "foundation/EconomyManager.h"
#include "foundation/QmlSingleton.h"
#include "foundation/rules/Counters.h"
#include "platform/Defaults.h"

ReviewPromptLogic::Verdict ReviewPromptLogic::recordWin(bool isHumanWin) const {
    Verdict verdict;
    // Step 1. A bot's win counts for nothing.
    if (!isHumanWin) {
        return verdict;
    }
    // Step 2. One more win (a damaged or negative count starts from 0; it stops at the largest
    // count instead of wrapping).
    const qint64 before = std::max<qint64>(0, defaults.integer(kWinsKey, 0));
    const qint64 wins = counters::saturatingAdd(before, 1);
    defaults.set(kWinsKey, wins);

    // Step 3. The thanks bonus, once per installation.
    if (wins >= kThanksBonusWin && !defaults.boolValue(kThanksGrantedKey, false)) {
        defaults.set(kThanksGrantedKey, true);
        verdict.grantThanksBonus = true;
    }

    // Step 4. No prompt before its win.
    if (wins < nextPromptWin()) {
        return verdict;
    }

    // Step 5. A prompt falls due: the schedule advances whether or not it is shown.
    const qint64 count = std::max<qint64>(0, defaults.integer(kPromptCountKey, 0));
    defaults.set(kPromptCountKey, static_cast<qint64>(counters::saturatingAdd(count, 1)));
    const qint64 step = kPromptSteps[static_cast<std::size_t>(
        std::min<qint64>(count, static_cast<qint64>(kPromptSteps.size()) - 1))];
    defaults.set(kNextPromptWinKey, static_cast<qint64>(counters::saturatingAdd(wins, step)));

    // Step 6. A user who has opened the review page is not asked again.
    verdict.promptDue = !defaults.boolValue(kReviewPageOpenedKey, false);
    return verdict;
}

qint64 ReviewPromptLogic::nextPromptWin() const {
    return defaults.integer(kNextPromptWinKey, kFirstPromptWin);
}

ReviewPrompter::ReviewPrompter() = default;

ReviewPrompter& ReviewPrompter::shared() {
    static ReviewPrompter* prompter = new ReviewPrompter();  // lives until the process ends
    return *prompter;
}

ReviewPrompter* ReviewPrompterRegistration::create(QQmlEngine*, QJSEngine*) {
    return keepOwnedByCpp(ReviewPrompter::shared());
}

ReviewPromptLogic ReviewPrompter::logic() const {
    return ReviewPromptLogic{Defaults::shared()};
}

void ReviewPrompter::recordHumanWin() {
    const ReviewPromptLogic::Verdict verdict = logic().recordWin(true);
    if (verdict.grantThanksBonus) {
        grantThanksBonus();
    }
    if (verdict.promptDue) {
        // The game's own win celebration starts first.
        Scheduler::shared().after(kPromptStepDelay, this,
                                  [this] { Q_EMIT ratingPromptStepReached(); });
    }
}

void ReviewPrompter::grantThanksBonus() {
    EconomyManager::shared().addOrbs(kThanksBonus);
    Scheduler::shared().after(kThanksDialogDelay, this, [this] { setShowThanks(true); });
}

void ReviewPrompter::setShowThanks(bool show) {
    if (show == m_showThanks) {
        return;
    }
    m_showThanks = show;
    Q_EMIT showThanksChanged();
}
