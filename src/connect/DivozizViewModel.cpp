#include "connect/DivozizViewModel.h"

#include <QDebug>
#include <algorithm>

#include "connect/ConnectAssets.h"
#include "connect/ConnectQt.h"
#include "connect/rules/Deal.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/L10n.h"
#include "foundation/PreferencesMigration.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Counters.h"
#include "online/GameCenterManager.h"
#include "platform/Defaults.h"
#include "platform/Haptics.h"
#include "platform/MemoryRelease.h"

using namespace connect;

namespace {

void play(SoundEffect effect) {
    SoundManager::shared().playEffect(effect);
}

EconomyManager& economy() {
    return EconomyManager::shared();
}

}  // namespace

DivozizViewModel::DivozizViewModel(QObject* parent)
    : DivozizViewModel(BoardShape::macLandscape, parent) {}

DivozizViewModel::DivozizViewModel(BoardShape boardShape, QObject* parent)
    : QObject(parent),
      m_currentBackground(qtText(kFallbackBackground)),
      m_activeFont(qtText(kDefaultFont)),
      m_activeTileBackground(qtText(kDefaultTileBackground)),
      m_tileModel(new DivozizTileModel(this)),
      m_boardShape(boardShape) {
    setBoardGeometry();
    migrateSandboxPreferences();
    // Experience is one lifetime total shared by every board: each model reads it from the
    // defaults and follows every change, so a win on one board never overwrites another's.
    m_totalXP = storedExperience(Defaults::shared().integer(kTotalXPKey, 0));
    connect(&Defaults::shared(), &Defaults::changed, this, [this](const QString& key) {
        if (key == kTotalXPKey) {
            refreshTotalXP();
        }
    });
    GameCenterManager::shared();
    SoundManager& sound = SoundManager::shared();
    m_isMuted = sound.isSfxMuted();
    m_isMusicMuted = sound.isMusicMuted();
    connect(&sound, &SoundManager::sfxMutedChanged, this, [this] {
        assign(m_isMuted, SoundManager::shared().isSfxMuted(), &DivozizViewModel::isMutedChanged);
    });
    connect(&sound, &SoundManager::musicMutedChanged, this, [this] {
        assign(m_isMusicMuted, SoundManager::shared().isMusicMuted(),
               &DivozizViewModel::isMusicMutedChanged);
    });
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this,
            &DivozizViewModel::rankTitleChanged);
    applyRoomBackground();
}

DivozizViewModel::~DivozizViewModel() = default;

// ---------------------------------------------------------------------------------------------
// Rooms and settings

void DivozizViewModel::advanceRoom(const std::set<GameEnvironment>& excluding) {
    // Step 1 to 3. The next room of the rotation, refilled and shuffled when it runs out; none
    // when every environment is excluded.
    SystemRandomSource system;
    const auto next =
        m_roomQueue.next(excluding, shownRoom(m_environment, m_backgroundVariant), system);
    if (!next) {
        return;
    }
    m_backgroundVariant = next->plate;
    setCurrentEnvironment(next->environment);
    // Step 4.
    applyRoomBackground();
}

bool DivozizViewModel::advanceRoomExcluding(const QStringList& environmentNames) {
    std::set<GameEnvironment> excluding;
    for (const QString& name : environmentNames) {
        const auto environment = scenery::environmentFromRawName(name.toStdString());
        if (!environment) {
            // A caller that names no environment would exclude nothing without knowing it.
#ifndef QT_NO_DEBUG
            qWarning().noquote() << QStringLiteral(
                                        "[DivozizViewModel] advanceRoomExcluding: \"%1\" is no "
                                        "environment; the room stays")
                                        .arg(name);
#endif
            return false;
        }
        excluding.insert(*environment);
    }
    advanceRoom(excluding);
    return true;
}

void DivozizViewModel::applyRoomBackground() {
    const Plate plate = roomBackdrop(m_environment, m_backgroundVariant, [](std::string_view name) {
        return ConnectAssets::pictureExists(qtText(name));
    });
    setCurrentBackground(qtText(plate.name), plate.atmosphere);
    if (ConnectAssets::pictureExists(m_currentBackground)) {
        Q_EMIT backdropPictureReady(m_currentBackground);
    }
}

void DivozizViewModel::applyBoardSettings(const PendingBoardSettings& settings) {
    setDifficulty(settings.difficulty);
    setLayoutType(settings.layoutType);
    set3DMode(settings.is3DMode);
    setHardMode(settings.isHardMode);
    setCurrentEnvironment(settings.environment);
    applyRoomBackground();
    setCurrentTileSet(settings.tileSet);
}

PendingBoardSettings DivozizViewModel::boardSettings() const {
    return {m_difficulty, m_layoutType, m_is3DMode, m_isHardMode, m_environment, m_tileSet};
}

void DivozizViewModel::toggleSoundEffects() {
    SoundManager& sound = SoundManager::shared();
    sound.setSfxMuted(!sound.isSfxMuted());
    assign(m_isMuted, sound.isSfxMuted(), &DivozizViewModel::isMutedChanged);
    if (!m_isMuted) {
        play(SoundEffect::click);
    }
}

void DivozizViewModel::toggleMusic() {
    SoundManager& sound = SoundManager::shared();
    sound.setMusicMuted(!sound.isMusicMuted());
    assign(m_isMusicMuted, sound.isMusicMuted(), &DivozizViewModel::isMusicMutedChanged);
}

void DivozizViewModel::enterPlaying() {
    applyRoomBackground();
    setGameState(GameState::playing);
}

void DivozizViewModel::returnToMenu() {
    m_timerTask.cancel();
    ++m_boardGeneration;
    if (const auto pending = std::exchange(m_pending, std::nullopt)) {
        applyBoardSettings(*pending);
    }
    SoundManager::shared().startMusic(SoundManager::kMusicVolume);
    setGameState(GameState::menu);
}

QString DivozizViewModel::rankTitleForXP(qint64 xp) {
    return localizedString(connect::rankTitleForXP(xp).data());
}

// ---------------------------------------------------------------------------------------------
// A new board

void DivozizViewModel::startNewGame(std::optional<std::uint64_t> seed, bool playSound,
                                    bool startClock) {
    // Step 1. Waiting settings.
    if (const auto pending = std::exchange(m_pending, std::nullopt)) {
        applyBoardSettings(*pending);
    }
    // What the old board's views held goes back to the system once they are gone.
    MemoryRelease::releaseFreedMemorySoon();
    // Step 2 and 3. The clock stops and the play state starts afresh; a free reshuffle still
    // pending for the old board will find it gone.
    m_timerTask.cancel();
    ++m_boardGeneration;
    setTimeElapsed(0);
    setCurrentScore(0);
    setCombo({});
    assign(m_isRankUp, false, &DivozizViewModel::isRankUpChanged);
    setShuffleRotation(0);
    setHintOpacity(0);
    setZoomEnabled(false);
    setSelected(std::nullopt);
    setHinted({});
    setLastMatchPath({});
    assign(m_isNewRecord, false, &DivozizViewModel::isNewRecordChanged);
    if (!m_history.empty()) {
        m_history.clear();
        Q_EMIT moveHistoryChanged();
    }
    clearDuelEffects();
    setAutoShuffleCount(0);
    // Step 4 to 9. The deal, from the board's own generator when it has a seed.
    if (seed) {
        m_seededRNG = SeededRandomNumberGenerator::fromSeed(*seed);
    } else {
        m_seededRNG.reset();
    }
    auto source = draws();
    DealtBoard dealt =
        dealBoard({m_boardShape, m_difficulty, m_layoutType, m_is3DMode, m_isHardMode, m_tileSet},
                  source, newTileId);
    assign(m_activeFont, qtText(dealt.font), &DivozizViewModel::activeFontChanged);
    assign(m_activeTileBackground, qtText(dealt.tileBackground),
           &DivozizViewModel::activeTileBackgroundChanged);
    m_board = std::move(dealt.board);
    m_hasDealt = true;
    publishTiles();
    // Step 10 and 11. The par time.
    assign<qint64>(m_currentBestTime,
                   storedBestTime(Defaults::shared().optionalInteger(
                       qtText(bestTimeKey(m_is3DMode, m_difficulty)))),
                   &DivozizViewModel::currentBestTimeChanged);
    assign(m_targetTime, connect::targetTime(m_currentBestTime, m_difficulty),
           &DivozizViewModel::targetTimeChanged);
    // Step 12 and 13.
    if (playSound) {
        play(SoundEffect::restart);
        Haptics::perform(Haptics::Pattern::generic);
    }
    if (startClock) {
        startTimer();
    }
}

// ---------------------------------------------------------------------------------------------
// Play

bool DivozizViewModel::tapTile(const QString& tileId) {
    const auto id = tileIdFromText(tileId);
    return id ? tapTile(*id) : false;
}

bool DivozizViewModel::tapTile(const TileId& id) {
    // Step 1. Clicks that cannot act. The tile's state is the board's: no stale copy in the
    // caller's hands can pick a removed tile or pair two different faces.
    const auto found = m_board.indexOf(id);
    if (m_isFrozen || !found) {
        return false;
    }
    const DivozizTile tile = m_board.tiles()[*found];
    if (tile.isEmpty || tile.isCovered) {
        return false;
    }
    const auto selected = m_selected ? liveTile(*m_selected) : std::nullopt;
    if (!selected || selected->isCovered) {
        // Step 2. First tile (also when the old selection can no longer be picked).
        setSelected(tile.id);
        play(SoundEffect::click);
        Haptics::perform(Haptics::Pattern::generic);
    } else if (tile.id == selected->id) {
        // Step 3. The same tile again.
        setSelected(std::nullopt);
        Haptics::perform(Haptics::Pattern::generic);
    } else if (auto path = sameFace(*selected, tile) ? m_board.connectionPath(*selected, tile)
                                                     : std::nullopt) {
        // Step 4 and 5.
        matchTiles(*selected, tile, std::move(*path));
        return true;
    } else {
        // Step 6. A mismatch: the clicked tile becomes the selection.
        setSelected(tile.id);
        play(SoundEffect::error);
        Haptics::perform(Haptics::Pattern::generic);
        auto combo = m_combo;
        combo.mismatch();
        setCombo(combo);
    }
    // Step 7.
    publishTiles();
    return false;
}

void DivozizViewModel::matchTiles(const DivozizTile& first, const DivozizTile& second, Path path) {
    saveSnapshot();
    setLastMatchPath(std::move(path));
    assign(m_lastMatchZ, std::max(first.z, second.z), &DivozizViewModel::lastMatchZChanged);
    Q_EMIT gameEvents(DivozizGameEvent::match(first, second));
    // Gravity (flat hard boards) and the covered flags follow inside the board.
    m_board.removePair(first.id, second.id);
    setSelected(std::nullopt);
    setHinted({});
    // The pair is scored before the board is checked for the win, so the win's experience
    // includes the last pair's points.
    scoreMatch();
    publishTiles();
    afterRemoval();
    play(SoundEffect::match);
    Haptics::perform(Haptics::Pattern::alignment);
    Scheduler::shared().after(kMatchLineLife, this, [this] { clearMatchPath(); });
}

void DivozizViewModel::clearMatchPath() {
    setLastMatchPath({});
}

void DivozizViewModel::removePair(const TileId& id1, const TileId& id2) {
    m_board.removePair(id1, id2);
    publishTiles();
    afterRemoval();
}

void DivozizViewModel::afterRemoval() {
    if (m_board.isCleared()) {
        checkForWin();
        return;
    }
    if (!m_board.hasAvailableMoves()) {
        setAutoShuffleCount(m_autoShuffleCount + 1);
        // The re-deal belongs to this board: a new deal or the menu in the meantime skips it, so
        // it can never consume the seeded draws of a fresh duel board.
        const std::uint64_t generation = m_boardGeneration;
        Scheduler::shared().after(kFreeReshuffleDelay, this, [this, generation] {
            if (generation == m_boardGeneration) {
                shuffleBoard(true);
            }
        });
    }
}

void DivozizViewModel::saveSnapshot() {
    m_history.push({m_board.tiles(), m_currentScore, m_combo.multiplier});
    Q_EMIT moveHistoryChanged();
}

void DivozizViewModel::undoMove() {
    if (m_history.empty()) {
        return;
    }
    if (economy().orbBalance() < EconomyManager::kUndoCost) {
        play(SoundEffect::error);
        Haptics::perform(Haptics::Pattern::generic);
        return;
    }
    auto snapshot = m_history.pop();
    Q_EMIT moveHistoryChanged();
    economy().spendForUndo();
    restoreSnapshot(std::move(*snapshot));
    Q_EMIT gameEvents(DivozizGameEvent::undo());
    play(SoundEffect::click);
}

void DivozizViewModel::restoreSnapshot(GameSnapshot snapshot) {
    // The combo chain, its window, the clock and the free-reshuffle count run on: an undo does
    // not break a running chain.
    m_board.setTiles(std::move(snapshot.tiles));
    setCurrentScore(snapshot.score);
    auto combo = m_combo;
    combo.multiplier = snapshot.combo;
    setCombo(combo);
    setLastMatchPath({});
    setSelected(std::nullopt);
    setHinted({});
    m_board.updateCoveredFlags();
    publishTiles();
}

void DivozizViewModel::scoreMatch() {
    auto combo = m_combo;
    const qint64 points = combo.scoreMatch(Scheduler::shared().nowMs());
    setCombo(combo);
    setCurrentScore(counters::saturatingAdd(m_currentScore, points));
}

void DivozizViewModel::startTimer() {
    m_timerTask.cancel();
    // A restarted clock continues from the time shown.
    const qint64 start = Scheduler::shared().nowMs() - m_timeElapsed * 1000;
    m_timerTask = Scheduler::shared().every(kClockTick, this, [this, start] {
        setTimeElapsed((Scheduler::shared().nowMs() - start) / 1000);
    });
}

void DivozizViewModel::checkForWin() {
    if (!m_board.isCleared()) {
        return;
    }
    m_timerTask.cancel();
    // What the board records is decided at once from the board and the stored records; each
    // part is then stored, paid and published in turn.
    Defaults& defaults = Defaults::shared();
    ClearedBoard board;
    board.elapsedSeconds = m_timeElapsed;
    board.targetTime = m_targetTime;
    board.score = m_currentScore;
    board.storedBestTime = defaults.optionalInteger(qtText(bestTimeKey(m_is3DMode, m_difficulty)));
    board.storedExperience = defaults.integer(kTotalXPKey, 0);
    board.shownExperience = m_totalXP;
    board.isAutoPlaying = m_isAutoPlaying;
    board.isDuelBoard = m_isDuelBoard;
    board.earnsExperience = m_earnsExperience;
    const WinRecords records = recordsOfWin(board);
    if (records.isNewRecord) {
        saveBestTime();
        economy().addOrbs(EconomyManager::kBestTimeReward);
    }
    if (records.countsHumanWin) {
        ReviewPrompter::shared().recordHumanWin();
    }
    awardWinXP(records);
    play(SoundEffect::win);
    Haptics::perform(Haptics::Pattern::alignment);
    setGameState(GameState::won);
}

void DivozizViewModel::saveBestTime() {
    Defaults::shared().set(qtText(bestTimeKey(m_is3DMode, m_difficulty)), m_timeElapsed);
    assign(m_currentBestTime, m_timeElapsed, &DivozizViewModel::currentBestTimeChanged);
    assign(m_isNewRecord, true, &DivozizViewModel::isNewRecordChanged);
}

void DivozizViewModel::awardWinXP(const WinRecords& records) {
    setCurrentScore(records.score);
    // Every model follows the one stored total, which other boards may have raised since this
    // one was made: the rule added this board to the stored value.
    if (records.experience) {
        Defaults::shared().set(kTotalXPKey, static_cast<qint64>(*records.experience));
    }
    refreshTotalXP();
    if (records.submitsScores) {
        GameCenterManager& gameCenter = GameCenterManager::shared();
        gameCenter.submitScore(m_totalXP, GameCenterManager::leaderboardTotalXP);
        gameCenter.submitScore(m_timeElapsed, GameCenterManager::leaderboardBestTime);
    }
    if (records.isRankUp) {
        assign(m_isRankUp, true, &DivozizViewModel::isRankUpChanged);
    }
}

void DivozizViewModel::refreshTotalXP() {
    setTotalXP(storedExperience(Defaults::shared().integer(kTotalXPKey, 0)));
}

// ---------------------------------------------------------------------------------------------
// Shuffle, rescue and hint

void DivozizViewModel::shuffleBoard(bool free) {
    if (!free) {
        if (economy().orbBalance() < EconomyManager::kShuffleCost) {
            play(SoundEffect::error);
            Haptics::perform(Haptics::Pattern::generic);
            return;
        }
        // The paid shuffle is one undo step; its snapshot is taken before the charge.
        saveSnapshot();
        economy().spendForShuffle();
        Haptics::perform(Haptics::Pattern::generic);
    }
    redealFaces(true);
}

void DivozizViewModel::redealFaces(bool withSound) {
    // The one re-deal of the free shuffle, the paid one and the opponent's Shuffle Storm: a spin,
    // the faces re-dealt until a move exists (at most 1 + 50 times), the covered flags, no
    // selection and no hint, one publication, and then the event, so that a duel opponent is
    // sent the board that is actually played.
    spinBoard();
    auto source = draws();
    m_board.reshuffleFreeTiles(source);
    for (int retry = 0; retry < kMaxReshuffleRetries && !m_board.hasAvailableMoves(); ++retry) {
        m_board.reshuffleFreeTiles(source);
    }
    m_board.updateCoveredFlags();
    setSelected(std::nullopt);
    setHinted({});
    publishTiles();
    if (withSound) {
        play(SoundEffect::shuffle);
    }
    Q_EMIT gameEvents(DivozizGameEvent::shuffle());
}

void DivozizViewModel::spinBoard() {
    setShuffleRotation(m_shuffleRotation + 360);
}

void DivozizViewModel::clearSelectionAndHint() {
    setSelected(std::nullopt);
    setHinted({});
    publishTiles();
}

void DivozizViewModel::showHint() {
    if (economy().orbBalance() <= 0) {
        play(SoundEffect::error);
        Haptics::perform(Haptics::Pattern::generic);
        return;
    }
    setHinted({});
    const auto hint = m_board.findHint();
    if (!hint) {
        play(SoundEffect::notfound);
        Haptics::perform(Haptics::Pattern::generic);
        return;
    }
    setHinted({m_board.tiles()[hint->first].id, m_board.tiles()[hint->second].id});
    play(SoundEffect::hint);
    Haptics::perform(Haptics::Pattern::generic);
    economy().spendForHint();
    // The view pulses the highlight while the opacity is up.
    setHintOpacity(1);
    Scheduler::shared().after(kHintFade, this, [this] { setHintOpacity(0); });
}

// ---------------------------------------------------------------------------------------------
// The board's draws and tiles

DrawSource DivozizViewModel::draws() {
    if (m_seededRNG) {
        return DrawSource(*m_seededRNG);
    }
    return DrawSource([] { return SystemRandomSource{}.next(); });
}

std::optional<DivozizViewModel::DivozizTile> DivozizViewModel::liveTile(const TileId& id) const {
    const auto index = m_board.indexOf(id);
    if (!index || m_board.tiles()[*index].isEmpty) {
        return std::nullopt;
    }
    return m_board.tiles()[*index];
}

// ---------------------------------------------------------------------------------------------
// Questions

double DivozizViewModel::progress() const {
    const auto& tiles = m_board.tiles();
    if (tiles.empty()) {
        return 0;
    }
    const auto removed = tiles.size() - m_board.liveCount();
    return static_cast<double>(removed) / static_cast<double>(tiles.size());
}
