/*
 * Plays a board by itself through timed clicks, one turn after another. A turn thinks, chooses a
 * pair, perhaps clicks a wrong tile first, clicks the two tiles and settles. The steps are joined
 * by waitThen(), whose pending wait sits in m_playTask, and the chosen pair lives in m_pair from
 * choose() to settle(). A pause is polled before and after thinking, and a board that has gone
 * away ends the loop at the next step that looks for it. Beside the turns, two watches on the
 * board turn its win and its combo into signals.
 */
#include "duel/BotPlayer.h"

#include <QtGlobal>
#include <cmath>

#include "connect/ConnectQt.h"
#include "connect/rules/PathSearch.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"

namespace {

connect::DrawSource systemDraws() {
    return connect::DrawSource([] { return SystemRandomSource{}.next(); });
}

Scheduler::Duration toDuration(double seconds) {
    // Overrides come from the bot's owner; a wait that cannot be kept is a programming error.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 24.0 * 3600.0) {
        qFatal("[BotPlayer] a wait of %f s cannot be kept", seconds);
    }
    return Scheduler::Duration(std::llround(seconds * 1000.0));
}

}  // namespace

// The level is clamped once here, so the later lookups by m_difficulty get a value in range.
BotPlayer::BotPlayer(int level, QObject* parent)
    : DuelOpponent(parent), m_difficulty(duel::clampBotLevel(level)) {
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &BotPlayer::displayNameChanged);
}

BotPlayer::~BotPlayer() {
    stop();
}

QString BotPlayer::levelName(int level) {
    return localizedString(duel::levelNameLiteral(level));
}

QString BotPlayer::displayName() const {
    return localizedString("BOT Lv.%lld", static_cast<qlonglong>(m_difficulty));
}

// Only sets the flag. The turn reads it before and after thinking, so a pause that comes after the
// choice lets the pair be clicked through first.
void BotPlayer::setPaused(bool paused) {
    if (paused == m_isPaused) {
        return;
    }
    m_isPaused = paused;
    Q_EMIT isPausedChanged();
}

BotPlayer::SecondsRange BotPlayer::thinkTimeRange() const {
    return m_thinkTimeOverride.value_or(duel::levelThinkTime(m_difficulty));
}

BotPlayer::SecondsRange BotPlayer::moveSpeedRange() const {
    return m_moveSpeedOverride.value_or(duel::levelMoveTime(m_difficulty));
}

// ---------------------------------------------------------------------------------------------
// Starting and stopping

void BotPlayer::start(DivozizViewModel* board) {
    stop();
    if (!board) {
        return;
    }
    m_vm = board;
    m_combo.reset();
    m_lastDeliveredCombo.reset();
    // Both watches see the board's current value at once, then every change.
    m_winConnection =
        connect(board, &DivozizViewModel::gameStateChanged, this, &BotPlayer::handleBoardState);
    m_comboConnection =
        connect(board, &DivozizViewModel::comboCountChanged, this, &BotPlayer::handleCombo);
    handleBoardState();
    handleCombo();
    m_playing = true;
    beginTurn();
}

void BotPlayer::stop() {
    // Kept before endLoop() clears it; the release of a false click below depends on it.
    const bool wasPlaying = m_playing;
    endLoop();
    // The watches are cut before the tap below, so that tap cannot send a win or power-up signal
    // from this bot.
    disconnect(m_winConnection);
    disconnect(m_comboConnection);
    m_pair.reset();
    setSelectedTileID({});
    if (DivozizViewModel* board = m_vm.data()) {
        // A false click stopped halfway lets go of its tile, as its second click would have.
        if (wasPlaying && m_falseClickTile && board->selectedTile() == m_falseClickTile) {
            tap(*m_falseClickTile);
        }
        board->setBotFocusTileIDs({});
    }
    m_falseClickTile.reset();
    setThinking(false);
    m_vm.clear();
}

// Ends the turns but keeps the board and its two watches: a bot whose loop ended on an empty board
// can still report the win. stop() is what lets go of the board.
void BotPlayer::endLoop() {
    m_playing = false;
    m_playTask.cancel();
}

// The step is a member function run when the wait is over. The flag is tested again at that
// moment, so a step cannot run after endLoop().
void BotPlayer::waitThen(double seconds, Step step) {
    m_playTask = Scheduler::shared().after(toDuration(seconds), this, [this, step] {
        if (m_playing) {
            (this->*step)();
        }
    });
}

double BotPlayer::draw(SecondsRange range) const {
    SystemRandomSource source;
    return randomClosed(source, range.lowest, range.highest);
}

// ---------------------------------------------------------------------------------------------
// One turn

void BotPlayer::beginTurn() {
    // Step 1 to 4. Held, done, or time to think.
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        endLoop();
        return;
    }
    if (m_isPaused) {
        waitThen(kPausePoll, &BotPlayer::beginTurn);
        return;
    }
    if (board->remainingTileCount() == 0) {
        endLoop();
        return;
    }
    setThinking(true);
    waitThen(draw(thinkTimeRange()), &BotPlayer::afterThinking);
}

void BotPlayer::afterThinking() {
    // Step 5.
    setThinking(false);
    holdAfterThinking();
}

void BotPlayer::holdAfterThinking() {
    // Step 6. A hold after thinking goes on at once when it is lifted, without thinking again.
    if (m_isPaused) {
        waitThen(kPausePoll, &BotPlayer::holdAfterThinking);
        return;
    }
    choose();
}

void BotPlayer::choose() {
    // Step 7 and 8. A pair, or the wait before the free reshuffle; a beginner's false click.
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        endLoop();
        return;
    }
    // The pair is held as copies of the two tiles, so the later clicks do not depend on positions
    // in the board's list, which may change during the waits.
    m_pair = chooseMove(*board);
    if (!m_pair) {
        waitThen(kNoMoveWait, &BotPlayer::afterNoMove);
        return;
    }
    if (duel::makesFalseClicks(m_difficulty)) {
        SystemRandomSource source;
        if (randomHalfOpen(source, 0.0, 1.0) < duel::kFalseClickChance) {
            falseClick();
            return;
        }
    }
    firstClick();
}

void BotPlayer::afterNoMove() {
    // Step 7.2 to 7.4. The board may have reshuffled itself meanwhile.
    DivozizViewModel* board = m_vm.data();
    // When the board reports itself stuck, the bot ends its loop instead of shuffling once more.
    if (!board || board->isStuck()) {
        endLoop();
        return;
    }
    if (board->hasAvailableMoves()) {
        beginTurn();
        return;
    }
    // Counted before the limit is checked, so the attempt that passes the limit ends the loop
    // without a shuffle. The count is kept by the board, and AutoPlayController::poll() reads the
    // same one.
    board->countAutoShuffle();
    if (board->autoShuffleCount() > kMaxOwnReshuffles) {
        endLoop();
        return;
    }
    board->shuffleBoard(true);
    waitThen(kAfterShuffleWait, &BotPlayer::beginTurn);
}

void BotPlayer::falseClick() {
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        endLoop();
        return;
    }
    const auto& tiles = board->allTiles();
    const auto candidates = duel::falseClickCandidates(tiles, m_pair->first.id);
    if (candidates.empty()) {
        firstClick();
        return;
    }
    auto source = systemDraws();
    const DivozizTile& wrong = tiles[*randomElement(source, candidates)];
    const QString id = connect::tileIdText(wrong.id);
    // Remembered before the tap, so that stop() can release the tile if the bot is stopped during
    // the hold.
    m_falseClickTile = wrong.id;
    setSelectedTileID(id);
    setFocus({id});
    tap(wrong.id);
    waitThen(kFalseClickHold, &BotPlayer::releaseFalseClick);
}

void BotPlayer::releaseFalseClick() {
    if (m_falseClickTile) {
        tap(*m_falseClickTile);
    }
    m_falseClickTile.reset();
    setSelectedTileID({});
    // m_pair still holds the choice made before the false click, so the turn goes on without
    // thinking or choosing again.
    waitThen(kAfterFalseClickWait, &BotPlayer::firstClick);
}

void BotPlayer::firstClick() {
    // Step 9 to 11.
    const QString first = connect::tileIdText(m_pair->first.id);
    setSelectedTileID(first);
    setFocus({first});
    tap(m_pair->first.id);
    // The hold is fixed at the first click. An override counts only when holding is switched on;
    // otherwise the hold is 0 and afterMove() goes straight to the second click.
    m_hold = m_holdsPairBeforeMatch ? m_pairDwellOverride.value_or(kDefaultPairHold) : 0.0;
    waitThen(draw(moveSpeedRange()), &BotPlayer::afterMove);
}

void BotPlayer::afterMove() {
    // Step 12. With a hold both tiles are marked for a while; without, only the second.
    const QString first = connect::tileIdText(m_pair->first.id);
    const QString second = connect::tileIdText(m_pair->second.id);
    if (m_hold > 0) {
        setFocus({first, second});
        waitThen(m_hold, &BotPlayer::secondClick);
        return;
    }
    setFocus({second});
    secondClick();
}

void BotPlayer::secondClick() {
    // Step 13 and 14. The click goes to the chosen tile even if the board changed meanwhile.
    setSelectedTileID(connect::tileIdText(m_pair->second.id));
    tap(m_pair->second.id);
    waitThen(kSettleWait, &BotPlayer::settle);
}

void BotPlayer::settle() {
    // The pair is dropped whether or not the board accepted it. A refused pair simply leads to a
    // new turn with a fresh choice.
    m_pair.reset();
    setSelectedTileID({});
    setFocus({});
    beginTurn();
}

// ---------------------------------------------------------------------------------------------
// The board

std::optional<std::pair<BotPlayer::DivozizTile, BotPlayer::DivozizTile>> BotPlayer::chooseMove(
    DivozizViewModel& board) const {
    const connect::BoardGeometry geometry{board.boardShape(), board.difficulty(), board.is3DMode()};
    duel::BotBoardQueries queries;
    // Borrowed, not copied: this pointer and the lambdas below refer to the board, so the queries
    // must not outlive this call.
    queries.tiles = &board.allTiles();
    queries.widthUnits = geometry.widthUnits();
    queries.heightUnits = geometry.heightUnits();
    queries.liveTiles = static_cast<std::size_t>(board.remainingTileCount());
    queries.connects = [&board](const DivozizTile& a, const DivozizTile& b) {
        return board.findConnectionPath(connect::standardQuery(a, b)).has_value();
    };
    queries.keepsMovesAfterRemoving = [&board](const connect::TileId& a, const connect::TileId& b) {
        return board.keepsMovesAfterRemoving(a, b);
    };
    auto source = systemDraws();
    const auto pair = duel::chooseMove(queries, m_difficulty, m_avoidsDeadEnds, source);
    if (!pair) {
        return std::nullopt;
    }
    const auto& tiles = board.allTiles();
    // The rules answer with two positions in the tile list, turned into tiles here before any
    // click can change the list.
    return std::pair{tiles[pair->first], tiles[pair->second]};
}

void BotPlayer::tap(const connect::TileId& id) {
    DivozizViewModel* board = m_vm.data();
    if (!board) {
        return;
    }
    // The board finds the tile by its id and decides what the click does; a refused click is lost.
    DivozizTile tile;
    tile.id = id;
    board->tapTile(tile);
}

void BotPlayer::setFocus(const QStringList& ids) {
    if (DivozizViewModel* board = m_vm.data()) {
        board->setBotFocusTileIDs(ids);
    }
}

void BotPlayer::setThinking(bool thinking) {
    if (thinking == m_isThinking) {
        return;
    }
    m_isThinking = thinking;
    Q_EMIT isThinkingChanged();
}

void BotPlayer::setSelectedTileID(const QString& id) {
    if (id == m_selectedTileID) {
        return;
    }
    m_selectedTileID = id;
    Q_EMIT selectedTileIDChanged();
}

void BotPlayer::handleBoardState() {
    const DivozizViewModel* board = m_vm.data();
    if (board && board->gameState() == connect::GameState::won) {
        Q_EMIT opponentWon();
    }
}

void BotPlayer::handleCombo() {
    const DivozizViewModel* board = m_vm.data();
    if (!board) {
        return;
    }
    const int combo = board->comboCount();
    // An empty last value equals no count, so the first one passes, even zero; after that a
    // repeated count is not observed twice and cannot earn a second power-up.
    if (m_lastDeliveredCombo == combo) {
        return;
    }
    m_lastDeliveredCombo = combo;
    if (const auto earned = m_combo.observe(combo)) {
        Q_EMIT powerUpReceived(*earned);
    }
}
