#pragma once
// The review counters. Every mode reports each win of the human player here (never a bot's).
// The counters decide two things: the one-time thanks bonus (10 Orbs and a thank-you dialog after
// the third win ever) and the schedule of rating prompts (the fifth win, then 25, 50 and every
// further 100 wins later).
//
// This platform has no store rating prompt: when a prompt falls due the schedule advances and the
// prompt step runs 1.5 s later, showing nothing; it is announced by `ratingPromptStepReached`.

#include <QObject>
#include <QQmlEngine>
#include <array>

#include "foundation/Scheduler.h"

class Defaults;

// The counting itself, straight on the defaults store.
struct ReviewPromptLogic {
    static inline const QString kWinsKey = QStringLiteral("LifetimeHumanWins");
    static inline const QString kThanksGrantedKey = QStringLiteral("ThanksBonusGranted");
    static inline const QString kNextPromptWinKey = QStringLiteral("RatingPromptNextWin");
    static inline const QString kPromptCountKey = QStringLiteral("RatingPromptCount");
    static inline const QString kReviewPageOpenedKey = QStringLiteral("ReviewPageOpened");

    static constexpr qint64 kThanksBonusWin = 3;
    static constexpr qint64 kFirstPromptWin = 5;
    // Wins between prompts, by the number of prompts that fell due before; the last repeats.
    static constexpr std::array<qint64, 3> kPromptSteps{25, 50, 100};

    struct Verdict {
        bool grantThanksBonus = false;
        bool promptDue = false;
        friend bool operator==(const Verdict&, const Verdict&) = default;
    };

    Defaults& defaults;

    Verdict recordWin(bool isHumanWin) const;
    // The win at which the next prompt falls due (5 when missing or not an integer).
    qint64 nextPromptWin() const;
};

class ReviewPrompter : public QObject {
    Q_OBJECT
    // While set, the root view shows the thanks dialog; the dialog's DONE clears it.
    Q_PROPERTY(bool showThanks READ showThanks WRITE setShowThanks NOTIFY showThanksChanged)
    // While set, the root view blocks the window (never set here: there is no store prompt).
    Q_PROPERTY(bool systemPromptActive READ systemPromptActive NOTIFY systemPromptActiveChanged)
    Q_PROPERTY(qint64 thanksBonusAmount READ thanksBonusAmount CONSTANT)
public:
    static constexpr qint64 kThanksBonus = 10;
    static constexpr Scheduler::Duration kThanksDialogDelay{1000};
    static constexpr Scheduler::Duration kPromptStepDelay{1500};

    // The game uses the shared prompter; tests make their own.
    ReviewPrompter();

    static ReviewPrompter& shared();

    Q_INVOKABLE void recordHumanWin();
    // Pays the bonus at once and raises the dialog 1.0 s later.
    void grantThanksBonus();

    bool showThanks() const { return m_showThanks; }
    void setShowThanks(bool show);
    bool systemPromptActive() const { return m_systemPromptActive; }
    qint64 thanksBonusAmount() const { return kThanksBonus; }

Q_SIGNALS:
    void showThanksChanged();
    void systemPromptActiveChanged();
    // The rating prompt step ran (1.5 s after a win at which a prompt fell due).
    void ratingPromptStepReached();

private:
    ReviewPromptLogic logic() const;

    bool m_showThanks = false;
    bool m_systemPromptActive = false;
};

// QML reaches the shared instance as the singleton `ReviewPrompter`. The class itself stays
// default-constructible for tests, which would otherwise make QML build a second instance.
struct ReviewPrompterRegistration {
    Q_GADGET
    QML_FOREIGN(ReviewPrompter)
    QML_NAMED_ELEMENT(ReviewPrompter)
    QML_SINGLETON
public:
    static ReviewPrompter* create(QQmlEngine*, QJSEngine*);
};
