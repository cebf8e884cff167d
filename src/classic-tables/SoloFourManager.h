#pragma once
// The Classic four-seat table: the local player at seat 0 against three bots at seats 1 to 3,
// with a dealer seat that passes on between hands. Each hand is dealt from a random seed; one
// table loop drives the bots and the local player's automatic draws with its own pacing and stops
// whenever the local player must choose (a discard, or an answer to a discard it can claim). The
// local player's actions restart the loop. There is no fee and no online play at this table.
//
// The loop is a chain of waits on the Scheduler held in one slot: each wait prepares one action,
// and the action is dropped when the table moved on meanwhile (phase, turn, turns played or the
// seats still to answer differ from what the loop saw).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <vector>

#include "classic-solo/rules/SoloScore.h"
#include "classic-tables/TableSupport.h"
#include "classic-tables/rules/SoloFourMatch.h"
#include "classic-tables/rules/SoloTableBots.h"
#include "foundation/Scheduler.h"
#include "online/rules/DuelState.h"

class SoloFourManager : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // "idle", "playing" or "finished".
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(bool hasMatch READ hasMatch NOTIFY matchChanged)
    // The hand for the table views: { seats, dealer, turn, phase, result, lastDiscard,
    // lastThrower, lastDrawn, pendingClaimers, live, remaining, wallBudget, tailTaken, groups,
    // turnsPlayed, winningTile, winningDiscarder (-1 for none), moverComplete (the seat to
    // discard holds a complete hand) }; empty before any deal.
    Q_PROPERTY(QVariantMap table READ tableMap NOTIFY matchChanged)
    // The bot seat the loop waits for, -1 for none.
    Q_PROPERTY(int thinkingSeat READ thinkingSeatValue NOTIFY thinkingSeatChanged)
    Q_PROPERTY(QString lastEvent READ lastEventText NOTIFY lastEventChanged)
    Q_PROPERTY(int botLevel READ botLevel WRITE setBotLevel NOTIFY botLevelChanged)
    Q_PROPERTY(bool isInProgress READ isInProgress NOTIFY turnChanged)
    Q_PROPERTY(bool canLocalDiscard READ canLocalDiscard NOTIFY turnChanged)
    // { win, chows: [[tile, tile]], pung, kong } or an empty map.
    Q_PROPERTY(QVariantMap localClaimOptions READ localClaimOptionsMap NOTIFY turnChanged)
    // The kongs seat 0 may declare from its hand now, as tile maps.
    Q_PROPERTY(QVariantList localKongOptions READ localKongOptions NOTIFY turnChanged)
    Q_PROPERTY(QVariantMap hintTile READ hintTileMap NOTIFY turnChanged)
    // The answer the bots' evaluator would give for seat 0 while seat 0 answers a discard,
    // { kind, tiles }; an empty map otherwise.
    Q_PROPERTY(QVariantMap recommendedAnswer READ recommendedAnswerMap NOTIFY turnChanged)
    // Each seat's wind in the chosen language ("South 南"), the dealer's with " · Dealer"; empty
    // texts before any deal.
    Q_PROPERTY(QStringList seatLabels READ seatLabels NOTIFY seatLabelsChanged)
    Q_PROPERTY(int winnerSeat READ winnerSeatValue NOTIFY matchChanged)
    Q_PROPERTY(int nextDealer READ nextDealer NOTIFY lastWinnerChanged)
    Q_PROPERTY(QString lastWinnerName READ lastWinnerName NOTIFY lastWinnerChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY lastWinnerChanged)
    Q_PROPERTY(QVariantList scoreLines READ scoreLines NOTIFY scoreCardChanged)
    Q_PROPERTY(qint64 scorePoints READ scorePoints NOTIFY scoreCardChanged)
    Q_PROPERTY(QString multiplierText READ multiplierText NOTIFY scoreCardChanged)
    Q_PROPERTY(double multiplier READ multiplierValue NOTIFY scoreCardChanged)

public:
    enum class State { idle, playing, finished };
    using DuelWinner = duel::DuelWinner;

    static inline const QString kBotLevelKey = QStringLiteral("soloFour.botLevel");
    static constexpr int kLocalSeat = 0;
    static constexpr int kSets = 4;
    static constexpr double kLocalDrawSeconds = 0.5;
    static constexpr SoloSecondsRange kBotDrawSeconds{0.2, 0.35};
    static constexpr SoloSecondsRange kClaimAnswerSeconds{0.2, 0.5};
    // A bot's discard waits this share of its level's think time.
    static constexpr double kDiscardThinkShare = 0.3;

    explicit SoloFourManager(QObject* parent = nullptr);
    ~SoloFourManager() override;

    // --- Queries
    bool isInProgress() const;
    bool canLocalDiscard() const;
    std::optional<SoloClaimOptions> localClaimOptions() const;
    std::optional<SoloTile> hintTile() const;
    std::optional<int> winnerSeat() const;
    std::optional<SoloScore> scoreCard() const;
    tables::Multiplier multiplierLabel() const;
    // The card of a hand: none unless it was won; the winner's patterns (the dealer sits East)
    // and the table's items, with the multiplier given.
    static std::optional<SoloScore> cardFor(const SoloFourMatch& match,
                                            const tables::Multiplier& multiplier);
    // "Classic ×1.6" and the bots' level.
    static tables::Multiplier labelFor(int botLevel);
    Q_INVOKABLE QString seatName(int seat) const;

    // --- Commands
    void setBotLevel(int level);
    Q_INVOKABLE void newGame(int dealer);
    // The same with a hand set up elsewhere (a replay, a test).
    void newGame(SoloFourMatch match);
    // The screen's play-again: the loop stops, then a hand with the next dealer.
    Q_INVOKABLE void playAgain();
    Q_INVOKABLE void stop();
    void playLocal(const SoloFourAction& action);
    // The same from QML: a move kind by its raw name and its tile codes.
    Q_INVOKABLE void playLocal(const QString& kind, const QVariantList& tiles);

    // --- Published state
    State state() const { return m_state; }
    QString stateName() const;
    const std::optional<SoloFourMatch>& match() const { return m_match; }
    bool hasMatch() const { return m_match.has_value(); }
    QVariantMap tableMap() const;
    std::optional<int> thinkingSeat() const { return m_thinkingSeat; }
    int thinkingSeatValue() const { return m_thinkingSeat.value_or(-1); }
    std::optional<QString> lastEvent() const;
    QString lastEventText() const { return lastEvent().value_or(QString()); }
    int botLevel() const { return m_botLevel; }
    QVariantMap localClaimOptionsMap() const;
    QVariantList localKongOptions() const;
    QVariantMap hintTileMap() const;
    QVariantMap recommendedAnswerMap() const;
    QStringList seatLabels() const;
    int winnerSeatValue() const { return winnerSeat().value_or(-1); }
    int nextDealer() const { return m_nextDealer; }
    std::optional<DuelWinner> lastWinner() const { return m_lastWinner; }
    QString lastWinnerName() const;
    int durationSeconds() const { return m_durationSeconds; }
    QVariantList scoreLines() const;
    qint64 scorePoints() const;
    QString multiplierText() const;
    double multiplierValue() const;

Q_SIGNALS:
    void stateChanged();
    void matchChanged();
    // What seat 0 may do may have changed (match or state).
    void turnChanged();
    void thinkingSeatChanged();
    void lastEventChanged();
    void botLevelChanged();
    void seatLabelsChanged();
    void lastWinnerChanged();
    void scoreCardChanged();
    // After every deal, for the screen.
    void handDealt();

private:
    struct TickerEvent {
        bool isStart = false;
        tables::MoveWord word = tables::MoveWord::discarded;
        int seat = 0;
        friend bool operator==(const TickerEvent&, const TickerEvent&) = default;
    };
    // What the loop saw when it prepared an action; the action stands only while this holds.
    struct Snapshot {
        SoloFourPhase phase;
        int turn = 0;
        int turnsPlayed = 0;
        std::vector<int> pendingClaimers;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    struct Prepared {
        int actor = 0;
        SoloFourAction action;
        double delaySeconds = 0;
    };

    void startDriver();
    void runTable(const SoloBotProfile& profile);
    std::optional<Prepared> prepare(const SoloBotProfile& profile);
    void act(const SoloBotProfile& profile, const Prepared& prepared, const Snapshot& seen);
    Snapshot snapshot() const;
    void announce(const SoloFourAction& action, int seat);
    void finish();
    // Ends the hand at once as a drawn game when the loop's next step is refused.
    void abandonAsDrawn(const SoloFourAction& action, int seat, SoloRefusal why);

    void setState(State state);
    void setMatch(std::optional<SoloFourMatch> match);
    void setThinkingSeat(std::optional<int> seat);
    void setLastEvent(std::optional<TickerEvent> event);

    State m_state = State::idle;
    std::optional<SoloFourMatch> m_match;
    std::optional<int> m_thinkingSeat;
    std::optional<TickerEvent> m_lastEvent;
    int m_botLevel;

    int m_durationSeconds = 0;
    std::optional<DuelWinner> m_lastWinner;
    TaskSlot m_driverTask;
    std::optional<std::int64_t> m_startedAtMs;
    int m_nextDealer;
};
