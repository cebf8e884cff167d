#pragma once
// The computer player of Connect: the opponent of a bot duel, each side of a watched bot duel,
// and the player of Watch Bot Play. It plays one board through the board's own click operation
// (and the free reshuffle when it finds no move), so each of its clicks has exactly the effects
// of a user's click. A level from 1 to 10 sets its pace and its skill (duel/rules/BotRules.h).
//
// The play loop is a chain of waits on the Scheduler, one at a time in one slot: think, choose,
// first click, move, an optional hold with both tiles marked, second click, settle. Stopping the
// bot cancels the wait in hand, so nothing of the loop runs after stop. The owner holds it with
// `isPaused` and re-paces it through the overrides, which are read afresh at every wait.
//
// All random choices use the system random source, never a board's seeded generator.

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <utility>

#include "connect/DivozizViewModel.h"
#include "duel/DuelOpponent.h"
#include "duel/rules/BotRules.h"
#include "foundation/Scheduler.h"

class BotPlayer : public DuelOpponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A bot is made by its owner: the duel manager or Watch Bot Play")

    Q_PROPERTY(bool isThinking READ isThinking NOTIFY isThinkingChanged)
    Q_PROPERTY(QString selectedTileID READ selectedTileID NOTIFY selectedTileIDChanged)
    Q_PROPERTY(int difficulty READ difficulty CONSTANT)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setPaused NOTIFY isPausedChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY displayNameChanged)

public:
    using DivozizTile = connect::DivozizTile;
    using SecondsRange = duel::SecondsRange;

    static constexpr double kPausePoll = 0.1;
    static constexpr double kNoMoveWait = 0.9;
    static constexpr double kAfterShuffleWait = 0.4;
    static constexpr double kSettleWait = 0.15;
    static constexpr double kDefaultPairHold = 0.35;
    static constexpr double kFalseClickHold = 0.4;
    static constexpr double kAfterFalseClickWait = 0.2;
    // The bot reshuffles a board without a move at most this often (the board's own count).
    static constexpr int kMaxOwnReshuffles = 15;

    // Any level is kept within 1...10.
    explicit BotPlayer(int level, QObject* parent = nullptr);
    ~BotPlayer() override;

    // The rank name of a level, in the chosen language.
    static QString levelName(int level);

    // Begins playing the board (stopping any earlier play first) and watches its state and combo.
    void start(DivozizViewModel* board);
    // Ends the play and the watching; safe at any time, also twice.
    void stop() override;
    // The play loop is running (it ends by itself on a cleared, stuck or hopeless board).
    bool isPlaying() const { return m_playing; }

    // The pair to click next on the board, first tile first.
    std::optional<std::pair<DivozizTile, DivozizTile>> chooseMove(DivozizViewModel& board) const;

    QString displayName() const override;
    // A bot's board is hit by the duel manager itself.
    void sendPowerUp(duel::DuelPowerUpType) override {}

    bool isThinking() const { return m_isThinking; }
    QString selectedTileID() const { return m_selectedTileID; }
    int difficulty() const { return m_difficulty; }
    bool isPaused() const { return m_isPaused; }
    void setPaused(bool paused);

    // The level's ranges, or the override when one is set.
    SecondsRange thinkTimeRange() const;
    SecondsRange moveSpeedRange() const;

    std::optional<SecondsRange> thinkTimeOverride() const { return m_thinkTimeOverride; }
    void setThinkTimeOverride(std::optional<SecondsRange> range) { m_thinkTimeOverride = range; }
    std::optional<SecondsRange> moveSpeedOverride() const { return m_moveSpeedOverride; }
    void setMoveSpeedOverride(std::optional<SecondsRange> range) { m_moveSpeedOverride = range; }
    bool avoidsDeadEnds() const { return m_avoidsDeadEnds; }
    void setAvoidsDeadEnds(bool on) { m_avoidsDeadEnds = on; }
    bool holdsPairBeforeMatch() const { return m_holdsPairBeforeMatch; }
    void setHoldsPairBeforeMatch(bool on) { m_holdsPairBeforeMatch = on; }
    std::optional<double> pairDwellOverride() const { return m_pairDwellOverride; }
    void setPairDwellOverride(std::optional<double> seconds) { m_pairDwellOverride = seconds; }

Q_SIGNALS:
    void isThinkingChanged();
    void selectedTileIDChanged();
    void isPausedChanged();
    void displayNameChanged();

private:
    using Step = void (BotPlayer::*)();

    // The steps of one turn, each run after the wait before it.
    void beginTurn();
    void afterThinking();
    void holdAfterThinking();
    void choose();
    void afterNoMove();
    void falseClick();
    void releaseFalseClick();
    void firstClick();
    void afterMove();
    void secondClick();
    void settle();

    void waitThen(double seconds, Step step);
    void endLoop();
    double draw(SecondsRange range) const;
    void tap(const connect::TileId& id);
    void setFocus(const QStringList& ids);
    void setThinking(bool thinking);
    void setSelectedTileID(const QString& id);
    void handleBoardState();
    void handleCombo();

    const int m_difficulty;
    bool m_isThinking = false;
    QString m_selectedTileID;
    std::optional<SecondsRange> m_thinkTimeOverride;
    std::optional<SecondsRange> m_moveSpeedOverride;
    bool m_avoidsDeadEnds = false;
    bool m_isPaused = false;
    bool m_holdsPairBeforeMatch = false;
    std::optional<double> m_pairDwellOverride;
    QPointer<DivozizViewModel> m_vm;

    bool m_playing = false;
    TaskSlot m_playTask;
    QMetaObject::Connection m_winConnection;
    QMetaObject::Connection m_comboConnection;
    std::optional<int> m_lastDeliveredCombo;
    duel::ComboWatch m_combo;

    // The pair in hand between the first and the second click, and its hold.
    std::optional<std::pair<DivozizTile, DivozizTile>> m_pair;
    double m_hold = 0;
    // The tile of a false click while it is selected.
    std::optional<connect::TileId> m_falseClickTile;
};
