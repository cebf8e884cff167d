// What the board model publishes: the one publication of the tile list after every action,
// the setters of the published fields (each compares before it emits), their raw names for QML,
// and the setting fields QML writes by index.
#include <QPoint>
#include <QSet>

#include "connect/ConnectQt.h"
#include "connect/DivozizViewModel.h"
#include "foundation/EconomyManager.h"

using namespace connect;

namespace {

// The range check runs on the signed int, before the cast to size_t, because a negative index
// would otherwise turn into a huge unsigned one. With N = 3, indexes 0 to 2 give a case, while -1
// and 3 give nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> caseAt(const std::array<Enum, N>& cases, int index) {
    if (index < 0 || index >= static_cast<int>(N)) {
        return std::nullopt;
    }
    return cases[static_cast<std::size_t>(index)];
}

}  // namespace

// The value goes through the typed setter and not straight into the field, so a write by index
// gets the same comparison, signal and board update as a write from C++.
template <class Enum, std::size_t N>
void DivozizViewModel::setCase(const std::array<Enum, N>& cases, int index,
                               void (DivozizViewModel::*setter)(Enum)) {
    // An index out of range (from QML) keeps the current setting.
    if (const auto value = caseAt(cases, index)) {
        (this->*setter)(*value);
    }
}

// ---------------------------------------------------------------------------------------------
// Publishing

void DivozizViewModel::publishTiles() {
    // The board receives the current selection before the model reads its tiles, so the published
    // list agrees with m_selected.
    m_board.syncSelection(m_selected);
    // The signal depends on the model's answer: when publish returns false, the call ends
    // silently.
    if (m_tileModel->publish(m_board.tiles())) {
        Q_EMIT allTilesChanged();
    }
}

// The board is not told here: publishTiles hands it the new selection, so a caller that wants the
// tiles to show the change has to publish afterwards.
void DivozizViewModel::setSelected(std::optional<TileId> id) {
    assign(m_selected, id, &DivozizViewModel::selectedTileChanged);
}

// No selection reads as an empty string, since QML has no view of the optional.
QString DivozizViewModel::selectedTileID() const {
    return m_selected ? tileIdText(*m_selected) : QString();
}

void DivozizViewModel::setHinted(std::vector<TileId> ids) {
    // The comparison is by order as well as content: the same two ids swapped count as a new hint.
    if (ids == m_hinted) {
        return;
    }
    // From here on the loop has to read m_hinted, as ids has been moved from.
    m_hinted = std::move(ids);
    QSet<QString> marks;
    for (const auto& id : m_hinted) {
        marks.insert(tileIdText(id));
    }
    // The model gets its marks before the signal goes out, so a handler of hintedTilesChanged
    // finds both in step. The marks are a set without order or duplicates; hintedTiles() keeps the
    // order given.
    m_tileModel->setHinted(marks);
    Q_EMIT hintedTilesChanged();
}

QStringList DivozizViewModel::hintedTiles() const {
    QStringList ids;
    for (const auto& id : m_hinted) {
        ids << tileIdText(id);
    }
    return ids;
}

void DivozizViewModel::setCombo(const ComboState& combo) {
    // Both differences are taken before m_combo is overwritten, and both signals follow it, so a
    // handler of the multiplier's signal already reads the new count. Going from multiplier 2,
    // count 3 to multiplier 2, count 4 emits only comboCountChanged.
    const bool multiplierChanged = combo.multiplier != m_combo.multiplier;
    const bool countChanged = combo.count != m_combo.count;
    m_combo = combo;
    if (multiplierChanged) {
        Q_EMIT comboMultiplierChanged();
    }
    if (countChanged) {
        Q_EMIT comboCountChanged();
    }
}

void DivozizViewModel::setLastMatchPath(Path path) {
    assign(m_lastMatchPath, std::move(path), &DivozizViewModel::lastMatchPathChanged);
}

// Points keep the path's own units, with no scaling to pixels; an empty path gives an empty list.
QVariantList DivozizViewModel::lastMatchPathPoints() const {
    QVariantList points;
    for (const auto& point : m_lastMatchPath) {
        points << QPoint(point.x, point.y);
    }
    return points;
}

void DivozizViewModel::setGameState(GameState state) {
    assign(m_gameState, state, &DivozizViewModel::gameStateChanged);
}

void DivozizViewModel::setTimeElapsed(qint64 seconds) {
    assign(m_timeElapsed, seconds, &DivozizViewModel::timeElapsedChanged);
}

void DivozizViewModel::setCurrentScore(qint64 score) {
    assign(m_currentScore, score, &DivozizViewModel::currentScoreChanged);
}

void DivozizViewModel::setTotalXP(qint64 xp) {
    // The title is read before and after the assignment, so XP gained within one title emits
    // totalXPChanged alone. When the title does change, its signal comes second.
    const QString titleBefore = rankTitle();
    assign(m_totalXP, xp, &DivozizViewModel::totalXPChanged);
    if (rankTitle() != titleBefore) {
        Q_EMIT rankTitleChanged();
    }
}

void DivozizViewModel::setShuffleRotation(double degrees) {
    assign(m_shuffleRotation, degrees, &DivozizViewModel::shuffleRotationChanged);
}

void DivozizViewModel::setHintOpacity(double opacity) {
    assign(m_hintOpacity, opacity, &DivozizViewModel::hintOpacityChanged);
}

void DivozizViewModel::setAutoShuffleCount(int count) {
    assign(m_autoShuffleCount, count, &DivozizViewModel::autoShuffleCountChanged);
}

// The two fields are assigned one after the other, so a handler called directly by
// currentBackgroundChanged still reads the previous atmosphere.
void DivozizViewModel::setCurrentBackground(const QString& name, Atmosphere atmosphere) {
    assign(m_currentBackground, name, &DivozizViewModel::currentBackgroundChanged);
    assign(m_atmosphere, atmosphere, &DivozizViewModel::currentAtmosphereChanged);
}

void DivozizViewModel::setBoardGeometry() {
    // The rules read the current settings at once (the gravity rule reads hard mode at every
    // removal); only the tiles themselves wait for the next deal.
    const int width = gridWidthUnits();
    // The size is taken before the board gets its new geometry, to be compared with the size
    // afterwards.
    const int height = gridHeightUnits();
    m_board.setGeometry({m_boardShape, m_difficulty, m_is3DMode});
    m_board.setHardMode(m_isHardMode);
    // A change in either dimension is enough, and one signal covers both.
    if (width != gridWidthUnits() || height != gridHeightUnits()) {
        Q_EMIT gridChanged();
    }
}

// ---------------------------------------------------------------------------------------------
// Published fields

QString DivozizViewModel::gameStateName() const {
    return qtText(caseName(m_gameState));
}

QString DivozizViewModel::currentEnvironmentName() const {
    return qtText(rawName(m_environment));
}

void DivozizViewModel::setCurrentEnvironment(GameEnvironment environment) {
    assign(m_environment, environment, &DivozizViewModel::currentEnvironmentChanged);
}

void DivozizViewModel::setCurrentEnvironmentIndex(int index) {
    setCase(kAllEnvironments, index, &DivozizViewModel::setCurrentEnvironment);
}

QString DivozizViewModel::currentTileSetName() const {
    return qtText(rawName(m_tileSet));
}

void DivozizViewModel::setCurrentTileSet(TileSet set) {
    assign(m_tileSet, set, &DivozizViewModel::currentTileSetChanged);
}

void DivozizViewModel::setCurrentTileSetIndex(int index) {
    setCase(kAllTileSets, index, &DivozizViewModel::setCurrentTileSet);
}

QString DivozizViewModel::materialTheme() const {
    // The qualifier is needed: inside the class, the plain name would find this member, which
    // takes no argument, and not the free function. The theme is derived from the environment on
    // each call, so it goes stale for a reader that ignores currentEnvironmentChanged.
    return qtText(connect::materialTheme(m_environment));
}

qint64 DivozizViewModel::newRecordReward() {
    // Read from EconomyManager's constant, so the figure reported here cannot drift from it.
    return EconomyManager::kBestTimeReward;
}

QString DivozizViewModel::currentAtmosphereName() const {
    return qtText(caseName(m_atmosphere));
}

void DivozizViewModel::setHoveredTileID(const QString& id) {
    assign(m_hoveredTileID, id, &DivozizViewModel::hoveredTileIDChanged);
}

void DivozizViewModel::setActiveDropdownID(const QString& id) {
    assign(m_activeDropdownID, id, &DivozizViewModel::activeDropdownIDChanged);
}

QString DivozizViewModel::difficultyName() const {
    return qtText(rawName(m_difficulty));
}

// The field is assigned first because setBoardGeometry reads the members; in the reverse order the
// board would keep the previous difficulty. The geometry is handed over even when the value is
// unchanged.
void DivozizViewModel::setDifficulty(Difficulty difficulty) {
    assign(m_difficulty, difficulty, &DivozizViewModel::difficultyChanged);
    setBoardGeometry();
}

void DivozizViewModel::setDifficultyIndex(int index) {
    setCase(kAllDifficulties, index, &DivozizViewModel::setDifficulty);
}

QString DivozizViewModel::layoutTypeName() const {
    return qtText(rawName(m_layoutType));
}

// No setBoardGeometry here: the layout is not among the values it passes to the board.
void DivozizViewModel::setLayoutType(LayoutType layout) {
    assign(m_layoutType, layout, &DivozizViewModel::layoutTypeChanged);
}

void DivozizViewModel::setLayoutTypeIndex(int index) {
    setCase(kAllLayouts, index, &DivozizViewModel::setLayoutType);
}

void DivozizViewModel::setHardMode(bool on) {
    assign(m_isHardMode, on, &DivozizViewModel::isHardModeChanged);
    setBoardGeometry();
}

// 3D mode is part of the geometry, so the board must hear of it, in the same order as in
// setDifficulty.
void DivozizViewModel::set3DMode(bool on) {
    assign(m_is3DMode, on, &DivozizViewModel::is3DModeChanged);
    setBoardGeometry();
}

void DivozizViewModel::setZoomEnabled(bool on) {
    assign(m_isZoomEnabled, on, &DivozizViewModel::isZoomEnabledChanged);
}

// As with hints, an equal list in the same order is ignored, and the model is updated before the
// signal. The model gets a set, so duplicates collapse there while m_botFocus keeps them.
void DivozizViewModel::setBotFocusTileIDs(const QStringList& ids) {
    if (ids == m_botFocus) {
        return;
    }
    m_botFocus = ids;
    m_tileModel->setBotFocus(QSet<QString>(ids.begin(), ids.end()));
    Q_EMIT botFocusTileIDsChanged();
}

void DivozizViewModel::setAutoPlaying(bool on) {
    assign(m_isAutoPlaying, on, &DivozizViewModel::isAutoPlayingChanged);
}

QString DivozizViewModel::boardShapeName() const {
    return qtText(caseName(m_boardShape));
}

void DivozizViewModel::setBoardShapeIndex(int index) {
    // The shape is fixed for a board's life: it can only be named before the first deal.
    const auto shape = caseAt(kAllBoardShapes, index);
    // A bad index and a board already dealt are both ignored without a signal. The second
    // condition is why this uses caseAt directly and not setCase.
    if (!shape || m_hasDealt) {
        return;
    }
    assign(m_boardShape, *shape, &DivozizViewModel::boardShapeChanged);
    setBoardGeometry();
}

// The name lists come from the same arrays that the index setters read, so reordering an array
// shifts names and indexes together. An index stored elsewhere would then mean another case.
QStringList DivozizViewModel::environmentNames() {
    return rawNames(kAllEnvironments);
}
QStringList DivozizViewModel::tileSetNames() {
    return rawNames(kAllTileSets);
}
QStringList DivozizViewModel::layoutTypeNames() {
    return rawNames(kAllLayouts);
}
QStringList DivozizViewModel::difficultyNames() {
    return rawNames(kAllDifficulties);
}
