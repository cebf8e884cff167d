#pragma once
// The running Bump game behind the play screen: the one live board, the animated tiles the board
// view draws, the outcome and banners, the hint arrow, the undo history, and the pipeline that
// turns a direction into a played move. A move that changes the board is played at once on the
// board value, raises the move arrow for 0.75 s and slides the tiles for 0.13 s; then the tiles
// settle and the settlement (finishMove) turns the merges into chimes, runs, sparks and haptics,
// announces a new suit, decides win, loss or Zen rescue, and plays a direction queued during the
// slide. Undo and Hint cost 1 Orb each outside Zen.
//
// The bot plays the same model with `botDriven` set: its moves have every effect of the player's
// but their settlements never reach the player's stored progress, rewards or review counters.
// Once the player takes over, the settlements of the player's own moves count again; the bot's
// moves are no Undo or Hint, so they leave `assisted` alone.
//
// Every delay runs on the Scheduler and holds the model weakly. A settlement carries the game it
// belongs to and a hint the board generation it was asked for, so neither lands on a newer board.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "bump/MergeListModels.h"
#include "bump/MergeSearchTask.h"
#include "bump/MergeTypes.h"
#include "bump/rules/MergeGame.h"
#include "bump/rules/MergeMode.h"
#include "foundation/Scheduler.h"

class MergeProgress;

class MergeGameModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ModeKind { classic = 0, journey = 1, zen = 2 };
    Q_ENUM(ModeKind)
    enum class Outcome { playing = 0, won = 1, lost = 2 };
    Q_ENUM(Outcome)
    // How the view should animate the latest change of the tile list: not at all (a new game, an
    // undo), as a slide (ease-out 0.13 s), as the settling of a move (spring, response 0.28 s,
    // damping 0.62) or as the Zen rescue's rebuild (ease-out 0.25 s).
    enum class TileTransition { none = 0, slide = 1, settle = 2, rescue = 3 };
    Q_ENUM(TileTransition)

private:
    Q_PROPERTY(int n READ n NOTIFY gameChanged)
    Q_PROPERTY(qint64 score READ score NOTIFY gameChanged)
    Q_PROPERTY(qint64 moves READ moves NOTIFY gameChanged)
    Q_PROPERTY(int best READ bestLevel NOTIFY gameChanged)
    Q_PROPERTY(QVariantList cells READ cellList NOTIFY gameChanged)
    // Null outside a Journey level with a move limit.
    Q_PROPERTY(QVariant movesLeft READ movesLeftValue NOTIFY gameChanged)
    Q_PROPERTY(MergeTileListModel* tiles READ tileList CONSTANT)
    Q_PROPERTY(MergeSparkListModel* sparks READ sparkList CONSTANT)
    Q_PROPERTY(TileTransition tileTransition READ tileTransition NOTIFY tileTransitionChanged)
    Q_PROPERTY(ModeKind modeKind READ modeKind NOTIFY modeChanged)
    // The Journey level's id, 0 outside the Journey.
    Q_PROPERTY(int levelId READ levelId NOTIFY modeChanged)
    Q_PROPERTY(int goalLevel READ goalLevel NOTIFY modeChanged)
    Q_PROPERTY(Outcome outcome READ outcomeValue NOTIFY outcomeChanged)
    Q_PROPERTY(bool reachedWin READ reachedWin NOTIFY reachedWinChanged)
    Q_PROPERTY(
        bool showWinBanner READ showWinBanner WRITE setShowWinBanner NOTIFY showWinBannerChanged)
    Q_PROPERTY(bool assisted READ assisted NOTIFY assistedChanged)
    // A MergeDirection raw value, or -1 while no hint is shown.
    Q_PROPERTY(int hintDirection READ hintDirectionValue NOTIFY hintDirectionChanged)
    // { id, suit, level }, or null.
    Q_PROPERTY(QVariant levelUp READ levelUpValue NOTIFY levelUpChanged)
    // { id, direction }, or null.
    Q_PROPERTY(QVariant flash READ flashValue NOTIFY flashChanged)
    // The banner's id, empty while no kong is shown.
    Q_PROPERTY(QString kongFlash READ kongFlashValue NOTIFY kongFlashChanged)
    // Already in the chosen language; empty while no note is shown.
    Q_PROPERTY(QString zenNote READ zenNoteValue NOTIFY zenNoteChanged)
    Q_PROPERTY(int earnedStars READ earnedStars NOTIFY earnedStarsChanged)
    Q_PROPERTY(bool isNewBest READ isNewBest NOTIFY isNewBestChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY actionsChanged)
    Q_PROPERTY(bool canHint READ canHint NOTIFY actionsChanged)
    Q_PROPERTY(bool botDriven READ botDriven NOTIFY botDrivenChanged)
    // The Orbs an Undo and a Hint cost outside Zen, as the buttons print them in every mode.
    Q_PROPERTY(qint64 undoCost READ undoCost CONSTANT)
    Q_PROPERTY(qint64 hintCost READ hintCost CONSTANT)

public:
    static constexpr std::size_t kHistoryLimit = 60;
    static constexpr qint64 kUndoCost = 1;
    static constexpr qint64 kHintCost = 1;
    static constexpr Scheduler::Duration kSlide{130};
    static constexpr Scheduler::Duration kFlashTime{750};
    static constexpr Scheduler::Duration kKongTime{1100};
    static constexpr Scheduler::Duration kSparkTime{1600};
    static constexpr Scheduler::Duration kToastTime{2400};
    static constexpr Scheduler::Duration kZenNoteTime{2400};
    static constexpr int kStartSide = 4;
    static qint64 undoCost() { return kUndoCost; }
    static qint64 hintCost() { return kHintCost; }

    // A Classic 4 x 4 game with a random seed, on the shared progress.
    explicit MergeGameModel(QObject* parent = nullptr);
    // The same on the given progress (tests bring their own).
    explicit MergeGameModel(MergeProgress& progress, QObject* parent = nullptr);
    ~MergeGameModel() override;

    // A new game of the mode, from the seed or from 8 random bytes.
    void newGame(const MergeMode& mode, std::optional<std::uint64_t> seed = std::nullopt);
    Q_INVOKABLE void newClassic(int n);
    Q_INVOKABLE void newZen(int n);
    // Does nothing for an id outside 1-15.
    Q_INVOKABLE void newJourney(int levelId);
    // The same mode again with a fresh seed.
    Q_INVOKABLE void newGameSameMode();

    // Plays, queues (while a move slides) or refuses one move.
    void move(MergeDirection direction);
    // By raw value; anything outside 0-3 does nothing.
    Q_INVOKABLE void moveRaw(int direction);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void hint();

    // The steps of a move, in order: the tile list settles after the slide, then the settlement.
    void applyMoveToTiles(const MergeMoveResult& result);
    void finishMove(const std::vector<MergeMoveResult::Merge>& merges);
    bool detectKong(const std::vector<MergeMoveResult::Merge>& merges,
                    MergeDirection direction) const;
    // A fresh tile list from the board, every tile with a new id.
    void rebuildTiles();

    // The effects lab: the effects of a move without a move.
    Q_INVOKABLE void labSpark(int level);
    Q_INVOKABLE void labKong();
    Q_INVOKABLE void labLevelUp(int level);
    Q_INVOKABLE void labFlash(int direction);

    // The hook of every new game (the shell's room change); also called by the bot every 240 s.
    void setOnNewGame(std::function<void()> hook) { m_onNewGame = std::move(hook); }
    bool hasOnNewGame() const { return static_cast<bool>(m_onNewGame); }
    void callOnNewGame();

    void setBotDriven(bool driven);
    bool botDriven() const { return m_botDriven; }

    // Puts a position on the board of the current game (tests and tools): the history, the
    // pending move and the hint go, the tiles are rebuilt and the suits count as seen up to the
    // position's best. False, and nothing changed, for a position of another size or off the
    // ladder, or while a move slides.
    bool loadPosition(const MergeGame::Snapshot& position);

    // Tests put a searcher of their own in place of the worker.
    void setSearchRunner(MergeSearchRunner runner) { m_search = std::move(runner); }

    const MergeGame& game() const { return m_game; }
    const MergeMode& mode() const { return m_mode; }
    MergeOutcome outcome() const { return m_outcome; }
    const std::vector<MergeBoardTile>& tiles() const { return m_tiles; }
    const std::vector<MergeSpark>& sparks() const { return m_sparks; }
    std::optional<MergeDirection> hintDirection() const { return m_hintDirection; }
    const std::optional<MergeLevelUp>& levelUp() const { return m_levelUp; }
    const std::optional<MergeMoveFlash>& flash() const { return m_flash; }
    const std::optional<QUuid>& kongFlash() const { return m_kongFlash; }
    std::optional<QString> zenNote() const;
    std::optional<std::int64_t> movesLeft() const;
    bool reachedWin() const { return m_reachedWin; }
    bool showWinBanner() const { return m_showWinBanner; }
    void setShowWinBanner(bool show);
    bool assisted() const { return m_assisted; }
    int earnedStars() const { return m_earnedStars; }
    bool isNewBest() const { return m_isNewBest; }
    bool canUndo() const;
    bool canHint() const;
    bool hintPending() const { return m_hintPending; }
    bool animating() const { return m_animating; }
    std::optional<MergeDirection> pending() const { return m_pending; }
    std::size_t historySize() const { return m_history.size(); }
    int suitsSeen() const { return m_suitsSeen; }
    int nextTileId() const { return m_nextTileId; }

    int n() const { return m_game.n(); }
    qint64 score() const { return m_game.score(); }
    qint64 moves() const { return m_game.moves(); }
    int bestLevel() const { return static_cast<int>(m_game.best()); }
    QVariantList cellList() const;
    QVariant movesLeftValue() const;
    MergeTileListModel* tileList() { return &m_tileList; }
    MergeSparkListModel* sparkList() { return &m_sparkList; }
    TileTransition tileTransition() const { return m_tileTransition; }
    ModeKind modeKind() const { return static_cast<ModeKind>(m_mode.kind); }
    int levelId() const { return m_mode.level ? m_mode.level->id : 0; }
    int goalLevel() const { return static_cast<int>(m_mode.goalLevel()); }
    Outcome outcomeValue() const { return static_cast<Outcome>(m_outcome); }
    int hintDirectionValue() const;
    QVariant levelUpValue() const;
    QVariant flashValue() const;
    QString kongFlashValue() const;
    QString zenNoteValue() const { return zenNote().value_or(QString()); }

Q_SIGNALS:
    void gameChanged();
    void tileTransitionChanged();
    void modeChanged();
    void outcomeChanged();
    void reachedWinChanged();
    void showWinBannerChanged();
    void assistedChanged();
    void hintDirectionChanged();
    void levelUpChanged();
    void flashChanged();
    void kongFlashChanged();
    void zenNoteChanged();
    void earnedStarsChanged();
    void isNewBestChanged();
    void actionsChanged();
    void botDrivenChanged();
    // A new game has been set up.
    void gameStarted();
    // A move that changed the board: it has been played on the board and its tiles slide.
    void moveStarted(MergeDirection direction);
    // The settlement of a move has run (before a queued move is played).
    void moveSettled();
    // The hook of a new game or of the bot's room change was called.
    void roomChangeRequested();

private:
    // The settlement's steps (MergeSettlement.cpp).
    void chimeAndSpark(const std::vector<MergeMoveResult::Merge>& merges);
    void announceNewSuit();
    void applyClassicRules();
    void applyJourneyRules(const MergeLevelSpec& spec);
    void rescueZen();
    void playQueuedMove();

    // Whether the player's progress, rewards and review counters may hear of the move settling:
    // not while the bot drives, nor for a move the bot played before the player took over.
    bool countsForPlayer() const { return !m_botDriven && !m_settlingBotMove; }
    MergeProgress& progress() const { return m_progress; }
    void rebuildTiles(TileTransition transition);
    void publishTiles(std::vector<MergeBoardTile> tiles, TileTransition transition);
    void publishSparks();
    void addSpark(int index, int intensity, std::int64_t level);
    void startFlash(MergeDirection direction);
    void startKong();
    void showLevelUp(MergeSuit suit, std::int64_t level, bool onlyOwnSuit);
    // Every move, undo, new game and rescue makes the board another one for a hint in flight.
    void newBoardGeneration() { ++m_boardGeneration; }
    int takeTileId();

    void setOutcome(MergeOutcome outcome);
    void setReachedWin(bool reached);
    void setAssisted(bool assisted);
    void setHintDirection(std::optional<MergeDirection> direction);
    void setLevelUp(std::optional<MergeLevelUp> levelUp);
    void setFlash(std::optional<MergeMoveFlash> flash);
    void setKongFlash(std::optional<QUuid> kong);
    void setZenCleared(std::optional<std::int64_t> cleared);
    void setEarnedStars(int stars);
    void setIsNewBest(bool newBest);

    MergeProgress& m_progress;
    MergeGame m_game;
    std::vector<MergeBoardTile> m_tiles;
    MergeMode m_mode = MergeMode::classic(kStartSide);
    MergeOutcome m_outcome = MergeOutcome::playing;
    bool m_reachedWin = false;
    bool m_showWinBanner = false;
    bool m_assisted = false;
    std::optional<MergeDirection> m_hintDirection;
    std::optional<MergeLevelUp> m_levelUp;
    std::optional<MergeMoveFlash> m_flash;
    std::vector<MergeSpark> m_sparks;
    std::optional<QUuid> m_kongFlash;
    // The Zen note is kept as its count, so that it follows a change of language; the serial
    // tells one note from the next for its timer.
    std::optional<std::int64_t> m_zenCleared;
    std::uint64_t m_zenNoteSerial = 0;
    int m_earnedStars = 0;
    bool m_isNewBest = false;
    bool m_botDriven = false;
    // The move whose settlement is due was played while the bot drove.
    bool m_settlingBotMove = false;
    std::function<void()> m_onNewGame;
    bool m_hintPending = false;
    std::vector<MergeGame::Snapshot> m_history;
    int m_nextTileId = 1;
    bool m_animating = false;
    std::optional<MergeDirection> m_pending;
    int m_suitsSeen = 0;

    std::uint64_t m_gameSerial = 0;
    std::uint64_t m_boardGeneration = 0;
    TaskSlot m_settlement;
    TaskSlot m_hintSearch;
    MergeSearchRunner m_search;
    MergeTileListModel m_tileList;
    MergeSparkListModel m_sparkList;
    TileTransition m_tileTransition = TileTransition::none;
};
