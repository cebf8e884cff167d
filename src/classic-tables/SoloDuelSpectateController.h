#pragma once
// Watch Bot Play of the Classic two-player table: hands in which two bots play each other on the
// table manager while the user watches. It starts each hand, waits for its end, keeps the score of
// the two bots, and either deals the next hand after a 4 s pause or stops after one, as the Watch
// Bot Play setting that chains boards says (read once per hand, when it ends). The bots, their
// level and their pacing belong to the table manager.
//
// The loop is a chain of waits on the Scheduler in one slot: a look at the table every 0.2 s, and
// the pause between hands. It never keeps the table manager or the Solo model alive.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelManager.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/Scheduler.h"

class SoloDuelSpectateController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(int matchesPlayed READ matchesPlayed NOTIFY matchesPlayedChanged)
    // Hands won by seat 0 ("BOT A") and by seat 1 ("BOT B").
    Q_PROPERTY(int winsA READ winsA NOTIFY winsAChanged)
    Q_PROPERTY(int winsB READ winsB NOTIFY winsBChanged)

public:
    static constexpr double kPollSeconds = 0.2;
    static constexpr double kPauseSeconds = 4;

    explicit SoloDuelSpectateController(QObject* parent = nullptr);
    ~SoloDuelSpectateController() override;

    // Stops any watching, then deals the first watched hand at once with all counters at 0.
    Q_INVOKABLE bool start(SoloDuelManager* duel, SoloGameModel* game);
    // Ends the watching; a table still marked as watched returns to its lobby state.
    Q_INVOKABLE void stop();

    bool isActive() const { return m_isActive; }
    int matchesPlayed() const { return m_matchesPlayed; }
    int winsA() const { return m_winsA; }
    int winsB() const { return m_winsB; }

Q_SIGNALS:
    void isActiveChanged();
    void matchesPlayedChanged();
    void winsAChanged();
    void winsBChanged();

private:
    void pollLater();
    void poll();
    void nextHand();

    void setActive(bool on);
    void setMatchesPlayed(int count);
    void setWinsA(int count);
    void setWinsB(int count);

    bool m_isActive = false;
    int m_matchesPlayed = 0;
    int m_winsA = 0;
    int m_winsB = 0;
    AutoPlaySettings& m_settings;
    TaskSlot m_loopTask;
    QPointer<SoloDuelManager> m_duel;
    QPointer<SoloGameModel> m_game;
};
