/*
 * Plays directions on one board value and keeps a separate tile list that trails it while a move
 * slides. move() changes m_game at once, publishes the sliding tiles and leaves the result to a
 * timed task, which settles the tiles and then calls finishMove(). While m_animating is set, new
 * directions queue, and undo, hint and loadPosition are refused. Late callbacks are checked
 * against two counters, m_gameSerial for settlements and m_boardGeneration for hints, so code that
 * replaces the board must raise the generation. Most state goes through setters that signal the
 * view when a value changes.
 */
#include "bump/MergeGameModel.h"

#include <QVariantMap>
#include <algorithm>
#include <map>

#include "bump/MergeHaptic.h"
#include "bump/MergeProgress.h"
#include "bump/MergeSound.h"
#include "bump/rules/MoveSettlement.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/L10n.h"
#include "foundation/Published.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/MemoryRelease.h"

namespace {

std::uint64_t randomSeed() {
    return SystemRandomSource{}.next();
}

QString uuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces);
}

}  // namespace

MergeGameModel::MergeGameModel(QObject* parent) : MergeGameModel(MergeProgress::shared(), parent) {}

MergeGameModel::MergeGameModel(MergeProgress& progress, QObject* parent)
    : QObject(parent),
      m_progress(progress),
      m_game(kStartSide, randomSeed()),
      m_search(makeBestMoveTask) {
    rebuildTiles();
    // canUndo and canHint depend on the Orb balance, so a change of balance has to refresh both
    // buttons.
    connect(&EconomyManager::shared(), &EconomyManager::orbBalanceChanged, this,
            &MergeGameModel::actionsChanged);
    // The note's text is built when it is read, so a new language only needs the signal, and only
    // while a note is shown.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        if (m_zenCleared) {
            Q_EMIT zenNoteChanged();
        }
    });
}

MergeGameModel::~MergeGameModel() = default;

// ---------------------------------------------------------------------------------------------
// New games

void MergeGameModel::newGame(const MergeMode& mode, std::optional<std::uint64_t> seed) {
    // What the last board's views held goes back to the system once they are gone.
    MemoryRelease::releaseFreedMemorySoon();
    // Step 1 and 2.
    progress().flush();
    // The hook runs while the old mode and board are still in place.
    callOnNewGame();
    // Step 3 to 5.
    const bool modeChanges = !(m_mode == mode);
    // The comparison with the old mode has to come before this assignment, or modeChanged would
    // never be raised.
    m_mode = mode;
    m_game = MergeGame(mode.boardSide(), seed.value_or(randomSeed()));
    // A settlement still due belongs to the game before; it must not land on this one.
    ++m_gameSerial;
    m_settlement.cancel();
    newBoardGeneration();
    // Step 6 to 8.
    m_history.clear();
    // The bot's last move went with the cancelled settlement, so the mark must not reach the new
    // game.
    m_settlingBotMove = false;
    setOutcome(MergeOutcome::playing);
    setReachedWin(false);
    setShowWinBanner(false);
    setAssisted(false);
    setHintDirection(std::nullopt);
    setLevelUp(std::nullopt);
    setFlash(std::nullopt);
    setKongFlash(std::nullopt);
    setZenCleared(std::nullopt);
    // The timers of these sparks keep running; each looks for its own id, finds none and removes
    // nothing.
    m_sparks.clear();
    publishSparks();
    setEarnedStars(0);
    setIsNewBest(false);
    // The cancelled settlement can no longer end the slide. If this stayed true, every move of the
    // new game would only be queued.
    m_animating = false;
    m_pending.reset();
    // Step 9 and 10.
    m_suitsSeen = mergeSuitRaw(mergeSuitOfLevel(m_game.best()));
    rebuildTiles();
    if (modeChanges) {
        Q_EMIT modeChanged();
    }
    // These signals wait until board, tiles and outcome all belong to the new game; gameStarted
    // comes last so that its listeners find everything in place.
    Q_EMIT gameChanged();
    Q_EMIT actionsChanged();
    Q_EMIT gameStarted();
}

bool MergeGameModel::loadPosition(const MergeGame::Snapshot& position) {
    // The slide is tested first, so restore() cannot change the board under a settlement that is
    // still due.
    if (m_animating || !m_game.restore(position)) {
        return false;
    }
    newBoardGeneration();
    m_history.clear();
    m_pending.reset();
    setHintDirection(std::nullopt);
    m_suitsSeen = mergeSuitRaw(mergeSuitOfLevel(m_game.best()));
    rebuildTiles();
    Q_EMIT gameChanged();
    Q_EMIT actionsChanged();
    return true;
}

void MergeGameModel::newClassic(int n) {
    if (n >= MergeGame::kMinSide && n <= MergeGame::kMaxSide) {
        newGame(MergeMode::classic(n));
    }
}

void MergeGameModel::newZen(int n) {
    if (n >= MergeGame::kMinSide && n <= MergeGame::kMaxSide) {
        newGame(MergeMode::zen(n));
    }
}

void MergeGameModel::newJourney(int levelId) {
    if (const auto spec = MergeLevelSpec::withId(levelId)) {
        newGame(MergeMode::journey(*spec));
    }
}

void MergeGameModel::newGameSameMode() {
    // The argument is m_mode itself, so newGame finds no change of mode and does not raise
    // modeChanged.
    newGame(m_mode);
}

void MergeGameModel::callOnNewGame() {
    if (m_onNewGame) {
        m_onNewGame();
    }
    Q_EMIT roomChangeRequested();
}

// ---------------------------------------------------------------------------------------------
// Moves

void MergeGameModel::moveRaw(int direction) {
    if (const auto parsed = mergeDirectionFromRaw(direction)) {
        move(*parsed);
    }
}

void MergeGameModel::move(MergeDirection direction) {
    // Step 1. Guards.
    if (m_showWinBanner || m_outcome == MergeOutcome::lost ||
        (m_mode.isJourney() && m_outcome != MergeOutcome::playing)) {
        return;
    }
    // Step 2. A move during the slide waits; the newest one wins.
    if (m_animating) {
        // Left and then up during one slide leaves only up waiting.
        m_pending = direction;
        return;
    }
    // Step 3 to 5.
    MergeGame::Snapshot snapshot = m_game.snapshot();
    MergeMoveResult result = m_game.move(direction);
    if (!result.moved) {
        SoundManager::shared().playEffect(SoundEffect::error);
        return;
    }
    // Recorded now because the bot may be switched off during the slide, and the settlement must
    // still know who made this move.
    m_settlingBotMove = m_botDriven;
    // Step 6 and 7.
    m_history.push_back(std::move(snapshot));
    // The 61st entry pushes out the oldest, so at most 60 moves can be undone.
    if (m_history.size() > kHistoryLimit) {
        m_history.erase(m_history.begin());
    }
    newBoardGeneration();
    setHintDirection(std::nullopt);
    m_animating = true;
    // Step 8 and 9.
    startFlash(direction);
    if (detectKong(result.merges, direction)) {
        startKong();
    }
    // Step 10. Each tile slides to its target; the two sources of a merge are marked dying.
    std::vector<MergeBoardTile> sliding = m_tiles;
    // Collects the tiles that arrive at each cell. If tiles 7 and 8 both slide to cell 0, the
    // entry for 0 is {7, 8}, and a merge there marks both as dying.
    std::map<int, std::vector<int>> idsByTarget;
    for (const auto& slide : result.slides) {
        const auto tile = std::find_if(sliding.begin(), sliding.end(), [&](const auto& t) {
            return t.index == slide.from && !t.dying;
        });
        if (tile == sliding.end()) {
            continue;
        }
        tile->index = slide.to;
        idsByTarget[slide.to].push_back(tile->id);
    }
    for (const auto& merge : result.merges) {
        for (int id : idsByTarget[merge.to]) {
            for (auto& tile : sliding) {
                if (tile.id == id) {
                    tile.dying = true;
                }
            }
        }
    }
    publishTiles(std::move(sliding), TileTransition::slide);
    Q_EMIT gameChanged();
    Q_EMIT actionsChanged();
    Q_EMIT moveStarted(direction);
    // Step 11. The settlement carries the game it belongs to.
    const std::uint64_t serial = m_gameSerial;
    // The result is moved into the task, so every other use of it in this method has to come
    // before this point.
    m_settlement =
        Scheduler::shared().after(kSlide, this, [this, serial, result = std::move(result)] {
            if (serial != m_gameSerial) {
                return;
            }
            // The tiles settle first because finishMove may play the queued direction, and that
            // move starts from m_tiles, which must no longer hold dying tiles.
            applyMoveToTiles(result);
            finishMove(result.merges);
        });
}

// Replaces the dying sources of each merge with one new tile of the merged level and adds the
// spawned tiles. Tiles that only slid keep their ids, so the view can follow them from one list to
// the next.
void MergeGameModel::applyMoveToTiles(const MergeMoveResult& result) {
    std::vector<MergeBoardTile> settled;
    settled.reserve(m_tiles.size());
    std::copy_if(m_tiles.begin(), m_tiles.end(), std::back_inserter(settled),
                 [](const MergeBoardTile& tile) { return !tile.dying; });
    for (const auto& merge : result.merges) {
        settled.push_back({takeTileId(), merge.level, merge.to, false, true, false});
    }
    for (const auto& spawn : result.spawned) {
        settled.push_back({takeTileId(), spawn.level, spawn.index, false, false, true});
    }
    publishTiles(std::move(settled), TileTransition::settle);
}

bool MergeGameModel::detectKong(const std::vector<MergeMoveResult::Merge>& merges,
                                MergeDirection direction) const {
    return mergeIsKong(merges, direction, m_game.n());
}

void MergeGameModel::rebuildTiles() {
    rebuildTiles(TileTransition::none);
}

void MergeGameModel::rebuildTiles(TileTransition transition) {
    std::vector<MergeBoardTile> rebuilt;
    const auto& cells = m_game.cells();
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell] != kMergeEmptyLevel) {
            rebuilt.push_back({takeTileId(), cells[cell], static_cast<int>(cell)});
        }
    }
    publishTiles(std::move(rebuilt), transition);
}

int MergeGameModel::takeTileId() {
    // A new game does not reset the counter, so its tiles never share an id with those of the game
    // before.
    return m_nextTileId++;
}

void MergeGameModel::publishTiles(std::vector<MergeBoardTile> tiles, TileTransition transition) {
    // The transition is announced before the list changes, so the view already knows how to
    // animate the tiles when they arrive.
    if (m_tileTransition != transition) {
        m_tileTransition = transition;
        Q_EMIT tileTransitionChanged();
    }
    m_tiles = std::move(tiles);
    m_tileList.publish(m_tiles);
}

// ---------------------------------------------------------------------------------------------
// Undo and hint

void MergeGameModel::undo() {
    // Step 1 and 2.
    if (m_history.empty() || m_outcome == MergeOutcome::won || m_animating) {
        return;
    }
    // Payment is the last check, so an undo refused above costs nothing; in Zen spendOrbs is not
    // called at all.
    if (!m_mode.isZen() && !EconomyManager::shared().spendOrbs(kUndoCost)) {
        return;
    }
    // Step 3 to 5.
    m_game.restore(m_history.back());
    m_history.pop_back();
    newBoardGeneration();
    setAssisted(true);
    // This brings a lost game back into play; a won one was turned away above.
    setOutcome(MergeOutcome::playing);
    setShowWinBanner(false);
    setHintDirection(std::nullopt);
    rebuildTiles();
    Q_EMIT gameChanged();
    Q_EMIT actionsChanged();
}

void MergeGameModel::hint() {
    // Step 1 and 2.
    if ((m_mode.isJourney() && m_outcome != MergeOutcome::playing) || m_animating ||
        m_hintDirection || m_hintPending) {
        return;
    }
    if (!m_mode.isZen() && !EconomyManager::shared().spendOrbs(kHintCost)) {
        return;
    }
    // Step 3 to 5. The answer counts only for the board it was asked for.
    setAssisted(true);
    SoundManager::shared().playEffect(SoundEffect::hint);
    // Set before the search starts: a runner that answers at once clears the flag inside the call,
    // and setting it afterwards would block all later hints.
    m_hintPending = true;
    const std::uint64_t generation = m_boardGeneration;
    m_hintSearch = m_search(this, m_game, [this, generation](std::optional<MergeDirection> found) {
        // Cleared even when the answer is for an older board; otherwise no further hint could be
        // asked for.
        m_hintPending = false;
        if (generation == m_boardGeneration) {
            setHintDirection(found);
        }
    });
}

bool MergeGameModel::canUndo() const {
    return !m_history.empty() && m_outcome != MergeOutcome::won &&
           (m_mode.isZen() || EconomyManager::shared().orbBalance() > 0);
}

bool MergeGameModel::canHint() const {
    return (m_mode.isZen() || EconomyManager::shared().orbBalance() >= kHintCost) &&
           !m_hintDirection && m_outcome != MergeOutcome::lost;
}

std::optional<std::int64_t> MergeGameModel::movesLeft() const {
    if (!m_mode.level || !m_mode.level->moveLimit) {
        return std::nullopt;
    }
    // With a limit of 30 and 28 moves played, 2 are left; the count stops at 0 and never goes
    // negative.
    return std::max<std::int64_t>(*m_mode.level->moveLimit - m_game.moves(), 0);
}

// ---------------------------------------------------------------------------------------------
// Effects with timers of their own

void MergeGameModel::addSpark(int index, int intensity, std::int64_t level) {
    const QUuid id = QUuid::createUuid();
    m_sparks.push_back({id, index, intensity, level});
    publishSparks();
    // Several sparks can be alive at once, so each timer removes its own by id; a position in the
    // vector would shift as others expire.
    Scheduler::shared().after(kSparkTime, this, [this, id] {
        std::erase_if(m_sparks, [&](const MergeSpark& spark) { return spark.id == id; });
        publishSparks();
    });
}

void MergeGameModel::publishSparks() {
    m_sparkList.publish(m_sparks);
}

void MergeGameModel::startFlash(MergeDirection direction) {
    const MergeMoveFlash flash{QUuid::createUuid(), direction};
    setFlash(flash);
    Scheduler::shared().after(kFlashTime, this, [this, flash] {
        // The timer clears only the arrow it was started for. If a second move comes 300 ms after
        // the first, the first timer finds a newer flash at 750 ms and leaves it, and the second
        // ends at 1050 ms.
        if (m_flash == flash) {
            setFlash(std::nullopt);
        }
    });
}

void MergeGameModel::startKong() {
    const QUuid id = QUuid::createUuid();
    setKongFlash(id);
    Scheduler::shared().after(kKongTime, this, [this, id] {
        if (m_kongFlash == id) {
            setKongFlash(std::nullopt);
        }
    });
}

// With onlyOwnSuit the timer leaves the toast alone if another suit has taken its place by then.
void MergeGameModel::showLevelUp(MergeSuit suit, std::int64_t level, bool onlyOwnSuit) {
    setLevelUp(MergeLevelUp{QUuid::createUuid(), suit, level});
    Scheduler::shared().after(kToastTime, this, [this, suit, onlyOwnSuit] {
        if (m_levelUp && (!onlyOwnSuit || m_levelUp->suit == suit)) {
            setLevelUp(std::nullopt);
        }
    });
}

void MergeGameModel::labSpark(int level) {
    // Level 5 gives intensity 1, level 9 gives 2 and any other level 3; the haptic is one step
    // higher, so level 9 plays haptic 3.
    const int intensity = level == 5 ? 1 : level == 9 ? 2 : 3;
    const auto cells = static_cast<std::uint64_t>(m_game.n()) * m_game.n();
    addSpark(static_cast<int>(randomBelow(cells)), intensity, level);
    MergeSound::shared().playRun(intensity);
    mergeHaptic(intensity + 1);
}

void MergeGameModel::labKong() {
    startKong();
}

void MergeGameModel::labLevelUp(int level) {
    // Unlike the settlement's toast, the lab's timer clears whatever toast it then finds.
    showLevelUp(mergeSuitOfLevel(level), level, false);
}

void MergeGameModel::labFlash(int direction) {
    if (const auto parsed = mergeDirectionFromRaw(direction)) {
        startFlash(*parsed);
    }
}

// ---------------------------------------------------------------------------------------------
// Published state

void MergeGameModel::setBotDriven(bool driven) {
    publishChange(*this, m_botDriven, driven, &MergeGameModel::botDrivenChanged);
}

void MergeGameModel::setShowWinBanner(bool show) {
    publishChange(*this, m_showWinBanner, show, &MergeGameModel::showWinBannerChanged);
}

void MergeGameModel::setOutcome(MergeOutcome outcome) {
    if (publishChange(*this, m_outcome, outcome, &MergeGameModel::outcomeChanged)) {
        // canUndo and canHint both read the outcome, so their listeners have to hear of it as
        // well.
        Q_EMIT actionsChanged();
    }
}

void MergeGameModel::setReachedWin(bool reached) {
    publishChange(*this, m_reachedWin, reached, &MergeGameModel::reachedWinChanged);
}

void MergeGameModel::setAssisted(bool assisted) {
    publishChange(*this, m_assisted, assisted, &MergeGameModel::assistedChanged);
}

void MergeGameModel::setHintDirection(std::optional<MergeDirection> direction) {
    if (publishChange(*this, m_hintDirection, direction, &MergeGameModel::hintDirectionChanged)) {
        // canHint is false while an arrow is shown, so showing or clearing one changes the Hint
        // button.
        Q_EMIT actionsChanged();
    }
}

void MergeGameModel::setLevelUp(std::optional<MergeLevelUp> levelUp) {
    publishChange(*this, m_levelUp, std::move(levelUp), &MergeGameModel::levelUpChanged);
}

void MergeGameModel::setFlash(std::optional<MergeMoveFlash> flash) {
    publishChange(*this, m_flash, flash, &MergeGameModel::flashChanged);
}

void MergeGameModel::setKongFlash(std::optional<QUuid> kong) {
    publishChange(*this, m_kongFlash, kong, &MergeGameModel::kongFlashChanged);
}

void MergeGameModel::setZenCleared(std::optional<std::int64_t> cleared) {
    // publishChange is not used here because an equal count can still be a new note: clearing 3
    // tiles twice in a row has to raise the serial and signal both times.
    if (!cleared && !m_zenCleared) {
        return;
    }
    m_zenCleared = cleared;
    if (cleared) {
        ++m_zenNoteSerial;
    }
    Q_EMIT zenNoteChanged();
}

void MergeGameModel::setEarnedStars(int stars) {
    publishChange(*this, m_earnedStars, stars, &MergeGameModel::earnedStarsChanged);
}

void MergeGameModel::setIsNewBest(bool newBest) {
    publishChange(*this, m_isNewBest, newBest, &MergeGameModel::isNewBestChanged);
}

std::optional<QString> MergeGameModel::zenNote() const {
    if (!m_zenCleared) {
        return std::nullopt;
    }
    return localizedString("No moves left — cleared %lld small tiles",
                           static_cast<qint64>(*m_zenCleared));
}

QVariantList MergeGameModel::cellList() const {
    QVariantList cells;
    cells.reserve(static_cast<qsizetype>(m_game.cells().size()));
    for (std::int64_t level : m_game.cells()) {
        cells.append(static_cast<int>(level));
    }
    return cells;
}

QVariant MergeGameModel::movesLeftValue() const {
    const auto left = movesLeft();
    // The empty value means there is no limit, which a view must keep apart from 0, when the moves
    // are used up.
    return left ? QVariant(static_cast<qint64>(*left)) : QVariant();
}

int MergeGameModel::hintDirectionValue() const {
    // 0 is a valid direction, so the absence of a hint needs a value outside 0-3.
    return m_hintDirection ? mergeDirectionRaw(*m_hintDirection) : -1;
}

QVariant MergeGameModel::levelUpValue() const {
    if (!m_levelUp) {
        return {};
    }
    // The id is new for each toast, so two toasts with the same suit and level still reach the
    // view as different values.
    return QVariantMap{{QStringLiteral("id"), uuidText(m_levelUp->id)},
                       {QStringLiteral("suit"), mergeSuitRaw(m_levelUp->suit)},
                       {QStringLiteral("level"), static_cast<int>(m_levelUp->level)}};
}

QVariant MergeGameModel::flashValue() const {
    if (!m_flash) {
        return {};
    }
    return QVariantMap{{QStringLiteral("id"), uuidText(m_flash->id)},
                       {QStringLiteral("direction"), mergeDirectionRaw(m_flash->direction)}};
}

QString MergeGameModel::kongFlashValue() const {
    return m_kongFlash ? uuidText(*m_kongFlash) : QString();
}
