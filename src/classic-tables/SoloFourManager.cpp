/*
 * Runs one four-seat hand at a time. A hand enters through newGame, and each later move is tried
 * on a copy of the match, which setMatch swaps in whole if the move is accepted. The bots advance
 * by a cycle of runTable, prepare, a timed wait and act, which goes back to runTable until the
 * phase is over and finish closes the hand. When prepare has nothing to offer, no wait is left,
 * and playLocal must start the cycle again. What QML reads is worked out from m_match and m_state
 * at the time of reading, so changes have to go through the setters that send the signals.
 */
#include "classic-tables/SoloFourManager.h"

#include <QDebug>
#include <algorithm>

#include "classic-solo/SoloQt.h"
#include "classic-solo/SoloScoreText.h"
#include "classic-solo/rules/FaanScorer.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/L10n.h"
#include "foundation/Published.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "online/OnlineQt.h"
#include "platform/Defaults.h"
#include "platform/MemoryRelease.h"

namespace {

using Kind = SoloFourActionKind;
using Stage = SoloFourStage;

constexpr int kSeats = SoloFourMatch::kSeats;
constexpr std::int64_t kBeatTheTableFaan = 3;

// A meld on the table already fills one group, so the concealed tiles are tested for the groups
// that are left. With match.groups at 4 and one meld, isCompleteHand is asked for 3. The seat is
// used as an index without a check.
bool holdsCompleteHand(const SoloFourMatch& match, int seat) {
    const SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    return isCompleteHand(s.concealed, match.groups - static_cast<int>(s.melds.size()));
}

}  // namespace

// The first dealer is drawn at random and kept in m_nextDealer, where playAgain finds it; after
// that only finish changes it.
SoloFourManager::SoloFourManager(QObject* parent)
    : QObject(parent),
      m_botLevel(tables::storedBotLevel(kBotLevelKey)),
      m_nextDealer(static_cast<int>(randomBelow(kSeats))) {
    // These texts are built in the current language when they are read, so a change of language
    // alters them without touching any member. The signals make QML read them again.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT lastEventChanged();
        Q_EMIT scoreCardChanged();
        Q_EMIT seatLabelsChanged();
    });
}

SoloFourManager::~SoloFourManager() = default;

// ---------------------------------------------------------------------------------------------
// Queries

bool SoloFourManager::isInProgress() const {
    // The state alone is not enough: between setMatch storing a hand that is over and finish
    // running, the state is still playing.
    return m_state == State::playing && m_match && !m_match->phase.isOver();
}

bool SoloFourManager::canLocalDiscard() const {
    return isInProgress() && m_match->phase == Stage::discard && m_match->turn == kLocalSeat;
}

std::optional<SoloClaimOptions> SoloFourManager::localClaimOptions() const {
    if (!isInProgress() || m_match->phase != Stage::claim) {
        return std::nullopt;
    }
    // Seat 0 gets its options as soon as it is among the pending seats, even while bots are still
    // to answer, so the user may answer before them.
    const auto& pending = m_match->pendingClaimers;
    if (std::find(pending.begin(), pending.end(), kLocalSeat) == pending.end()) {
        return std::nullopt;
    }
    return m_match->claimOptions(kLocalSeat);
}

std::optional<SoloTile> SoloFourManager::hintTile() const {
    // A complete hand gets no hint, since throwing a tile would break it up.
    if (!canLocalDiscard() || holdsCompleteHand(*m_match, kLocalSeat)) {
        return std::nullopt;
    }
    const std::vector<SoloTile> ranked = rankDiscards(*m_match, kLocalSeat);
    if (ranked.empty()) {
        return std::nullopt;
    }
    return ranked.front();
}

std::optional<int> SoloFourManager::winnerSeat() const {
    // The order of the tests matters: the result is looked into only once the phase is known to be
    // over, and a drawn game then has no winning seat.
    if (!m_match || !m_match->phase.isOver() || !m_match->phase.result->isWin()) {
        return std::nullopt;
    }
    return m_match->phase.result->seat;
}

std::optional<SoloScore> SoloFourManager::scoreCard() const {
    return m_match ? cardFor(*m_match, multiplierLabel()) : std::nullopt;
}

tables::Multiplier SoloFourManager::multiplierLabel() const {
    return labelFor(m_botLevel);
}

std::optional<SoloScore> SoloFourManager::cardFor(const SoloFourMatch& match,
                                                  const tables::Multiplier& multiplier) {
    if (!match.phase.isOver() || !match.phase.result->isWin()) {
        return std::nullopt;
    }
    const int winner = match.phase.result->seat;
    // The live wall beyond the reserve; the dealer sits East.
    const int live = match.live();
    // Adding kSeats keeps the seat wind from going negative: with dealer 3 and winner 1 it is (1 -
    // 3 + 4) % 4 = 2. A live count of 0 or less marks the last tile, while earlyWinPoints gets the
    // count cut off at 0.
    return tables::winCard(
        {
            .seat = &match.seats[static_cast<std::size_t>(winner)],
            .seatWind = (winner - match.dealer + kSeats) % kSeats,
            .byDiscard = match.phase.result->byDiscard,
            .drewReplacement = match.drewReplacement,
            .lastTile = live < 1,
            .earlyPoints = earlyWinPoints(std::max(live, 0), match.wallBudget),
            .beatFaan = kBeatTheTableFaan,
        },
        multiplier);
}

tables::Multiplier SoloFourManager::labelFor(int botLevel) {
    const tables::Multiplier parts[] = {tables::classicPart(), tables::botPart(botLevel)};
    return tables::combined(parts);
}

QString SoloFourManager::seatName(int seat) const {
    if (seat == kLocalSeat) {
        return localizedString("You");
    }
    return localizedString("BOT") + QLatin1Char(' ') + QString::number(seat);
}

// ---------------------------------------------------------------------------------------------
// Commands

void SoloFourManager::setBotLevel(int level) {
    // Stored unchanged; the stored value is clamped when it is read back.
    Defaults::shared().set(kBotLevelKey, level);
    // The multiplier is worked out from m_botLevel at each read, so a new level also changes the
    // card of a hand that is already won, and the card has to be announced too.
    if (publishChange(*this, m_botLevel, level, &SoloFourManager::botLevelChanged)) {
        Q_EMIT scoreCardChanged();
    }
}

void SoloFourManager::newGame(int dealer) {
    // A dealer out of range is moved to the nearest seat: 7 deals with seat 3, and -1 with seat 0.
    newGame(SoloFourMatch::deal(tables::newSeed(), kSets, std::clamp(dealer, 0, kSeats - 1)));
}

// May be called while another hand is running; the old hand's wait stays in the slot until
// startDriver cancels it at the end. The match is stored before the state turns to playing, so
// whoever hears stateChanged already finds the new hand.
void SoloFourManager::newGame(SoloFourMatch match) {
    // What the last hand's views held goes back to the system once they are gone.
    MemoryRelease::releaseFreedMemorySoon();
    // Step 1.
    setMatch(std::move(match));
    // Step 2.
    m_lastWinner.reset();
    setThinkingSeat(std::nullopt);
    m_durationSeconds = 0;
    Q_EMIT lastWinnerChanged();
    m_startedAtMs = Scheduler::shared().nowMs();
    setState(State::playing);
    // Step 3 and 4.
    setLastEvent(TickerEvent{.isStart = true, .seat = m_match->dealer});
    // Sent before the loop prepares its first action. If a listener calls stop here, startDriver
    // sees that the state is no longer playing and schedules nothing.
    Q_EMIT handDealt();
    startDriver();
}

// Also works in the middle of a hand. Since finish has not run then, m_nextDealer is still the
// value from before that hand.
void SoloFourManager::playAgain() {
    m_driverTask.cancel();
    newGame(m_nextDealer);
}

// The match is kept, so the table can still be shown, but with the state idle isInProgress is
// false and playLocal ignores moves. No winner is set and the next dealer stays as it was.
void SoloFourManager::stop() {
    m_driverTask.cancel();
    setThinkingSeat(std::nullopt);
    setState(State::idle);
}

void SoloFourManager::playLocal(const SoloFourAction& action) {
    // Step 1.
    if (!isInProgress()) {
        return;
    }
    // Step 2.
    SoloFourMatch next = *m_match;
    // The move is tried on the copy, so a refusal costs only the error sound: m_match is unchanged
    // and a wait already running for a bot goes on.
    if (!next.apply(action, kLocalSeat)) {
        SoundManager::shared().playEffect(SoundEffect::error);
        return;
    }
    // Step 3.
    setMatch(std::move(next));
    // If the user answered a discard before the bots, a bot's answer may still be waiting. It was
    // chosen for the old match, so it is dropped, and startDriver prepares a new step from the
    // changed one.
    m_driverTask.cancel();
    announce(action, kLocalSeat);
    startDriver();
}

void SoloFourManager::playLocal(const QString& kind, const QVariantList& tiles) {
    if (!isInProgress()) {
        return;
    }
    // A kind or tiles that give no action end in the same error sound as a move the match refuses.
    if (const auto action = tables::fourActionFrom(kind, tiles)) {
        playLocal(*action);
    } else {
        SoundManager::shared().playEffect(SoundEffect::error);
    }
}

// ---------------------------------------------------------------------------------------------
// The table loop

void SoloFourManager::startDriver() {
    // Cancelling first keeps the table to one chain of waits, whoever starts the loop.
    m_driverTask.cancel();
    if (m_state != State::playing) {
        return;
    }
    // All three bots share the level; a change applies from the next start of the loop.
    runTable(SoloBotProfile::forLevel(m_botLevel));
}

// Reads m_match without a check, so callers must have made sure that there is a match, as runTable
// and act do.
SoloFourManager::Snapshot SoloFourManager::snapshot() const {
    return {m_match->phase, m_match->turn, m_match->turnsPlayed, m_match->pendingClaimers};
}

// Chooses the next step and its delay without changing the match. The bot's move is settled here,
// before the wait, which is why act must check that the table is still the same. An empty result
// means that the loop has nothing to do by itself.
std::optional<SoloFourManager::Prepared> SoloFourManager::prepare(const SoloBotProfile& profile) {
    const SoloFourMatch& match = *m_match;
    switch (match.phase.stage) {
        case Stage::draw: {
            // The local player's draw is automatic.
            const double delay = match.turn == kLocalSeat ? kLocalDrawSeconds
                                                          : tables::uniformSeconds(kBotDrawSeconds);
            return Prepared{match.turn, SoloFourAction::draw(), delay};
        }
        case Stage::discard: {
            if (match.turn == kLocalSeat) {
                return std::nullopt;  // the table waits for the local discard
            }
            // Both ends of the think time are scaled: a level that thinks for 1 to 2 s would
            // discard after 0.3 to 0.6 s.
            const SoloSecondsRange range{kDiscardThinkShare * profile.thinkTime.lower,
                                         kDiscardThinkShare * profile.thinkTime.upper};
            const double delay = tables::uniformSeconds(range);
            const double r1 = tables::roll();
            const double r2 = tables::roll();
            return Prepared{match.turn, botMove(match, match.turn, profile, r1, r2), delay};
        }
        case Stage::claim: {
            // The bots answer first; the local answer is waited for once they all have.
            const auto& pending = match.pendingClaimers;
            // One bot answers per pass through the loop, in the order of the list. With seats 0, 2
            // and 3 pending, seat 2 is chosen; if its answer leaves 0 and 3, seat 3 follows, and
            // with 0 alone nothing is prepared.
            const auto bot = std::find_if(pending.begin(), pending.end(),
                                          [](int seat) { return seat != kLocalSeat; });
            if (bot == pending.end()) {
                return std::nullopt;
            }
            const double delay = tables::uniformSeconds(kClaimAnswerSeconds);
            const double r1 = tables::roll();
            return Prepared{*bot, botMove(match, *bot, profile, r1, 0.0), delay};
        }
        case Stage::over:
            break;
    }
    return std::nullopt;
}

// Takes a single step and returns: it closes the hand, goes quiet, or schedules one wait whose end
// leads to act.
void SoloFourManager::runTable(const SoloBotProfile& profile) {
    // Step 1.
    if (m_state != State::playing || !m_match) {
        return;
    }
    // Step 2.
    if (m_match->phase.isOver()) {
        finish();
        return;
    }
    const std::optional<Prepared> prepared = prepare(profile);
    // No wait is scheduled on this path, so the table stands still until playLocal or a new hand
    // calls startDriver.
    if (!prepared) {
        setThinkingSeat(std::nullopt);
        return;
    }
    // Step 3.
    setThinkingSeat(prepared->actor == kLocalSeat ? std::nullopt
                                                  : std::optional<int>(prepared->actor));
    // The profile, the prepared step and the snapshot are captured as copies, because the
    // originals belong to calls that have returned by the time the wait ends.
    m_driverTask = Scheduler::shared().after(
        tables::toDuration(prepared->delaySeconds), this,
        [this, profile, prepared = *prepared, seen = snapshot()] { act(profile, prepared, seen); });
}

void SoloFourManager::act(const SoloBotProfile& profile, const Prepared& prepared,
                          const Snapshot& seen) {
    // Step 4.
    if (m_state != State::playing || !m_match) {
        return;
    }
    // The prepared move was chosen for a table that no longer exists, so it is dropped unplayed
    // and a new one is prepared, with a new delay.
    if (snapshot() != seen) {
        runTable(profile);
        return;
    }
    // Step 5.
    SoloFourMatch next = *m_match;
    if (const SoloMoveResult result = next.apply(prepared.action, prepared.actor); !result) {
        abandonAsDrawn(prepared.action, prepared.actor, *result.refusal());
        return;
    }
    // The match is stored before the move is announced, so listeners to the event find the table
    // as it is after the move. If the move ended the hand, the runTable call below goes on to
    // finish.
    setMatch(std::move(next));
    announce(prepared.action, prepared.actor);
    runTable(profile);
}

void SoloFourManager::abandonAsDrawn(const SoloFourAction& action, int seat, SoloRefusal why) {
    // Nothing would move the table again: the hand ends rather than waiting for ever.
    qWarning().noquote() << QStringLiteral(
                                "[SoloFourManager] the table's next step %1 for seat %2 was "
                                "refused (%3); the hand ends as drawn")
                                .arg(tables::describeMove(action))
                                .arg(seat)
                                .arg(solo::qtText(refusalReason(why)));
    SoloFourMatch next = *m_match;
    // The phase must be over before finish is called, which would otherwise return at once. The
    // drawn result makes the hand a tie and leaves the deal where it is.
    next.phase = SoloFourPhase::over(SoloDuelResult::drawGame());
    setMatch(std::move(next));
    finish();
}

void SoloFourManager::announce(const SoloFourAction& action, int seat) {
    auto say = [this, seat](tables::MoveWord word) {
        setLastEvent(TickerEvent{.word = word, .seat = seat});
    };
    switch (action.kind) {
        case Kind::discard:
            say(tables::MoveWord::discarded);
            SoundManager::shared().playEffect(SoundEffect::click);
            break;
        case Kind::chow:
            say(tables::MoveWord::tookRun);
            SoundManager::shared().playEffect(SoundEffect::match);
            break;
        case Kind::pung:
            say(tables::MoveWord::tookPung);
            SoundManager::shared().playEffect(SoundEffect::match);
            break;
        case Kind::kong:
        case Kind::kongSelf:
            say(tables::MoveWord::declaredKong);
            SoundManager::shared().playEffect(SoundEffect::match);
            break;
        // No sound is played for a win here, because finish plays the one for the result.
        case Kind::winSelf:
        case Kind::winDiscard:
            say(tables::MoveWord::won);
            break;
        // Draws and passes leave the previous sentence standing.
        case Kind::draw:
        case Kind::pass:
            break;
    }
}

void SoloFourManager::finish() {
    // Step 1.
    if (!m_match || !m_match->phase.isOver() || m_state != State::playing) {
        return;
    }
    // Step 2 and 3.
    m_driverTask.cancel();
    setThinkingSeat(std::nullopt);
    const std::int64_t now = Scheduler::shared().nowMs();
    // Whole seconds, rounded down: 95,900 ms gives 95. Without a start time the result is 0.
    m_durationSeconds = static_cast<int>((now - m_startedAtMs.value_or(now)) / 1000);
    // Step 4 and 5. The deal stays after a drawn game or the dealer's win.
    const SoloDuelResult& result = *m_match->phase.result;
    const DuelWinner winner = !result.isWin()             ? DuelWinner::tie
                              : result.seat == kLocalSeat ? DuelWinner::localPlayer
                                                          : DuelWinner::opponent;
    const bool dealerKeeps = !result.isWin() || result.seat == m_match->dealer;
    // The deal goes to the seat after the dealer, not to the winner: with dealer 3 and a win by
    // seat 1, the next dealer is (3 + 1) % 4 = 0.
    m_nextDealer = dealerKeeps ? m_match->dealer : (m_match->dealer + 1) % kSeats;
    // Step 6 and 7. A win here is not counted for the review prompt.
    m_lastWinner = winner;
    // The next dealer and the duration are announced by this same signal, so both must be set
    // before it. The state changes afterwards, so a listener that waits for finished finds the
    // whole result in place.
    Q_EMIT lastWinnerChanged();
    setState(State::finished);
    tables::playResult(winner);
}

// ---------------------------------------------------------------------------------------------
// Texts and what QML reads

std::optional<QString> SoloFourManager::lastEvent() const {
    // The event is stored as data and put into words at each read, so the last sentence follows a
    // change of language.
    if (!m_lastEvent) {
        return std::nullopt;
    }
    if (!m_lastEvent->isStart) {
        return tables::moveSentence(seatName(m_lastEvent->seat), m_lastEvent->word);
    }
    return m_lastEvent->seat == kLocalSeat ? localizedString("You go first")
                                           : tables::goesFirstSentence(seatName(m_lastEvent->seat));
}

QString SoloFourManager::stateName() const {
    switch (m_state) {
        case State::idle:
            return QStringLiteral("idle");
        case State::playing:
            return QStringLiteral("playing");
        case State::finished:
            return QStringLiteral("finished");
    }
    return {};
}

QString SoloFourManager::lastWinnerName() const {
    return m_lastWinner ? duel::rawText(*m_lastWinner) : QString();
}

QVariantMap SoloFourManager::tableMap() const {
    if (!m_match) {
        return {};
    }
    const SoloFourMatch& match = *m_match;
    QVariantList pending;
    for (int seat : match.pendingClaimers) {
        pending.append(seat);
    }
    // Indexed by the numeric value of SoloFourStage, so the names must stay in the order of that
    // enum. A stage added there without a name here would read past the end of the array.
    static constexpr const char* kStageNames[] = {"over", "draw", "discard", "claim"};
    return {
        {QStringLiteral("seats"), tables::seatMaps(match.seats)},
        {QStringLiteral("dealer"), match.dealer},
        {QStringLiteral("turn"), match.turn},
        {QStringLiteral("phase"),
         QString::fromLatin1(kStageNames[static_cast<std::size_t>(match.phase.stage)])},
        {QStringLiteral("result"),
         match.phase.isOver() ? tables::resultMap(*match.phase.result) : QVariantMap()},
        {QStringLiteral("lastDiscard"), tables::optionalTileMap(match.lastDiscard)},
        {QStringLiteral("lastThrower"), match.lastThrower.value_or(-1)},
        {QStringLiteral("lastDrawn"), tables::optionalTileMap(match.lastDrawn)},
        {QStringLiteral("pendingClaimers"), pending},
        {QStringLiteral("live"), std::max(match.live(), 0)},
        {QStringLiteral("remaining"), match.remaining()},
        {QStringLiteral("wallBudget"), match.wallBudget},
        {QStringLiteral("tailTaken"), match.tailTaken},
        {QStringLiteral("groups"), match.groups},
        {QStringLiteral("turnsPlayed"), match.turnsPlayed},
        {QStringLiteral("winningTile"), tables::optionalTileMap(match.winningTile)},
        {QStringLiteral("winningDiscarder"), match.winningDiscarder.value_or(-1)},
        {QStringLiteral("moverComplete"),
         match.phase == Stage::discard && holdsCompleteHand(match, match.turn)},
    };
}

QVariantMap SoloFourManager::localClaimOptionsMap() const {
    const auto options = localClaimOptions();
    return options ? tables::claimOptionsMap(*options) : QVariantMap();
}

QVariantList SoloFourManager::localKongOptions() const {
    if (!canLocalDiscard()) {
        return {};
    }
    return solo::tileMaps(m_match->selfKongOptions());
}

QVariantMap SoloFourManager::hintTileMap() const {
    return tables::optionalTileMap(hintTile());
}

QVariantMap SoloFourManager::recommendedAnswerMap() const {
    // Seat 0 must be among the seats still to answer before the evaluator is asked. It gets no bot
    // profile and no random roll, so the advice does not depend on the chosen level.
    if (!localClaimOptions()) {
        return {};
    }
    const SoloFourAction answer = botClaimChoice(*m_match, kLocalSeat);
    return tables::actionMap(rawName(answer.kind), answer.tiles);
}

QStringList SoloFourManager::seatLabels() const {
    QStringList labels;
    // The list has one entry per seat even without a match, so QML can index it by seat at any
    // time.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!m_match) {
            labels << QString();
            continue;
        }
        // Winds count on from the dealer: with dealer 2, seats 2, 3, 0 and 1 get winds 0, 1, 2 and
        // 3.
        QString label = localizedText(windName((seat - m_match->dealer + kSeats) % kSeats));
        if (seat == m_match->dealer) {
            label += QStringLiteral(" · ") + localizedString("Dealer");
        }
        labels << label;
    }
    return labels;
}

QVariantList SoloFourManager::scoreLines() const {
    // The card is not stored but built again at each read, so whatever feeds it, be it the match,
    // the level or the language, has to send scoreCardChanged.
    return tables::scoreLineMaps(scoreCard());
}

qint64 SoloFourManager::scorePoints() const {
    return tables::cardPoints(scoreCard());
}

QString SoloFourManager::multiplierText() const {
    return multiplierLabel().label;
}

double SoloFourManager::multiplierValue() const {
    return multiplierLabel().factor;
}

// ---------------------------------------------------------------------------------------------
// Setters

void SoloFourManager::setState(State state) {
    // isInProgress and canLocalDiscard depend on the state as well as on the match, so a change of
    // state must announce them too.
    if (publishChange(*this, m_state, state, &SoloFourManager::stateChanged)) {
        Q_EMIT turnChanged();
    }
}

void SoloFourManager::setMatch(std::optional<SoloFourMatch> match) {
    // Must be worked out before the move below, while m_match still holds the old dealer. The
    // labels depend only on whether there is a match and who deals, so a new hand with the same
    // dealer sends no signal for them. The old dealer is read only when both matches exist.
    const bool newDeal =
        m_match.has_value() != match.has_value() || (match && m_match->dealer != match->dealer);
    m_match = std::move(match);
    if (newDeal) {
        Q_EMIT seatLabelsChanged();
    }
    // Sent at each call without comparing the matches, and after m_match is replaced, so that
    // listeners read the new hand.
    Q_EMIT matchChanged();
    Q_EMIT turnChanged();
    Q_EMIT scoreCardChanged();
}

void SoloFourManager::setThinkingSeat(std::optional<int> seat) {
    publishChange(*this, m_thinkingSeat, seat, &SoloFourManager::thinkingSeatChanged);
}

void SoloFourManager::setLastEvent(std::optional<TickerEvent> event) {
    publishChange(*this, m_lastEvent, event, &SoloFourManager::lastEventChanged);
}
