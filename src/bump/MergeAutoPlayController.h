#pragma once
// Watch Bot Play for Bump: plays a game model by itself while the user watches. Each move is the
// move search's choice (on the search worker, never the paid Hint), followed by a pause set by
// the shared Watch Bot Play speed; the Classic win banner is held 2.5 s and then cleared so the
// game goes on. A finished game is counted; unchained the bot then stops, chained it waits 3.2 s
// and starts a Classic game on the other of the 4 x 4 and 5 x 5 boards. While a game runs the
// room changes every 240 s.
//
// The loop is a chain of waits on the Scheduler; stopping cancels the chain and any search in
// flight, and the bot never spends Orbs.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "bump/MergeGameModel.h"
#include "bump/MergeSearchTask.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/Scheduler.h"

class MergeAutoPlayController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isBetweenGames READ isBetweenGames NOTIFY isBetweenGamesChanged)
    Q_PROPERTY(int gamesPlayed READ gamesPlayed NOTIFY gamesPlayedChanged)
    Q_PROPERTY(AutoPlaySettings* settings READ settings CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // The board of the first game of a Watch Bot Play run.
    Q_PROPERTY(int firstSize READ firstSize CONSTANT)

public:
    static constexpr Scheduler::Duration kWinBannerHold{2500};
    static constexpr Scheduler::Duration kPauseBetweenGames{3200};
    static constexpr Scheduler::Duration kRoomChangeInterval{240'000};
    static constexpr int kFirstSize = 4;
    static constexpr int kSecondSize = 5;
    static int firstSize() { return kFirstSize; }

    // The pause after each move: 900, 320 or 140 ms.
    static Scheduler::Duration pauseAfterMove(AutoPlaySettings::Speed speed);

    explicit MergeAutoPlayController(QObject* parent = nullptr);
    ~MergeAutoPlayController() override;

    // Ends any run in progress, then plays the model from now on (the first move at once).
    Q_INVOKABLE void start(MergeGameModel* model, bool chaining);
    Q_INVOKABLE void stop();

    bool isActive() const { return m_isActive; }
    bool isBetweenGames() const { return m_isBetweenGames; }
    int gamesPlayed() const { return m_gamesPlayed; }
    AutoPlaySettings* settings() const { return &m_settings; }
    // "NEXT GAME…" between games, else "BOT PLAYING", in the chosen language.
    QString statusText() const;

    MergeGameModel* model() const { return m_model.data(); }
    bool chaining() const { return m_chaining; }
    int nextSize() const { return m_nextSize; }
    std::int64_t lastRoomChangeMs() const { return m_lastRoomChangeMs; }
    bool isSearching() const { return m_search.isActive(); }
    // Tests put a searcher of their own in place of the worker.
    void setSearchRunner(MergeSearchRunner runner) { m_runSearch = std::move(runner); }

Q_SIGNALS:
    void isActiveChanged();
    void isBetweenGamesChanged();
    void gamesPlayedChanged();
    void statusTextChanged();

private:
    // One pass of the loop: hold the banner, end the game, or search and move.
    void pass();
    void gameOver();
    void startNextGame();
    void moveFound(std::optional<MergeDirection> direction);

    void setActive(bool active);
    void setBetweenGames(bool between);
    void setGamesPlayed(int games);

    bool m_isActive = false;
    bool m_isBetweenGames = false;
    int m_gamesPlayed = 0;
    AutoPlaySettings& m_settings;
    std::int64_t m_lastRoomChangeMs = 0;
    QPointer<MergeGameModel> m_model;
    TaskSlot m_loopTask;
    TaskSlot m_search;
    bool m_chaining = true;
    int m_nextSize = kFirstSize;
    MergeSearchRunner m_runSearch;
};
