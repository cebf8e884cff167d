#pragma once
// Watch Bot Play of the Connect Duel: an endless series of duels in which two strong bots (levels
// drawn from 8, 9 and 10 for each side) race on the duel manager's two boards while the user
// watches. Each match copies the main board's settings (random ones when the boards vary), is
// watched until it is decided, counted and captioned, and followed by a 4 s pause; a race whose
// progress stands still for more than 45 s is abandoned and replaced at once. A change of the
// Watch Bot Play speed re-paces both bots on the spot.
//
// The loop is a chain of waits on the Scheduler in one slot: the start of a match, a poll every
// 0.3 s, the pause. It holds neither the duel manager nor the board model; it ends when either is
// gone.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

#include "connect/DivozizViewModel.h"
#include "duel/BotPlayer.h"
#include "duel/DuelManager.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/Scheduler.h"

class DuelSpectateController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isBetweenMatches READ isBetweenMatches NOTIFY isBetweenMatchesChanged)
    Q_PROPERTY(int matchesPlayed READ matchesPlayed NOTIFY matchesPlayedChanged)
    // The caption of the last decided match, "" while a match is being played.
    Q_PROPERTY(QString winnerText READ winnerText NOTIFY winnerTextChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(AutoPlaySettings* settings READ settings CONSTANT)

public:
    explicit DuelSpectateController(QObject* parent = nullptr);
    ~DuelSpectateController() override;

    // Winds down a running series, then starts a new one whose first match begins at once.
    Q_INVOKABLE bool start(DuelManager* duel, DivozizViewModel* sourceVM);
    // Ends the series; a series that was running leaves its duel.
    Q_INVOKABLE void stop();

    bool isActive() const { return m_isActive; }
    bool isBetweenMatches() const { return m_isBetweenMatches; }
    int matchesPlayed() const { return m_matchesPlayed; }
    QString winnerText() const { return m_winnerText; }
    // "NEXT DUEL…" during the pause, else "BOT DUEL", in the chosen language.
    QString statusText() const;
    AutoPlaySettings* settings() const { return &m_settings; }

    // "BOT A WINS", "BOT B WINS" or "DEAD HEAT", in the chosen language.
    static QString winnerCaption(duel::DuelWinner winner);
    // The watched pacing of the speed, the dead-end look-ahead and the pair hold.
    static void configureBot(BotPlayer& bot, AutoPlaySettings::Speed speed);
    // Re-paces bot A and bot B of a watched duel still running; otherwise nothing.
    void applySpeedToBots(AutoPlaySettings::Speed speed);

Q_SIGNALS:
    void isActiveChanged();
    void isBetweenMatchesChanged();
    void matchesPlayedChanged();
    void winnerTextChanged();
    void statusTextChanged();

private:
    // The steps of the loop, each after the wait before it.
    void startMatch();
    void poll();
    // The loop's duel manager and board model, when both still exist and the series runs.
    bool resolve(DuelManager*& duel, DivozizViewModel*& sourceVM) const;
    static double progressOf(const DuelManager& duel);
    void pollLater();

    void setActive(bool on);
    void setBetweenMatches(bool on);
    void setMatchesPlayed(int count);
    void setWinnerText(const QString& text);

    bool m_isActive = false;
    bool m_isBetweenMatches = false;
    int m_matchesPlayed = 0;
    QString m_winnerText;
    AutoPlaySettings& m_settings;
    QPointer<DuelManager> m_duel;
    QPointer<DivozizViewModel> m_sourceVM;
    TaskSlot m_loopTask;

    // The progress of both boards when it last changed, and when that was.
    double m_lastProgress = 0;
    std::int64_t m_lastChangeMs = 0;
};
