#pragma once
// The Connect board model: one per board on screen (the main board, and the two boards of a
// duel). It owns the tiles and every rule of play on them (connect/rules), runs the board clock,
// charges Orbs for the paid helps, plays the sounds, keeps the best times and the player's
// experience, and publishes everything the views draw. It also holds the player-facing state other
// screens borrow: the room (backdrop environment and plate), the display font, the sound switches
// and the one open dropdown.
//
// For QML:
// - The tiles are a list model (`tiles`, a DivozizTileModel): one row per tile of the board's
//   list in list order, removed tiles included, with roles tileId, val, tileX, tileY, tileZ,
//   isSelected, isEmpty, isCovered, isHinted and isBotFocus. A deal resets it; every later change
//   updates only the rows and roles that changed, so a Repeater delegate is rebuilt only for its
//   own tile.
// - Enumerations are published as their index (the order of the case lists) with a second
//   property carrying the raw name ("...Name"); the name lists give the pickers their order.
// - Tiles are named by their id text (a UUID): tapTile(id), selectedTileID, hintedTiles.
// - `gameEvents` is a signal with one DivozizGameEvent (match, shuffle or undo).
//
// All of it lives on the main thread. Delays run on the Scheduler: the clock (every second), the
// match-line clear (0.5 s), the free reshuffle (0.6 s), the hint fade (1.5 s) and the power-up
// resets; a task never outlives its model.
//
// The room rotation and what a won board records are rules (connect/rules/RoomRotation.h,
// WinRecords.h). The model's own code: DivozizViewModel.cpp (rooms and settings, a new board,
// play, the win, shuffle and hint), DivozizViewModelDuel.cpp (the duel hooks and the ghost of a
// peer's board) and DivozizViewModelPublished.cpp (the publication and the field setters).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "connect/DivozizGameEvent.h"
#include "connect/DivozizTileModel.h"
#include "connect/rules/ConnectBoard.h"
#include "connect/rules/ConnectTypes.h"
#include "connect/rules/RoomRotation.h"
#include "connect/rules/Scoring.h"
#include "connect/rules/WinRecords.h"
#include "foundation/Scheduler.h"
#include "foundation/rules/Random.h"

class DivozizViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int gameState READ gameStateIndex NOTIFY gameStateChanged)
    Q_PROPERTY(QString gameStateName READ gameStateName NOTIFY gameStateChanged)
    Q_PROPERTY(int currentEnvironment READ currentEnvironmentIndex WRITE setCurrentEnvironmentIndex
                   NOTIFY currentEnvironmentChanged)
    Q_PROPERTY(
        QString currentEnvironmentName READ currentEnvironmentName NOTIFY currentEnvironmentChanged)
    Q_PROPERTY(int currentTileSet READ currentTileSetIndex WRITE setCurrentTileSetIndex NOTIFY
                   currentTileSetChanged)
    Q_PROPERTY(QString currentTileSetName READ currentTileSetName NOTIFY currentTileSetChanged)
    Q_PROPERTY(QString currentBackground READ currentBackground NOTIFY currentBackgroundChanged)
    // The room's looks: the ink simulation's theme and whether bars over it are dark.
    Q_PROPERTY(QString materialTheme READ materialTheme NOTIFY currentEnvironmentChanged)
    Q_PROPERTY(bool darkChrome READ darkChrome NOTIFY currentEnvironmentChanged)
    Q_PROPERTY(int currentAtmosphere READ currentAtmosphereIndex NOTIFY currentAtmosphereChanged)
    Q_PROPERTY(
        QString currentAtmosphereName READ currentAtmosphereName NOTIFY currentAtmosphereChanged)
    Q_PROPERTY(QString activeFont READ activeFont NOTIFY activeFontChanged)
    Q_PROPERTY(
        QString activeTileBackground READ activeTileBackground NOTIFY activeTileBackgroundChanged)
    Q_PROPERTY(double shuffleRotation READ shuffleRotation NOTIFY shuffleRotationChanged)
    Q_PROPERTY(double hintOpacity READ hintOpacity NOTIFY hintOpacityChanged)
    Q_PROPERTY(DivozizTileModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(QString selectedTileID READ selectedTileID NOTIFY selectedTileChanged)
    Q_PROPERTY(QStringList hintedTiles READ hintedTiles NOTIFY hintedTilesChanged)
    Q_PROPERTY(
        QString hoveredTileID READ hoveredTileID WRITE setHoveredTileID NOTIFY hoveredTileIDChanged)
    Q_PROPERTY(QString activeDropdownID READ activeDropdownID WRITE setActiveDropdownID NOTIFY
                   activeDropdownIDChanged)
    // Undo entries waiting (at most 10).
    Q_PROPERTY(int undoCount READ undoCount NOTIFY moveHistoryChanged)
    // Points of the last match's line (x, y in half-tile units, centres at x + 1, y + 1).
    Q_PROPERTY(QVariantList lastMatchPath READ lastMatchPathPoints NOTIFY lastMatchPathChanged)
    Q_PROPERTY(int lastMatchZ READ lastMatchZ NOTIFY lastMatchZChanged)
    Q_PROPERTY(qint64 timeElapsed READ timeElapsed NOTIFY timeElapsedChanged)
    Q_PROPERTY(qint64 currentBestTime READ currentBestTime NOTIFY currentBestTimeChanged)
    Q_PROPERTY(bool isNewRecord READ isNewRecord NOTIFY isNewRecordChanged)
    Q_PROPERTY(double targetTime READ targetTime NOTIFY targetTimeChanged)
    Q_PROPERTY(
        int difficulty READ difficultyIndex WRITE setDifficultyIndex NOTIFY difficultyChanged)
    Q_PROPERTY(QString difficultyName READ difficultyName NOTIFY difficultyChanged)
    Q_PROPERTY(
        int layoutType READ layoutTypeIndex WRITE setLayoutTypeIndex NOTIFY layoutTypeChanged)
    Q_PROPERTY(QString layoutTypeName READ layoutTypeName NOTIFY layoutTypeChanged)
    Q_PROPERTY(bool isHardMode READ isHardMode WRITE setHardMode NOTIFY isHardModeChanged)
    Q_PROPERTY(bool is3DMode READ is3DMode WRITE set3DMode NOTIFY is3DModeChanged)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)
    Q_PROPERTY(bool isMusicMuted READ isMusicMuted NOTIFY isMusicMutedChanged)
    Q_PROPERTY(
        bool isZoomEnabled READ isZoomEnabled WRITE setZoomEnabled NOTIFY isZoomEnabledChanged)
    Q_PROPERTY(qint64 currentScore READ currentScore NOTIFY currentScoreChanged)
    // The exact digits of the score and the experience, for the screens: a QML number would
    // lose every count above 2^53.
    Q_PROPERTY(QString currentScoreText READ currentScoreText NOTIFY currentScoreChanged)
    Q_PROPERTY(QString totalXPText READ totalXPText NOTIFY totalXPChanged)
    Q_PROPERTY(double comboMultiplier READ comboMultiplier NOTIFY comboMultiplierChanged)
    Q_PROPERTY(int comboCount READ comboCount NOTIFY comboCountChanged)
    Q_PROPERTY(qint64 totalXP READ totalXP NOTIFY totalXPChanged)
    Q_PROPERTY(QString rankTitle READ rankTitle NOTIFY rankTitleChanged)
    Q_PROPERTY(bool isRankUp READ isRankUp NOTIFY isRankUpChanged)
    Q_PROPERTY(bool isFrozen READ isFrozen NOTIFY isFrozenChanged)
    Q_PROPERTY(bool isFogged READ isFogged NOTIFY isFoggedChanged)
    Q_PROPERTY(QStringList botFocusTileIDs READ botFocusTileIDs WRITE setBotFocusTileIDs NOTIFY
                   botFocusTileIDsChanged)
    Q_PROPERTY(
        bool isAutoPlaying READ isAutoPlaying WRITE setAutoPlaying NOTIFY isAutoPlayingChanged)
    Q_PROPERTY(int autoShuffleCount READ autoShuffleCount NOTIFY autoShuffleCountChanged)
    // Fixed when the model is made; a model made in QML may name it before its first board.
    Q_PROPERTY(
        int boardShape READ boardShapeIndex WRITE setBoardShapeIndex NOTIFY boardShapeChanged)
    Q_PROPERTY(QString boardShapeName READ boardShapeName NOTIFY boardShapeChanged)
    // The span of the board in half-tile units, for the shape and difficulty of the next deal.
    Q_PROPERTY(int gridWidthUnits READ gridWidthUnits NOTIFY gridChanged)
    Q_PROPERTY(int gridHeightUnits READ gridHeightUnits NOTIFY gridChanged)
    // The Orbs a new best time pays.
    Q_PROPERTY(qint64 newRecordReward READ newRecordReward CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY allTilesChanged)
    Q_PROPERTY(int remainingTileCount READ remainingTileCount NOTIFY allTilesChanged)
    Q_PROPERTY(bool isStuck READ isStuck NOTIFY allTilesChanged)
    Q_PROPERTY(QStringList environmentNames READ environmentNames CONSTANT)
    Q_PROPERTY(QStringList tileSetNames READ tileSetNames CONSTANT)
    Q_PROPERTY(QStringList layoutTypeNames READ layoutTypeNames CONSTANT)
    Q_PROPERTY(QStringList difficultyNames READ difficultyNames CONSTANT)

public:
    using GameState = connect::GameState;
    using LayoutType = connect::LayoutType;
    using Difficulty = connect::Difficulty;
    using BoardShape = connect::BoardShape;
    using GameEnvironment = connect::GameEnvironment;
    using TileSet = connect::TileSet;
    using Atmosphere = connect::Atmosphere;
    using PendingBoardSettings = connect::PendingBoardSettings;
    using DivozizTile = connect::DivozizTile;
    using TileId = connect::TileId;

    static inline const QString kTotalXPKey = QStringLiteral("TotalPlayerXP");
    static constexpr Scheduler::Duration kClockTick{1000};
    static constexpr Scheduler::Duration kMatchLineLife{500};
    static constexpr Scheduler::Duration kFreeReshuffleDelay{600};
    static constexpr Scheduler::Duration kHintFade{1500};

    explicit DivozizViewModel(QObject* parent = nullptr);
    explicit DivozizViewModel(BoardShape boardShape, QObject* parent = nullptr);
    ~DivozizViewModel() override;

    // --- Rooms and settings
    // Moves to the next room of the rotation; the rotation never visits an excluded environment.
    void advanceRoom(const std::set<GameEnvironment>& excluding);
    // The same with environments by raw name ("Snow Temple"), for QML. A list holding anything
    // else than a raw name is refused: false, and the room stays.
    Q_INVOKABLE bool advanceRoomExcluding(const QStringList& environmentNames);
    Q_INVOKABLE void applyRoomBackground();
    void applyBoardSettings(const PendingBoardSettings& settings);
    std::optional<PendingBoardSettings> pendingBoardSettings() const { return m_pending; }
    void setPendingBoardSettings(std::optional<PendingBoardSettings> settings) {
        m_pending = settings;
    }
    // The settings of this board as a record (for saving them before Watch Bot Play).
    PendingBoardSettings boardSettings() const;
    Q_INVOKABLE void toggleSoundEffects();
    Q_INVOKABLE void toggleMusic();
    Q_INVOKABLE void enterPlaying();
    Q_INVOKABLE void returnToMenu();
    static QString rankTitleForXP(qint64 xp);

    // --- A new board
    void startNewGame(std::optional<std::uint64_t> seed, bool playSound, bool startTimer);
    // An unseeded board, for QML.
    Q_INVOKABLE void startNewGame(bool playSound = true, bool startTimer = true) {
        startNewGame(std::nullopt, playSound, startTimer);
    }

    // --- Play
    // A click on the tile with this id; true only for the click that completes a match. The
    // tile's state is read from the board.
    bool tapTile(const TileId& id);
    // The same for a caller's copy of a tile (only its id counts) and for an id text from QML.
    bool tapTile(const DivozizTile& tile) { return tapTile(tile.id); }
    Q_INVOKABLE bool tapTile(const QString& tileId);
    Q_INVOKABLE void undoMove();
    Q_INVOKABLE void shuffleBoard(bool free);
    Q_INVOKABLE void showHint();
    Q_INVOKABLE void startTimer();
    void removePair(const TileId& id1, const TileId& id2);

    // --- Questions the bot and the duel ask
    std::optional<connect::Path> findConnectionPath(const connect::PathQuery& query) const {
        return m_board.findConnectionPath(query);
    }
    bool hasAvailableMoves() const { return m_board.hasAvailableMoves(); }
    bool isStuck() const { return m_board.isStuck(); }
    // The board still has a move (or is cleared) once these two are gone; asked of a copy.
    bool keepsMovesAfterRemoving(const TileId& id1, const TileId& id2) const {
        return m_board.keepsMovesAfterRemoving(id1, id2);
    }
    double progress() const;
    int remainingTileCount() const { return static_cast<int>(m_board.liveCount()); }
    const std::vector<DivozizTile>& allTiles() const { return m_board.tiles(); }
    const connect::ConnectBoard& board() const { return m_board; }
    // A free reshuffle the bot asks for counts like the board's own.
    void countAutoShuffle() { setAutoShuffleCount(m_autoShuffleCount + 1); }
    // No selection and no hint: before and after a bot plays the board.
    void clearSelectionAndHint();

    // --- Duel hooks
    void copyBoardSettings(const DivozizViewModel& from);
    Q_INVOKABLE void copyBoardSettings(DivozizViewModel* from);
    Q_INVOKABLE void applyShuffleStorm();
    Q_INVOKABLE void applyTileFreeze(double seconds);
    Q_INVOKABLE void applyFogOfWar(double seconds);
    bool isDuelBoard() const { return m_isDuelBoard; }
    void setDuelBoard(bool duel) { m_isDuelBoard = duel; }
    // Stops the board clock where it stands (a finished or abandoned race).
    Q_INVOKABLE void stopTimer() { m_timerTask.cancel(); }
    // Lifts a running Tile Freeze and Fog of War at once (the race is over).
    void clearDuelEffects();
    // False on a duel opponent's board: its clear is not the player's and adds no experience.
    bool earnsExperience() const { return m_earnsExperience; }
    void setEarnsExperience(bool on) { m_earnsExperience = on; }

    // --- The ghost of a peer's board in an online duel: the peer's own moves, copied onto a
    // board dealt from the same seed. Nothing here scores, wins, re-deals or plays a sound.
    struct TilePlace {
        int x = 0;
        int y = 0;
        int z = 0;
    };
    // Takes the live tiles at the two places off together, then lets the board fall and
    // recomputes the covered flags as the peer's own removal did, so later places still name the
    // same tiles. A place without a live tile changes nothing.
    void removePairAt(const TilePlace& first, const TilePlace& second);
    // The live tile at each place shows the new face; places without one are skipped. Returns
    // how many places had one.
    std::size_t setFacesAt(std::span<const std::pair<TilePlace, std::string>> faces);
    // The peer laid its live tiles out afresh (a stuck stacked board's rescue): its live tiles,
    // in list order, which is this board's order too, each with its new place and face. Applies
    // only when the number of live tiles agrees; returns whether it did.
    bool relayLiveTiles(std::span<const std::pair<TilePlace, std::string>> tiles);
    // The peer's clock and score, as it reported them.
    void setTimeElapsed(qint64 seconds);
    void setCurrentScore(qint64 score);

    // --- Published state
    GameState gameState() const { return m_gameState; }
    int gameStateIndex() const { return static_cast<int>(m_gameState); }
    QString gameStateName() const;
    GameEnvironment currentEnvironment() const { return m_environment; }
    int currentEnvironmentIndex() const { return static_cast<int>(m_environment); }
    QString currentEnvironmentName() const;
    void setCurrentEnvironment(GameEnvironment environment);
    void setCurrentEnvironmentIndex(int index);
    TileSet currentTileSet() const { return m_tileSet; }
    int currentTileSetIndex() const { return static_cast<int>(m_tileSet); }
    QString currentTileSetName() const;
    void setCurrentTileSet(TileSet set);
    void setCurrentTileSetIndex(int index);
    QString currentBackground() const { return m_currentBackground; }
    QString materialTheme() const;
    bool darkChrome() const { return connect::hasDarkChrome(m_environment); }
    Atmosphere currentAtmosphere() const { return m_atmosphere; }
    int currentAtmosphereIndex() const { return static_cast<int>(m_atmosphere); }
    QString currentAtmosphereName() const;
    qint64 backgroundVariant() const { return m_backgroundVariant; }
    void setBackgroundVariant(qint64 variant) { m_backgroundVariant = variant; }
    QString activeFont() const { return m_activeFont; }
    QString activeTileBackground() const { return m_activeTileBackground; }
    double shuffleRotation() const { return m_shuffleRotation; }
    double hintOpacity() const { return m_hintOpacity; }
    DivozizTileModel* tiles() const { return m_tileModel; }
    std::optional<TileId> selectedTile() const { return m_selected; }
    QString selectedTileID() const;
    QStringList hintedTiles() const;
    const std::vector<TileId>& hintedTileIDs() const { return m_hinted; }
    QString hoveredTileID() const { return m_hoveredTileID; }
    void setHoveredTileID(const QString& id);
    QString activeDropdownID() const { return m_activeDropdownID; }
    void setActiveDropdownID(const QString& id);
    int undoCount() const { return static_cast<int>(m_history.size()); }
    const connect::MoveHistory& moveHistory() const { return m_history; }
    const connect::Path& lastMatchPath() const { return m_lastMatchPath; }
    QVariantList lastMatchPathPoints() const;
    int lastMatchZ() const { return m_lastMatchZ; }
    qint64 timeElapsed() const { return m_timeElapsed; }
    bool isClockRunning() const { return m_timerTask.isActive(); }
    qint64 currentBestTime() const { return m_currentBestTime; }
    bool isNewRecord() const { return m_isNewRecord; }
    double targetTime() const { return m_targetTime; }
    Difficulty difficulty() const { return m_difficulty; }
    int difficultyIndex() const { return static_cast<int>(m_difficulty); }
    QString difficultyName() const;
    void setDifficulty(Difficulty difficulty);
    void setDifficultyIndex(int index);
    LayoutType layoutType() const { return m_layoutType; }
    int layoutTypeIndex() const { return static_cast<int>(m_layoutType); }
    QString layoutTypeName() const;
    void setLayoutType(LayoutType layout);
    void setLayoutTypeIndex(int index);
    bool isHardMode() const { return m_isHardMode; }
    void setHardMode(bool on);
    bool is3DMode() const { return m_is3DMode; }
    void set3DMode(bool on);
    bool isMuted() const { return m_isMuted; }
    bool isMusicMuted() const { return m_isMusicMuted; }
    bool isZoomEnabled() const { return m_isZoomEnabled; }
    void setZoomEnabled(bool on);
    qint64 currentScore() const { return m_currentScore; }
    QString currentScoreText() const { return QString::number(m_currentScore); }
    double comboMultiplier() const { return m_combo.multiplier; }
    int comboCount() const { return static_cast<int>(m_combo.count); }
    qint64 totalXP() const { return m_totalXP; }
    QString totalXPText() const { return QString::number(m_totalXP); }
    QString rankTitle() const { return rankTitleForXP(m_totalXP); }
    bool isRankUp() const { return m_isRankUp; }
    bool isFrozen() const { return m_isFrozen; }
    bool isFogged() const { return m_isFogged; }
    QStringList botFocusTileIDs() const { return m_botFocus; }
    void setBotFocusTileIDs(const QStringList& ids);
    bool isAutoPlaying() const { return m_isAutoPlaying; }
    void setAutoPlaying(bool on);
    int autoShuffleCount() const { return m_autoShuffleCount; }
    BoardShape boardShape() const { return m_boardShape; }
    int boardShapeIndex() const { return static_cast<int>(m_boardShape); }
    QString boardShapeName() const;
    void setBoardShapeIndex(int index);
    int gridWidthUnits() const { return m_board.geometry().widthUnits(); }
    int gridHeightUnits() const { return m_board.geometry().heightUnits(); }
    static qint64 newRecordReward();
    const std::optional<SeededRandomNumberGenerator>& seededRNG() const { return m_seededRNG; }
    static QStringList environmentNames();
    static QStringList tileSetNames();
    static QStringList layoutTypeNames();
    static QStringList difficultyNames();

Q_SIGNALS:
    void gameEvents(const DivozizGameEvent& event);
    // The backdrop picture of the current room exists. The model hands it to no one: the owner
    // of the screen on top gives the ink simulation its backdrop.
    void backdropPictureReady(const QString& name);

    void gameStateChanged();
    void currentEnvironmentChanged();
    void currentTileSetChanged();
    void currentBackgroundChanged();
    void currentAtmosphereChanged();
    void activeFontChanged();
    void activeTileBackgroundChanged();
    void shuffleRotationChanged();
    void hintOpacityChanged();
    void allTilesChanged();
    void selectedTileChanged();
    void hintedTilesChanged();
    void hoveredTileIDChanged();
    void activeDropdownIDChanged();
    void moveHistoryChanged();
    void lastMatchPathChanged();
    void lastMatchZChanged();
    void timeElapsedChanged();
    void currentBestTimeChanged();
    void isNewRecordChanged();
    void targetTimeChanged();
    void difficultyChanged();
    void layoutTypeChanged();
    void isHardModeChanged();
    void is3DModeChanged();
    void isMutedChanged();
    void isMusicMutedChanged();
    void isZoomEnabledChanged();
    void currentScoreChanged();
    void comboMultiplierChanged();
    void comboCountChanged();
    void totalXPChanged();
    void rankTitleChanged();
    void isRankUpChanged();
    void isFrozenChanged();
    void isFoggedChanged();
    void botFocusTileIDsChanged();
    void isAutoPlayingChanged();
    void autoShuffleCountChanged();
    void boardShapeChanged();
    void gridChanged();

private:
    // Every published field is written through here: it emits only on a real change.
    template <class T>
    void assign(T& field, T value, void (DivozizViewModel::*changed)()) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        Q_EMIT(this->*changed)();
    }
    template <class Enum, std::size_t N>
    void setCase(const std::array<Enum, N>& cases, int index,
                 void (DivozizViewModel::*setter)(Enum));

    // Steps of play.
    void matchTiles(const DivozizTile& first, const DivozizTile& second, connect::Path path);
    void afterRemoval();
    void checkForWin();
    void saveBestTime();
    void awardWinXP(const connect::WinRecords& records);
    void saveSnapshot();
    void restoreSnapshot(connect::GameSnapshot snapshot);
    void scoreMatch();
    void clearMatchPath();
    void redealFaces(bool withSound);
    void spinBoard();
    // Raises the flag; its reset is tied to the slot, so lifting the effect cancels it.
    void setFlagTemporarily(bool& flag, void (DivozizViewModel::*changed)(), TaskSlot& reset,
                            double seconds);

    // Publishing. Every action ends in one publication of the tile list, which also brings the
    // tiles' selection flags in line with the one selection, m_selected.
    void publishTiles();
    void setSelected(std::optional<TileId> id);
    void setHinted(std::vector<TileId> ids);
    void setCombo(const connect::ComboState& combo);
    void setLastMatchPath(connect::Path path);
    void setGameState(GameState state);
    void setTotalXP(qint64 xp);
    void setShuffleRotation(double degrees);
    void setHintOpacity(double opacity);
    void setAutoShuffleCount(int count);
    void setCurrentBackground(const QString& name, Atmosphere atmosphere);
    void setBoardGeometry();
    void refreshTotalXP();

    connect::DrawSource draws();
    std::optional<DivozizTile> liveTile(const TileId& id) const;

    GameState m_gameState = GameState::menu;
    GameEnvironment m_environment = GameEnvironment::wetWindow;
    TileSet m_tileSet = TileSet::traditional;
    QString m_currentBackground;
    Atmosphere m_atmosphere = Atmosphere::petals;
    QString m_activeFont;
    QString m_activeTileBackground;
    qint64 m_backgroundVariant = 0;
    connect::RoomRotation m_roomQueue;
    double m_shuffleRotation = 0;
    double m_hintOpacity = 0;
    connect::ConnectBoard m_board;
    DivozizTileModel* m_tileModel;
    std::optional<TileId> m_selected;
    std::vector<TileId> m_hinted;
    QString m_hoveredTileID;
    QString m_activeDropdownID;
    connect::MoveHistory m_history;
    connect::Path m_lastMatchPath;
    int m_lastMatchZ = 0;
    qint64 m_timeElapsed = 0;
    qint64 m_currentBestTime = 0;
    bool m_isNewRecord = false;
    double m_targetTime = 180;
    Difficulty m_difficulty = Difficulty::easy;
    LayoutType m_layoutType = LayoutType::square;
    bool m_isHardMode = false;
    bool m_is3DMode = false;
    bool m_isMuted = false;
    bool m_isMusicMuted = false;
    bool m_isZoomEnabled = false;
    qint64 m_currentScore = 0;
    connect::ComboState m_combo;
    qint64 m_totalXP = 0;
    bool m_isRankUp = false;
    TaskSlot m_timerTask;
    TaskSlot m_freezeReset;
    TaskSlot m_fogReset;
    bool m_isFrozen = false;
    bool m_isFogged = false;
    QStringList m_botFocus;
    bool m_isAutoPlaying = false;
    bool m_isDuelBoard = false;
    bool m_earnsExperience = true;
    int m_autoShuffleCount = 0;
    std::optional<SeededRandomNumberGenerator> m_seededRNG;
    BoardShape m_boardShape = BoardShape::macLandscape;
    bool m_hasDealt = false;
    std::optional<PendingBoardSettings> m_pending;
    // Counts deals and returns to the menu, so that a free reshuffle scheduled for one board
    // never runs on the next.
    std::uint64_t m_boardGeneration = 0;
};
