#pragma once
// Watch Bot Play on the main Connect board: a level-10 bot plays the board in play, or a freshly
// dealt one, while the user watches. When chaining, the next board is dealt 2.6 s after each one
// ends (with new random settings when the boards vary), until the run is stopped. The bot is paced
// by the shared Watch Bot Play speed and re-paced at once when it changes; cleared and abandoned
// boards are counted and handed to the bot-play statistics; stopping puts the user's own board
// settings back.
//
// The run is a chain of waits on the Scheduler: a poll of the board every 0.15 s while the bot
// plays, the pause between boards, the next deal. A board is abandoned when the bot has given it
// up, when it has needed more than 18 reshuffles, or when it stays stuck after the board's own
// rescue had its chance.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "connect/DivozizViewModel.h"
#include "duel/BotPlayer.h"
#include "duel/rules/WatchBotRules.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/Scheduler.h"

class AutoPlayController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(int boardsCleared READ boardsCleared NOTIFY boardsClearedChanged)
    Q_PROPERTY(int boardsAbandoned READ boardsAbandoned NOTIFY boardsAbandonedChanged)
    Q_PROPERTY(bool isBetweenBoards READ isBetweenBoards NOTIFY isBetweenBoardsChanged)
    Q_PROPERTY(AutoPlaySettings* settings READ settings CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)

public:
    static constexpr Scheduler::Duration kPollInterval{150};
    static constexpr Scheduler::Duration kPauseBetweenBoards{2600};
    // A stuck board gets its own free reshuffle (which flattens a stacked board) before it counts
    // as abandoned: it must still be stuck one poll after that reshuffle was due.
    static constexpr Scheduler::Duration kStuckGrace =
        DivozizViewModel::kFreeReshuffleDelay + kPollInterval;

    explicit AutoPlayController(QObject* parent = nullptr);
    ~AutoPlayController() override;

    // Starts a run on the board; `chain` asks for board after board (when the settings allow
    // it), `freshBoard` for a new board instead of the one in play.
    Q_INVOKABLE void start(DivozizViewModel* board, bool chain, bool freshBoard);
    // Ends the run; with restore, the settings saved at the start go back to the board.
    Q_INVOKABLE void stop(bool restoreSettings);
    // New random board settings, for the next board the board deals.
    Q_INVOKABLE void randomizeBoard(DivozizViewModel* board);

    bool isActive() const { return m_isActive; }
    int boardsCleared() const { return m_boardsCleared; }
    int boardsAbandoned() const { return m_boardsAbandoned; }
    bool isBetweenBoards() const { return m_isBetweenBoards; }
    AutoPlaySettings* settings() const { return &m_settings; }
    // "NEXT BOARD…" during the pause, else "BOT PLAYING", in the chosen language.
    QString statusText() const;
    // The bot of the board in play, if any.
    BotPlayer* bot() const { return m_bot.get(); }

    static duel::WatchSpeed watchSpeed(AutoPlaySettings::Speed speed);

Q_SIGNALS:
    void isActiveChanged();
    void boardsClearedChanged();
    void boardsAbandonedChanged();
    void isBetweenBoardsChanged();
    void statusTextChanged();

private:
    // The steps of the run, each after the wait before it.
    void playBoard();
    void poll();
    void boardEnded();
    void dealNextBoard();

    // The board of a run still going on; none when the run is over.
    DivozizViewModel* boardOfTheRun();
    void applySpeed();
    void pace(BotPlayer& bot) const;
    void stopBot();
    void record(DivozizViewModel& board, bool cleared) const;
    template <class T>
    void assign(T& field, T value, void (AutoPlayController::*changed)());
    void setActive(bool on);
    void setBetweenBoards(bool on);
    void setBoardsCleared(int count);
    void setBoardsAbandoned(int count);

    bool m_isActive = false;
    int m_boardsCleared = 0;
    int m_boardsAbandoned = 0;
    bool m_isBetweenBoards = false;
    AutoPlaySettings& m_settings;
    std::unique_ptr<BotPlayer> m_bot;
    TaskSlot m_loopTask;
    QPointer<DivozizViewModel> m_vm;
    bool m_chaining = false;
    std::optional<DivozizViewModel::PendingBoardSettings> m_saved;

    // The board in play: whether the bot played it, gave it up, and since when it is stuck.
    bool m_playedBoard = false;
    bool m_abandoned = false;
    std::optional<std::int64_t> m_stuckSinceMs;
};
