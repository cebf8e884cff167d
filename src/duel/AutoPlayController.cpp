/*
 * Runs a bot over one or more boards as a chain of scheduled steps: start() leads to playBoard(),
 * poll() repeats while the bot plays, boardEnded() counts the result, and dealNextBoard() returns
 * to playBoard(). The pending step sits in m_loopTask, so cancelling that slot halts the chain.
 * The board is held through a guarded pointer and looked up again after a wait, because it can
 * vanish meanwhile. The user's settings are kept in m_saved from start() until stop() hands them
 * back. Changes of the visible state go through setters that emit the property signals.
 */
#include "duel/AutoPlayController.h"

#include "connect/ConnectQt.h"
#include "duel/GameStats.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"

AutoPlayController::AutoPlayController(QObject* parent)
    : QObject(parent), m_settings(AutoPlaySettings::shared()) {
    connect(&m_settings, &AutoPlaySettings::speedChanged, this, &AutoPlayController::applySpeed);
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &AutoPlayController::statusTextChanged);
}

AutoPlayController::~AutoPlayController() {
    m_loopTask.cancel();
    stopBot();
}

duel::WatchSpeed AutoPlayController::watchSpeed(AutoPlaySettings::Speed speed) {
    switch (speed) {
        case AutoPlaySettings::Speed::slow:
            return duel::WatchSpeed::slow;
        case AutoPlaySettings::Speed::medium:
            return duel::WatchSpeed::medium;
        case AutoPlaySettings::Speed::fast:
            return duel::WatchSpeed::fast;
    }
    return duel::WatchSpeed::medium;
}

QString AutoPlayController::statusText() const {
    return m_isBetweenBoards ? localizedString("NEXT BOARD…") : localizedString("BOT PLAYING");
}

// ---------------------------------------------------------------------------------------------
// Start and stop

void AutoPlayController::start(DivozizViewModel* board, bool chain, bool freshBoard) {
    // Step 1. An earlier run ends and puts its settings back.
    stop(true);
    if (!board) {
        return;
    }
    // Step 2 to 5.
    m_vm = board;
    // Both the caller and the setting must ask for a chain. The answer is read once here, so
    // changing the setting during a run takes effect at the next start.
    m_chaining = chain && m_settings.chainBoards();
    // The counters are reset at a start and not at a stop, so the totals of a finished run can
    // still be read.
    setBoardsCleared(0);
    setBoardsAbandoned(0);
    if (GameStats::isEnabled()) {
        GameStats::writeReport();
    }
    setActive(true);
    board->setAutoPlaying(true);
    // Step 6. The user's settings: those waiting for the next board, else the board's own.
    const auto queued = board->pendingBoardSettings();
    board->setPendingBoardSettings(std::nullopt);
    m_saved = queued.value_or(board->boardSettings());
    // Waiting settings apply at once only when a new board is to be dealt; a board already in play
    // goes on as it is.
    if (queued && freshBoard) {
        board->applyBoardSettings(*queued);
    }
    // Step 7 and 8.
    board->clearSelectionAndHint();
    // The settings must be in place before startNewGame() deals the board, and enterPlaying() must
    // come before the first playBoard(), which treats a board in another state as ended.
    if (freshBoard) {
        if (m_settings.rotateVariety()) {
            randomizeBoard(board);
        }
        SoundManager::shared().startMusic(SoundManager::kMusicVolume);
        board->startNewGame(std::nullopt, false, true);
        board->enterPlaying();
    }
    // Step 9. The run begins on the next turn of the event loop.
    m_loopTask = Scheduler::shared().after(Scheduler::Duration(0), this, [this] { playBoard(); });
}

void AutoPlayController::stop(bool restoreSettings) {
    // Step 1 to 3.
    if (GameStats::isEnabled() && m_isActive) {
        GameStats::writeReport();
    }
    // The pending step goes first, then the bot, so neither touches the board while its settings
    // are put back.
    m_loopTask.cancel();
    stopBot();
    setBetweenBoards(false);
    setActive(false);
    // Step 4 and 5. Settings saved at the start wait for the next new board, or apply at once
    // when no board is in play.
    if (DivozizViewModel* board = m_vm.data()) {
        board->setAutoPlaying(false);
        board->clearSelectionAndHint();
        if (restoreSettings) {
            if (m_saved) {
                board->setPendingBoardSettings(m_saved);
                // With a board in play the settings stay queued for the next one. Otherwise the
                // queue is emptied again and they apply now, so they are not left waiting a second
                // time.
                if (board->gameState() != connect::GameState::playing) {
                    board->setPendingBoardSettings(std::nullopt);
                    board->applyBoardSettings(*m_saved);
                }
            }
            m_saved.reset();
        }
    } else if (restoreSettings) {
        m_saved.reset();
    }
    // Step 6.
    m_vm.clear();
}

void AutoPlayController::stopBot() {
    if (m_bot) {
        m_bot->stop();
        m_bot.reset();
    }
}

// ---------------------------------------------------------------------------------------------
// The run

DivozizViewModel* AutoPlayController::boardOfTheRun() {
    if (!m_isActive) {
        return nullptr;
    }
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        // The board went away with its screen: the run ends with it.
        stop(true);
    }
    return board;
}

void AutoPlayController::playBoard() {
    // Step 1 and 2.1.
    DivozizViewModel* board = boardOfTheRun();
    if (!board) {
        return;
    }
    // These three belong to one board. Clearing them first matters for the early exit below: a
    // board already won before the bot started is not counted as cleared.
    m_playedBoard = false;
    m_abandoned = false;
    m_stuckSinceMs.reset();
    if (board->gameState() != connect::GameState::playing) {
        boardEnded();
        return;
    }
    m_bot = std::make_unique<BotPlayer>(duel::kWatchBotLevel);
    // Pace and switches come before start(), which begins the first turn at once and draws its
    // thinking time from the pace set here.
    pace(*m_bot);
    m_bot->setAvoidsDeadEnds(true);
    m_bot->setHoldsPairBeforeMatch(true);
    m_bot->start(board);
    m_playedBoard = true;
    m_loopTask = Scheduler::shared().after(kPollInterval, this, [this] { poll(); });
}

void AutoPlayController::poll() {
    // Step 2.2. The board is given up when the bot has stopped playing it, when it needed too many
    // reshuffles, or when it stays stuck after its own rescue was due.
    DivozizViewModel* board = boardOfTheRun();
    if (!board) {
        return;
    }
    // This test comes before the others because a bot also stops playing when no tiles are left,
    // and a won board must not be taken for an abandoned one.
    if (board->gameState() != connect::GameState::playing) {
        boardEnded();
        return;
    }
    const std::int64_t now = Scheduler::shared().nowMs();
    // The clock starts at the first poll that finds the board stuck and is cleared as soon as a
    // poll finds it free, so separate stuck spells are not added together.
    if (!board->isStuck()) {
        m_stuckSinceMs.reset();
    } else if (!m_stuckSinceMs) {
        m_stuckSinceMs = now;
    }
    const bool stuckTooLong = m_stuckSinceMs && now - *m_stuckSinceMs >= kStuckGrace.count();
    if (stuckTooLong || board->autoShuffleCount() > duel::kWatchMaxReshuffles ||
        !m_bot->isPlaying()) {
        m_abandoned = true;
        boardEnded();
        return;
    }
    m_loopTask = Scheduler::shared().after(kPollInterval, this, [this] { poll(); });
}

void AutoPlayController::boardEnded() {
    // Step 2.3 to 8.
    stopBot();
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        stop(true);
        return;
    }
    // A board back at the menu has been left, so the run ends without counting it, even if it was
    // just given up.
    if (board->gameState() == connect::GameState::menu) {
        stop(true);
        return;
    }
    if (m_abandoned) {
        setBoardsAbandoned(m_boardsAbandoned + 1);
        record(*board, false);
        GameStats::writeReport();
    } else if (m_playedBoard && board->gameState() == connect::GameState::won) {
        // Only a board the bot played counts as cleared by it.
        setBoardsCleared(m_boardsCleared + 1);
        record(*board, true);
    }
    if (!m_chaining) {
        stop(true);
        return;
    }
    setBetweenBoards(true);
    m_loopTask = Scheduler::shared().after(kPauseBetweenBoards, this, [this] { dealNextBoard(); });
}

void AutoPlayController::dealNextBoard() {
    // Step 8 to 10. Settings queued meanwhile (by the settings sheet) win over the random ones.
    setBetweenBoards(false);
    DivozizViewModel* board = boardOfTheRun();
    if (!board) {
        return;
    }
    if (board->gameState() == connect::GameState::menu) {
        stop(true);
        return;
    }
    if (m_settings.rotateVariety()) {
        randomizeBoard(board);
    }
    board->startNewGame(std::nullopt, false, true);
    board->enterPlaying();
    playBoard();
}

// ---------------------------------------------------------------------------------------------
// Boards, pacing and records

void AutoPlayController::randomizeBoard(DivozizViewModel* board) {
    if (!board) {
        return;
    }
    connect::DrawSource source([] { return SystemRandomSource{}.next(); });
    // One draw decides dimension, hard mode, difficulty, layout, environment and tile set
    // together; the setters then pass the result to the board.
    const duel::BoardVariety variety = duel::drawBoardVariety(source);
    board->set3DMode(variety.is3DMode);
    board->setHardMode(variety.isHardMode);
    board->setDifficulty(variety.difficulty);
    board->setLayoutType(variety.layoutType);
    board->setCurrentEnvironment(variety.environment);
    board->applyRoomBackground();
    board->setBackgroundVariant(board->backgroundVariant() + 1);
    board->applyRoomBackground();
    board->setCurrentTileSet(variety.tileSet);
}

void AutoPlayController::applySpeed() {
    // The bot uses the new pace from its next wait on; a later bot reads the speed when made.
    if (m_bot) {
        pace(*m_bot);
    }
}

void AutoPlayController::pace(BotPlayer& bot) const {
    const duel::BotPacing pacing = duel::watchPacing(watchSpeed(m_settings.speed()));
    bot.setThinkTimeOverride(pacing.think);
    bot.setMoveSpeedOverride(pacing.move);
    bot.setPairDwellOverride(pacing.pairHold);
}

void AutoPlayController::record(DivozizViewModel& board, bool cleared) const {
    if (!GameStats::isEnabled()) {
        return;
    }
    GameStats::BoardResult result;
    result.finishedAt = GameStats::referenceSecondsNow();
    result.outcome = cleared ? duel::kOutcomeCleared : duel::kOutcomeAbandoned;
    result.dimension = board.is3DMode() ? "3D" : "2D";
    result.difficulty = std::string(connect::rawName(board.difficulty()));
    result.layout = std::string(connect::rawName(board.layoutType()));
    result.reshuffles = board.autoShuffleCount();
    result.tilesLeft = cleared ? 0 : board.remainingTileCount();
    result.seconds = board.timeElapsed();
    result.appVersion = GameStats::appVersion().toStdString();
    GameStats::submit(std::move(result));
}

// Stores the value before emitting, so a slot reading the property sees the new one; an equal
// value emits nothing. The signal is passed as a member pointer, so one template serves the bool
// and int properties.
template <class T>
void AutoPlayController::assign(T& field, T value, void (AutoPlayController::*changed)()) {
    if (field == value) {
        return;
    }
    field = value;
    Q_EMIT(this->*changed)();
}

void AutoPlayController::setActive(bool on) {
    assign(m_isActive, on, &AutoPlayController::isActiveChanged);
}

void AutoPlayController::setBetweenBoards(bool on) {
    // Tested here as well as in assign(), because the status text depends on this flag and needs
    // its own signal only on a real change.
    if (on != m_isBetweenBoards) {
        assign(m_isBetweenBoards, on, &AutoPlayController::isBetweenBoardsChanged);
        Q_EMIT statusTextChanged();
    }
}

void AutoPlayController::setBoardsCleared(int count) {
    assign(m_boardsCleared, count, &AutoPlayController::boardsClearedChanged);
}

void AutoPlayController::setBoardsAbandoned(int count) {
    assign(m_boardsAbandoned, count, &AutoPlayController::boardsAbandonedChanged);
}
