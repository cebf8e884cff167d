/*
 * Puts a SoloGame behind Qt properties and adds what the rules leave out: sounds, Orbs, the win
 * streak and the stored best score. Operations that change the game open a Change, which copies
 * the visible state at the outermost level and, when that level closes, signals whatever differs.
 * Dealing, discarding, declaring a kong and an Extend that resumes play lead to refreshAnalysis(),
 * which makes the draw and acts on its outcome. A win from there or from declareWin() ends in
 * finishWin(), which pays out only when the bot is not playing.
 */
#include "classic-solo/SoloGameModel.h"

#include <QDate>
#include <cmath>

#include "classic-solo/SoloQt.h"
#include "classic-solo/SoloScoreText.h"
#include "classic-solo/rules/SoloWinRewards.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "platform/Defaults.h"
#include "platform/MemoryRelease.h"
#include "platform/WallClock.h"

namespace {

// A best score is never negative: a stored value that is, or that is no integer, was damaged and
// counts as no best score yet.
qint64 storedBestScore() {
    const auto stored = Defaults::shared().optionalInteger(SoloGameModel::kBestScoreKey);
    return stored && *stored >= 0 ? *stored : 0;
}

// The local day of the last daily reward; none when missing or unreadable.
std::optional<QDate> lastDailyRewardDay() {
    const auto stored = Defaults::shared().date(SoloGameModel::kLastDailyWinRewardKey);
    if (!stored) {
        return std::nullopt;
    }
    // Converted to local time before the date is taken, because the reward goes by the player's
    // local day.
    return stored->toLocalTime().date();
}

void play(SoundEffect effect) {
    SoundManager::shared().playEffect(effect);
}

}  // namespace

// What observers see, taken before an operation and compared after it.
struct SoloGameModel::Published {
    // A full copy of the rules state, so that publish() can compare old and new values one by one.
    SoloGame game;
    bool isNewBest;
    qint64 bestScore;
    qint64 winStreak;
    qint64 lastWinOrbs;
    std::vector<SoloText> lastWinReasons;
    bool isAutoPlaying;
    SoloBackStyle backStyle;
    // These are worked out when the snapshot is taken; asking the model afterwards would give the
    // new answer and hide the change.
    bool canDeclareWinNow;
    bool canExtend;
    std::vector<SoloTile> kongOffers;
    qint64 winPreviewFaan;
    qint64 winPreviewPoints;
};

// Publishes once the outermost operation is over.
class SoloGameModel::Change {
public:
    explicit Change(SoloGameModel& model) : m_model(model) {
        // Only the outermost Change takes the copy; a nested one just raises the depth and leaves
        // m_before empty. In a discard, the depth goes 1, 2 for the draw, 1, 0, and signals go out
        // once.
        if (m_model.m_changeDepth++ == 0) {
            m_before.emplace(m_model.published());
        }
    }
    ~Change() {
        // The depth is back at 0 before the signals go out, so an operation started by a handler
        // takes its own snapshot and publishes its own changes.
        if (--m_model.m_changeDepth == 0) {
            m_model.publish(*m_before);
        }
    }
    // A copy would lower the depth a second time for a single increment.
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    SoloGameModel& m_model;
    std::optional<Published> m_before;
};

// The best score comes from storage, while the streak does not: it starts afresh with each model.
SoloGameModel::SoloGameModel(QObject* parent)
    : QObject(parent),
      m_game(&solo::newHandTileId),
      m_handModel(new SoloHandModel(this)),
      m_bestScore(storedBestScore()) {
    // These texts are translated when read, so they have to be announced on a change of language
    // even though the stored data stays the same.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT lastScoreBreakdownChanged();
        Q_EMIT lastWinReasonsChanged();
    });
}

SoloGameModel::~SoloGameModel() = default;

// ---------------------------------------------------------------------------------------------
// Play

void SoloGameModel::newGame() {
    startGame(std::nullopt);
}

void SoloGameModel::newGame(std::vector<SoloTile> shuffledWall) {
    startGame(std::move(shuffledWall));
}

void SoloGameModel::startGame(std::optional<std::vector<SoloTile>> shuffledWall) {
    // Covers the deal and its first draw together, so observers are told of the finished new hand
    // and not of the steps between.
    Change change(*this);
    // What the last hand's views held goes back to the system once they are gone.
    MemoryRelease::releaseFreedMemorySoon();
    // Step 1 and 2. The owner hears of the new game first; the backs change every game.
    Q_EMIT newGameStarting();
    // Leaving out the current style guarantees a different back for each game. It needs at least
    // two styles in the list; with one, there would be nothing to pick from.
    std::vector<SoloBackStyle> others;
    for (SoloBackStyle style : kAllSoloBackStyles) {
        if (style != m_backStyle) {
            others.push_back(style);
        }
    }
    m_backStyle = others[static_cast<std::size_t>(randomBelow(others.size()))];
    // Step 3. Solo walls are not seeded.
    if (!shuffledWall) {
        // Only without a given wall: a caller's wall is dealt in the order it came.
        shuffledWall = SoloTile::fullWall();
        SystemRandomSource source;
        randomShuffle(source, *shuffledWall);
    }
    // Step 4 to 8.
    m_game.deal(std::move(*shuffledWall));
    // Last game's results are cleared before the draw below, because that draw can itself be a win
    // and fill them again.
    m_isNewBest = false;
    m_lastWinOrbs = 0;
    m_lastWinReasons.clear();
    // Step 9. The deal's draw.
    refreshAnalysis(true, false);
}

// Draws a tile and handles what came of it, so each call moves the game on. `silent` mutes only
// the sounds for a made set and a ready hand; those for a loss, a win and a complete hand still
// play. `replacement` marks the draw that follows a kong.
void SoloGameModel::refreshAnalysis(bool silent, bool replacement) {
    Change change(*this);
    using Outcome = SoloGame::Draw::Outcome;
    const SoloGame::Draw draw = m_game.draw(replacement, m_isAutoPlaying);
    switch (draw.outcome) {
        case Outcome::ignored:
            // Nothing is played or counted when the rules ignored the draw.
            return;
        case Outcome::lost:
            // Only the player's own losses break the streak.
            if (!m_isAutoPlaying) {
                m_winStreak = 0;
            }
            play(SoundEffect::error);
            return;
        case Outcome::won:
            // The draw itself ended the game as won, so the pay-out runs here without a call of
            // declareWin().
            finishWin();
            return;
        case Outcome::complete:
            play(SoundEffect::hint);
            // Goes on instead of returning: a complete hand that also made a set plays the match
            // sound as well, unless silent.
            break;
        case Outcome::drawn:
            break;
    }
    if (silent) {
        return;
    }
    // A made set takes precedence, so a draw that does both plays only the match sound.
    if (draw.madeSet) {
        play(SoundEffect::match);
    } else if (draw.becameReady) {
        play(SoundEffect::hint);
    }
}

bool SoloGameModel::discard(const QString& tileId) {
    const auto id = solo::idFromText(tileId);
    // Text that yields no id is refused before a Change is opened.
    return id && discard(*id);
}

bool SoloGameModel::discard(const ID& id) {
    Change change(*this);
    // A refused discard returns before the sound and the draw, so it does not cost the player a
    // turn.
    if (!m_game.discard(id)) {
        return false;
    }
    play(SoundEffect::click);
    // The next draw belongs to the same Change, so the screen gets the discard and the new tile as
    // one update.
    refreshAnalysis(false, false);
    return true;
}

bool SoloGameModel::declareKong(int code) {
    const auto tile = SoloTile::fromOrderIndex(code);
    return tile && declareKong(*tile);
}

bool SoloGameModel::declareKong(SoloTile tile) {
    Change change(*this);
    if (!m_game.declareKong(tile)) {
        return false;
    }
    play(SoundEffect::match);
    // Here the draw is the replacement for the kong, again within the same Change.
    refreshAnalysis(false, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Winning

bool SoloGameModel::declareWin() {
    Change change(*this);
    if (!m_game.declareWin()) {
        return false;
    }
    // The rules have accepted the win by now; what remains is the sound, the records and the
    // reward.
    finishWin();
    return true;
}

// Shared by a declared win and one the draw brought about. The best score has to be settled before
// awardWinOrbs(), which reads m_isNewBest.
void SoloGameModel::finishWin() {
    play(SoundEffect::win);
    // A bot's win gets the sound and nothing else: best score, streak, Orbs and the review count
    // stay as they were.
    if (m_isAutoPlaying) {
        return;
    }
    // Strictly greater: with a best of 120, another 120 changes nothing and 121 is stored as a new
    // best.
    if (m_game.lastScore() > m_bestScore) {
        m_bestScore = m_game.lastScore();
        m_isNewBest = true;
        Defaults::shared().set(kBestScoreKey, m_bestScore);
    }
    awardWinOrbs();
    ReviewPrompter::shared().recordHumanWin();
}

void SoloGameModel::awardWinOrbs() {
    // The streak, the first win of the local day and the new best, counted by the rule.
    const QDate today = WallClock::now().toLocalTime().date();
    std::optional<std::int64_t> lastDay;
    if (const auto last = lastDailyRewardDay()) {
        // Day numbers let the rule compare dates as plain integers: 31 January and 1 February
        // differ by 1, with no month arithmetic.
        lastDay = last->toJulianDay();
    }
    // The streak goes in as it stood before this win and comes back updated.
    SoloWinRewards rewards = soloWinRewards(m_winStreak, lastDay, today.toJulianDay(), m_isNewBest);
    m_winStreak = rewards.winStreak;
    if (rewards.isDailyFirstWin) {
        // Stores the local midnight that began the day, written only for a first win, so later
        // wins that day leave it alone.
        Defaults::shared().setDate(kLastDailyWinRewardKey, today.startOfDay());
    }
    if (rewards.orbs > 0) {
        EconomyManager::shared().addOrbs(rewards.orbs);
    }
    m_lastWinOrbs = rewards.orbs;
    // Moved last, as `rewards` is not read again. The reasons stay untranslated until
    // lastWinReasons() is called.
    m_lastWinReasons = std::move(rewards.reasons);
}

// ---------------------------------------------------------------------------------------------
// Extend and the paid actions

bool SoloGameModel::extend() {
    Change change(*this);
    const SoloGame::Extension extension = m_game.extend();
    // An Extend the rules refuse makes no sound and no draw.
    if (!extension.accepted) {
        return false;
    }
    play(SoundEffect::shuffle);
    // Only an Extend that set the game going again needs a draw; otherwise the current hand simply
    // continues.
    if (extension.resumed) {
        refreshAnalysis(false, false);
    }
    return true;
}

bool SoloGameModel::buyHint() {
    // The order matters: the check comes first and short-circuits, so no Orbs are spent when there
    // is no win to declare. The game itself is left unchanged.
    if (!canDeclareWinNow() || !EconomyManager::shared().spendOrbs(kHintCost)) {
        return false;
    }
    play(SoundEffect::hint);
    return true;
}

bool SoloGameModel::buyExtend() {
    // The price is read before the Extend counts, so the Orbs charged are the price shown.
    if (!canExtend() || !EconomyManager::shared().spendOrbs(extendCost())) {
        return false;
    }
    // Runs after the charge, so canExtend() has to agree with what extend() accepts.
    return extend();
}

// ---------------------------------------------------------------------------------------------
// Settings

void SoloGameModel::setDifficulty(SoloDifficulty difficulty) {
    Change change(*this);
    m_game.setDifficulty(difficulty);
}

void SoloGameModel::setDifficultyIndex(int index) {
    // An index outside the list is ignored without a signal, and the current difficulty stays.
    if (index >= 0 && index < static_cast<int>(kAllSoloDifficulties.size())) {
        setDifficulty(kAllSoloDifficulties[static_cast<std::size_t>(index)]);
    }
}

void SoloGameModel::setMode(SoloHandMode mode) {
    Change change(*this);
    m_game.setMode(mode);
}

void SoloGameModel::setModeIndex(int index) {
    if (index >= 0 && index < static_cast<int>(kAllSoloHandModes.size())) {
        setMode(kAllSoloHandModes[static_cast<std::size_t>(index)]);
    }
}

void SoloGameModel::setAutoPlaying(bool on) {
    Change change(*this);
    // The flag counts at the moment a draw or win is handled, not when the hand began: if the bot
    // is stopped mid-hand and the player then wins, that win pays as the player's own.
    m_isAutoPlaying = on;
}

// ---------------------------------------------------------------------------------------------
// What QML reads

QString SoloGameModel::difficultyName() const {
    return solo::qtText(rawName(difficulty()));
}

QString SoloGameModel::modeName() const {
    return solo::qtText(rawName(mode()));
}

QString SoloGameModel::stateName() const {
    switch (state()) {
        case SoloGameState::playing:
            return QStringLiteral("playing");
        case SoloGameState::won:
            return QStringLiteral("won");
        case SoloGameState::lost:
            return QStringLiteral("lost");
    }
    // Reached only by a value that is none of the three states.
    return {};
}

QString SoloGameModel::backStyleName() const {
    return solo::qtText(rawName(m_backStyle));
}

QStringList SoloGameModel::difficultyNames() const {
    return solo::rawNames(kAllSoloDifficulties);
}

QStringList SoloGameModel::modeNames() const {
    return solo::rawNames(kAllSoloHandModes);
}

QString SoloGameModel::lastDrawnIDText() const {
    const auto& id = m_game.lastDrawnID();
    return id ? solo::idText(*id) : QString();
}

QString SoloGameModel::recommendedDiscardIDText() const {
    const auto& id = m_game.recommendedDiscardID();
    return id ? solo::idText(*id) : QString();
}

QVariantMap SoloGameModel::recommendedDiscard() const {
    const auto& id = m_game.recommendedDiscardID();
    if (!id) {
        return {};
    }
    // The rules give only the id, so the tile is looked up in the hand; an id not found there
    // gives an empty map, the same as no recommendation.
    for (const SoloHandTile& handTile : m_game.hand()) {
        if (handTile.id == *id) {
            return solo::tileMap(handTile.tile);
        }
    }
    return {};
}

QVariantList SoloGameModel::melds() const {
    QVariantList sets;
    for (const SoloSet& set : m_game.structure().melds) {
        // Wrapped in a QVariant so that the set stays one nested entry; appending the bare list
        // would run the tiles of all sets together.
        sets.append(QVariant(solo::tileMaps(set)));
    }
    return sets;
}

QVariantList SoloGameModel::waits() const {
    return solo::tileMaps(m_game.waits());
}

QVariantList SoloGameModel::kongs() const {
    return solo::tileMaps(m_game.kongs());
}

QVariantList SoloGameModel::kongOffers() const {
    return solo::tileMaps(m_game.kongOffers());
}

int SoloGameModel::hintPercent() const {
    // Rounds to the nearest whole percent, halves upward: odds of 0.125 give 12.5 and show as 13.
    return static_cast<int>(std::lround(hintOdds() * 100.0));
}

qint64 SoloGameModel::winPreviewFaan() const {
    // Scored only while a win can be declared, under the same test as published(), so the value
    // read and the signal sent agree.
    return canDeclareWin() ? scoreBreakdown().totalFaan() : 0;
}

qint64 SoloGameModel::winPreviewPoints() const {
    return canDeclareWin() ? SoloGame::finalPoints(scoreBreakdown()) : 0;
}

QVariantList SoloGameModel::scoreLines() const {
    QVariantList lines;
    // Without a scored hand the list is empty.
    if (!lastScoreBreakdown()) {
        return lines;
    }
    for (const LocalizedScoreLine& line : localizedBreakdownLines(*lastScoreBreakdown())) {
        lines.append(QVariantMap{{QStringLiteral("name"), line.name},
                                 {QStringLiteral("value"), line.value}});
    }
    return lines;
}

QStringList SoloGameModel::lastWinReasons() const {
    QStringList reasons;
    for (const SoloText& reason : m_lastWinReasons) {
        reasons << localizedText(reason);
    }
    return reasons;
}

// ---------------------------------------------------------------------------------------------
// Publishing

SoloGameModel::Published SoloGameModel::published() const {
    // The card is scored once here and serves both preview numbers.
    const bool preview = canDeclareWin();
    const SoloScore card = preview ? scoreBreakdown() : SoloScore{};
    // Filled by position: a field added to Published needs its value at the same place in this
    // list.
    return {m_game,
            m_isNewBest,
            m_bestScore,
            m_winStreak,
            m_lastWinOrbs,
            m_lastWinReasons,
            m_isAutoPlaying,
            m_backStyle,
            canDeclareWinNow(),
            canExtend(),
            m_game.kongOffers(),
            preview ? card.totalFaan() : 0,
            preview ? SoloGame::finalPoints(card) : 0};
}

void SoloGameModel::publish(const Published& before) {
    const Published now = published();
    // `a` is the copied game from before the operation, `b` the live one; `now` holds the fresh
    // values of what the model adds.
    const SoloGame& a = before.game;
    const SoloGame& b = m_game;
    // Updated ahead of the signals below, so that their handlers already find the new hand in the
    // list.
    m_handModel->publish(b);
    auto notify = [this](bool changed, void (SoloGameModel::*signal)()) {
        if (changed) {
            Q_EMIT(this->*signal)();
        }
    };
    notify(a.difficulty() != b.difficulty(), &SoloGameModel::difficultyChanged);
    notify(a.mode() != b.mode(), &SoloGameModel::modeChanged);
    notify(a.groupsNeeded() != b.groupsNeeded(), &SoloGameModel::groupsNeededChanged);
    notify(a.wallCount() != b.wallCount(), &SoloGameModel::wallCountChanged);
    notify(a.drawsLeft() != b.drawsLeft(), &SoloGameModel::drawsLeftChanged);
    notify(a.drawsUsed() != b.drawsUsed(), &SoloGameModel::drawsUsedChanged);
    notify(a.tailTaken() != b.tailTaken(), &SoloGameModel::tailTakenChanged);
    notify(a.lastDrawnID() != b.lastDrawnID(), &SoloGameModel::lastDrawnIDChanged);
    // Also sent when only the kongs changed, so a reader of the structure is told of a new kong
    // even if the rest of the hand is grouped as before.
    notify(a.structure() != b.structure() || a.kongs() != b.kongs(),
           &SoloGameModel::structureChanged);
    notify(a.recommendedDiscardID() != b.recommendedDiscardID(),
           &SoloGameModel::recommendedDiscardIDChanged);
    notify(a.waits() != b.waits(), &SoloGameModel::waitsChanged);
    notify(a.kongs() != b.kongs(), &SoloGameModel::kongsChanged);
    notify(before.kongOffers != now.kongOffers, &SoloGameModel::kongOffersChanged);
    notify(a.canDeclareWin() != b.canDeclareWin(), &SoloGameModel::canDeclareWinChanged);
    notify(before.canDeclareWinNow != now.canDeclareWinNow,
           &SoloGameModel::canDeclareWinNowChanged);
    notify(before.canExtend != now.canExtend, &SoloGameModel::canExtendChanged);
    // One signal serves both numbers, so a change in either is enough to send it.
    notify(before.winPreviewFaan != now.winPreviewFaan ||
               before.winPreviewPoints != now.winPreviewPoints,
           &SoloGameModel::winPreviewChanged);
    notify(a.lastScore() != b.lastScore(), &SoloGameModel::lastScoreChanged);
    notify(a.lastScoreBreakdown() != b.lastScoreBreakdown(),
           &SoloGameModel::lastScoreBreakdownChanged);
    notify(before.isNewBest != now.isNewBest, &SoloGameModel::isNewBestChanged);
    notify(before.bestScore != now.bestScore, &SoloGameModel::bestScoreChanged);
    notify(a.hintLive() != b.hintLive(), &SoloGameModel::hintLiveChanged);
    notify(a.currentHintOdds() != b.currentHintOdds(), &SoloGameModel::hintOddsChanged);
    notify(before.winStreak != now.winStreak, &SoloGameModel::winStreakChanged);
    notify(before.lastWinOrbs != now.lastWinOrbs, &SoloGameModel::lastWinOrbsChanged);
    notify(before.lastWinReasons != now.lastWinReasons, &SoloGameModel::lastWinReasonsChanged);
    notify(before.isAutoPlaying != now.isAutoPlaying, &SoloGameModel::isAutoPlayingChanged);
    notify(before.backStyle != now.backStyle, &SoloGameModel::backStyleChanged);
    notify(a.extendsUsed() != b.extendsUsed(), &SoloGameModel::extendsUsedChanged);
    // The state last: a screen that acts on it finds everything else in place.
    notify(a.state() != b.state(), &SoloGameModel::stateChanged);
}
