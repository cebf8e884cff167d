/*
 * Runs a two-seat Classic hand from deal to result and offers its state to QML as signals, names
 * and maps. A hand goes through createMatch, which replaces the table, then begin, which starts
 * the clock and the racing state. From there scheduleNext reads the phase and the turn and
 * finishes the hand, starts a bot's timer, arms the player's automatic draw or waits. Player and
 * bot moves are tried on a copy of m_match, which replaces the table only once the move is
 * accepted.
 */
#include "classic-tables/SoloDuelManager.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "classic-solo/SoloAutoPlayController.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-solo/SoloQt.h"
#include "classic-solo/rules/FaanScorer.h"
#include "classic-solo/rules/HandAnalysis.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/L10n.h"
#include "foundation/Published.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "online/OnlineQt.h"
#include "platform/Defaults.h"

namespace {

using Kind = SoloDuelActionKind;

constexpr int kQuickSets = 3;
constexpr int kClassicSets = 4;
constexpr std::int64_t kBeatOpponentFaan = 2;

// The set count goes into the deal and comes back as match.groups, which seatHoldsCompleteHand
// reads.
int groupsOf(SoloHandMode mode) {
    return mode == SoloHandMode::classic ? kClassicSets : kQuickSets;
}

int budgetOf(SoloDifficulty difficulty) {
    return drawBudget(difficulty);
}

// The watched pacing of a Watch Bot Play speed: the Solo bot's.
SoloSecondsRange watchedThinkTime(AutoPlaySettings::Speed speed) {
    const auto range = SoloAutoPlayController::thinkRange(speed);
    return {range.min, range.max};
}

tables::MoveWord wordOf(Kind kind) {
    switch (kind) {
        case Kind::discard:
            return tables::MoveWord::discarded;
        case Kind::draw:
            return tables::MoveWord::drew;
        case Kind::chow:
            return tables::MoveWord::tookRun;
        case Kind::pung:
            return tables::MoveWord::tookPung;
        case Kind::kong:
        case Kind::kongSelf:
            return tables::MoveWord::declaredKong;
        case Kind::winDiscard:
        case Kind::winSelf:
            return tables::MoveWord::won;
    }
    // The switch has no default, so a compiler can warn about a new kind; this return only serves
    // a value outside the enum.
    return tables::MoveWord::drew;
}

void playMoveSound(Kind kind) {
    switch (kind) {
        case Kind::discard:
        case Kind::draw:
            SoundManager::shared().playEffect(SoundEffect::click);
            break;
        case Kind::chow:
        case Kind::pung:
        case Kind::kong:
        case Kind::kongSelf:
            SoundManager::shared().playEffect(SoundEffect::match);
            break;
        case Kind::winDiscard:
        case Kind::winSelf:
            break;  // the result sound comes with the end of the hand
    }
}

// A move as a console line names it: its kind and tile codes.

bool seatHoldsCompleteHand(const SoloDuelMatch& match, int seat) {
    const SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    // Declared melds already count as sets, so the concealed tiles must supply the rest: with 4
    // groups and 1 meld they must form a complete hand of 3. The cast keeps the subtraction
    // signed.
    return isCompleteHand(s.concealed, match.groups - static_cast<int>(s.melds.size()));
}

}  // namespace

SoloDuelManager::SoloDuelManager(QObject* parent)
    : QObject(parent),
      m_opponentName(localizedString("BOT")),
      m_botLevel(tables::storedBotLevel(kBotLevelKey)) {
    // The ticker sentence and the score card are built when they are read, so a language change
    // needs only these signals and no stored text to rebuild. Passing this as context ends the
    // connection with the table.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT lastEventChanged();
        Q_EMIT scoreCardChanged();
    });
}

// The transport's handlers hold the table weakly: once it is gone they do nothing.
SoloDuelManager::~SoloDuelManager() = default;

// ---------------------------------------------------------------------------------------------
// Queries

bool SoloDuelManager::isMyTurn() const {
    // A true result also proves that m_match holds a table. canDecide, canDiscard, the automatic
    // draw and playLocalMove dereference it on the strength of this check, so the test for a match
    // must stay.
    if (m_spectating || !m_state.is(DuelState::Phase::racing) || !m_match) {
        return false;
    }
    const SoloDuelPhase& phase = m_match->phase;
    return (phase == SoloDuelStage::decide || phase == SoloDuelStage::discard) &&
           m_match->turn == m_localSeat;
}

bool SoloDuelManager::canDecide() const {
    return isMyTurn() && m_match->phase == SoloDuelStage::decide;
}

bool SoloDuelManager::canDiscard() const {
    return isMyTurn() && m_match->phase == SoloDuelStage::discard;
}

std::optional<SoloDuelAction> SoloDuelManager::suggestedDecision() const {
    if (!canDecide()) {
        return std::nullopt;
    }
    return decideChoice(*m_match, m_localSeat);
}

std::optional<SoloTile> SoloDuelManager::suggestedDiscard() const {
    // A hand that is already complete gets no suggestion, since any discard would break it up.
    if (!canDiscard() || seatHoldsCompleteHand(*m_match, m_localSeat)) {
        return std::nullopt;
    }
    const std::vector<SoloTile> ranked = rankDiscards(*m_match, m_localSeat);
    // front() on an empty list is undefined behavior, so an empty ranking becomes no suggestion.
    if (ranked.empty()) {
        return std::nullopt;
    }
    return ranked.front();
}

std::optional<SoloScore> SoloDuelManager::scoreCard() const {
    return m_match ? cardFor(*m_match, multiplierLabel()) : std::nullopt;
}

tables::Multiplier SoloDuelManager::multiplierLabel() const {
    return labelFor(m_settingsMode, m_duelMode == DuelMode::online, m_botLevel);
}

// Only a won hand has a card: a running hand and a drawn one give none. The phase is tested first
// because the result is dereferenced right after it, so a phase that is over must carry a result.
std::optional<SoloScore> SoloDuelManager::cardFor(const SoloDuelMatch& match,
                                                  const tables::Multiplier& multiplier) {
    if (!match.phase.isOver() || !match.phase.result->isWin()) {
        return std::nullopt;
    }
    // Comes before the normal card because a forfeit is paid without looking at the winner's
    // tiles.
    if (match.forfeited) {
        return tables::forfeitCard();
    }
    const SoloDuelResult& result = *match.phase.result;
    // The card is worked out from the final table each time it is asked for. The seat index
    // doubles as the seat wind, and an empty wall marks the win as made on the last tile.
    return tables::winCard(
        {
            .seat = &match.seats[static_cast<std::size_t>(result.seat)],
            .seatWind = result.seat,
            .byDiscard = result.byDiscard,
            .drewReplacement = match.drewReplacement,
            .lastTile = match.wallLeft == 0,
            .earlyPoints = earlyWinPoints(match.wallLeft, match.wallBudget),
            .beatFaan = kBeatOpponentFaan,
        },
        multiplier);
}

// Classic mode adds a part of its own, and exactly one opponent part follows, so the list handed
// to combined is never empty. The bot level has no effect online.
tables::Multiplier SoloDuelManager::labelFor(SoloHandMode mode, bool online, int botLevel) {
    std::vector<tables::Multiplier> parts;
    if (mode == SoloHandMode::classic) {
        parts.push_back(tables::classicPart());
    }
    parts.push_back(online ? tables::onlinePart() : tables::botPart(botLevel));
    return tables::combined(parts);
}

// ---------------------------------------------------------------------------------------------
// Starting a hand

void SoloDuelManager::setBotLevel(int level) {
    // Stored unchanged; the stored value is clamped when it is read back.
    Defaults::shared().set(kBotLevelKey, level);
    // The bot level is part of the multiplier, so a card on show has to be read again when it
    // changes.
    if (publishChange(*this, m_botLevel, level, &SoloDuelManager::botLevelChanged)) {
        Q_EMIT scoreCardChanged();
    }
}

void SoloDuelManager::startBotMatch(SoloGameModel* game) {
    startLocalHand(game, false);
}

void SoloDuelManager::startSpectateMatch(SoloGameModel* game) {
    startLocalHand(game, true);
}

// The shared start of played and watched hands. The reset comes first, while m_duelMode still
// names the old mode: it detaches a transport only in online mode, so switching to bot mode
// earlier would leave the transport attached.
void SoloDuelManager::startLocalHand(SoloGameModel* game, bool watching) {
    // Step 1 and 2.
    reset(false);
    // Set after the reset, which clears the flag.
    setSpectating(watching);
    setDuelMode(DuelMode::bot);
    setOpponentName(watching ? localizedString("BOT B") : localizedString("BOT"));
    // Step 3.
    if (game != nullptr) {
        // Without a game the mode and difficulty of the previous hand stay in force.
        m_settingsMode = game->mode();
        m_settingsDifficulty = game->difficulty();
    }
    // Step 4 and 5.
    setLocalSeat(0);
    // The opener is drawn at random only here; startNextBotHand uses the seat that finish has
    // chosen.
    m_nextFirstSeat = static_cast<int>(randomBelow(2));
    createMatch(tables::newSeed(), m_nextFirstSeat);
    begin();
}

void SoloDuelManager::createMatch(std::uint64_t seed, int firstSeat) {
    createMatch(SoloDuelMatch::deal(seed, groupsOf(m_settingsMode), budgetOf(m_settingsDifficulty),
                                    firstSeat));
}

// Puts a new table in place and clears what belonged to the old hand, including queued peer moves.
// The state is not touched: the hand stands still until begin is called, and only moves queued
// between the two calls are replayed.
void SoloDuelManager::createMatch(SoloDuelMatch match) {
    setMatch(std::move(match));
    setLastWinner(std::nullopt);
    setLastEvent(std::nullopt);
    m_durationSeconds = 0;
    m_pendingRemote.clear();
    setRematchTimedOut(false);
    setBotThinking(false);
    Q_EMIT handDealt();
}

void SoloDuelManager::begin() {
    // Step 1.
    if (m_duelMode == DuelMode::online && m_transport) {
        // Installed before the racing state is published, so the handlers are in place when
        // listeners learn that the hand runs.
        installRaceHandlers();
    }
    // Step 2.
    m_startedAtMs = Scheduler::shared().nowMs();
    // The start time is taken just before this, so time spent between the deal and begin does not
    // count toward the duration.
    setState(DuelState::racing());
    // Step 3.
    if (m_match) {
        setLastEvent(TickerEvent{.isStart = true, .seat = m_match->turn});
    }
    // Step 4. Moves of the peer that came before the hand began, in arrival order.
    std::vector<SoloDuelAction> queued;
    // The swap empties the member and leaves the loop a list of its own, so a move queued during
    // the replay cannot upset the iteration.
    queued.swap(m_pendingRemote);
    for (const SoloDuelAction& action : queued) {
        applyRemoteMove(action);
    }
    // Step 5.
    scheduleNext();
}

// Keeps the mode, difficulty and spectating flag of the last hand and skips the lobby. Old timers
// are cancelled first so that none of them acts on the new table.
void SoloDuelManager::startNextBotHand() {
    cancelTasks();
    setLocalSeat(0);
    createMatch(tables::newSeed(), m_nextFirstSeat);
    begin();
}

// ---------------------------------------------------------------------------------------------
// Moving the table along

void SoloDuelManager::scheduleNext() {
    // Step 1 and 2.
    if (!m_match || !m_state.is(DuelState::Phase::racing)) {
        return;
    }
    // This is where an accepted winning or last move ends the hand: the callers apply it and come
    // here without checking for the end themselves.
    if (m_match->phase.isOver()) {
        finish();
        return;
    }
    // Step 3 to 5.
    m_autoDrawTask.cancel();
    // In a watched hand both seats are bots, so whichever seat has the turn gets a bot move. This
    // must precede the turn test, which would otherwise treat seat 0 as a human.
    if (m_spectating) {
        scheduleBotMove(m_match->turn);
        return;
    }
    if (m_match->turn != m_localSeat) {
        // Online nothing is scheduled here for the other seat: the hand goes on when the peer's
        // move arrives.
        if (m_duelMode == DuelMode::bot) {
            scheduleBotMove(1 - m_localSeat);
        }
        return;
    }
    // Step 6. The discard phase waits for the player's discard.
    if (m_match->phase == SoloDuelStage::decide && m_match->shouldAutoDraw()) {
        // Replaces the handle cancelled above, so at most one automatic draw is pending.
        m_autoDrawTask =
            Scheduler::shared().after(tables::toDuration(kAutoDrawSeconds), this, [this] {
                // The turn and phase are tested again because the player may have acted during the
                // delay. isMyTurn comes first, as it guards the access to m_match.
                if (isMyTurn() && m_match->phase == SoloDuelStage::decide) {
                    playLocalMove(SoloDuelAction::draw());
                }
            });
    }
}

void SoloDuelManager::playLocalMove(const SoloDuelAction& action) {
    // Step 1. Out of turn, outside a hand or while watching: ignored without a sound.
    if (!isMyTurn()) {
        return;
    }
    // Step 2.
    SoloDuelMatch next = *m_match;
    // The move is tried on the copy, so a refusal leaves the visible table as it was and costs the
    // player only the error sound.
    if (!next.apply(action, m_localSeat)) {
        SoundManager::shared().playEffect(SoundEffect::error);
        return;
    }
    // Step 3.
    setMatch(std::move(next));
    // The player has acted, so a pending automatic draw must not follow as a second move.
    m_autoDrawTask.cancel();
    applyMoveEffects(action, m_localSeat);
    // Sent before scheduleNext, which may finish the hand at once: the peer gets the deciding move
    // before this side enters the finished state.
    if (m_duelMode == DuelMode::online) {
        sendMove(action);
    }
    scheduleNext();
}

void SoloDuelManager::playLocalMove(const QString& kind, const QVariantList& tiles) {
    // The same test as in the other overload, made here too so that a malformed move out of turn
    // stays silent instead of playing the error sound.
    if (!isMyTurn()) {
        return;
    }
    if (const auto action = tables::duelActionFrom(kind, tiles)) {
        playLocalMove(*action);
    } else {
        SoundManager::shared().playEffect(SoundEffect::error);
    }
}

void SoloDuelManager::applyMoveEffects(const SoloDuelAction& action, int seat) {
    playMoveSound(action.kind);
    setLastEvent(TickerEvent{.word = wordOf(action.kind), .seat = seat});
}

// ---------------------------------------------------------------------------------------------
// Bot turns

void SoloDuelManager::scheduleBotMove(int seat) {
    // Step 1 to 3.
    m_botTask.cancel();
    setBotThinking(true);
    // Watched bots play at one fixed level; the stored level counts only against the player.
    const int level = m_spectating ? kWatchedLevel : m_botLevel;
    botStep({seat, m_spectating, SoloBotProfile::forLevel(level)});
}

// Asked both before a bot's wait and after it, since the hand can end, be reset or pass to the
// other seat in between.
bool SoloDuelManager::botMayMove(int seat) const {
    if (!m_match || !m_state.is(DuelState::Phase::racing) || m_match->turn != seat) {
        return false;
    }
    return m_match->phase == SoloDuelStage::decide || m_match->phase == SoloDuelStage::discard;
}

// One half of the bot's loop: botStep waits, botAct moves and calls botStep again. The loop ends
// when botMayMove says no, and botLeave then hands control back to scheduleNext.
void SoloDuelManager::botStep(const BotTurn& turn) {
    // Step 3.1.
    if (!botMayMove(turn.seat)) {
        botLeave();
        return;
    }
    // Step 3.2. The speed is read for every move, so a change applies from the next one.
    SoloSecondsRange range = turn.watching ? watchedThinkTime(AutoPlaySettings::shared().speed())
                                           : turn.profile.thinkTime;
    // Decisions take half the time of discards: a range of 2 to 4 seconds becomes 1 to 2.
    if (m_match->phase == SoloDuelStage::decide) {
        range = {range.lower / 2, range.upper / 2};
    }
    // The lambda copies turn, because the reference would dangle once botStep has returned and the
    // timer is still running.
    m_botTask = Scheduler::shared().after(tables::toDuration(tables::uniformSeconds(range)), this,
                                          [this, turn] { botAct(turn); });
}

void SoloDuelManager::botAct(const BotTurn& turn) {
    // Step 3.3.
    if (!botMayMove(turn.seat)) {
        botLeave();
        return;
    }
    // Step 3.4.
    const double r1 = tables::roll();
    const double r2 = tables::roll();
    const SoloDuelAction action = botMove(*m_match, turn.seat, turn.profile, r1, r2);
    SoloDuelMatch next = *m_match;
    if (const SoloMoveResult result = next.apply(action, turn.seat); !result) {
        // Asking the bot again would meet the same hand: the table would think for ever.
        setBotThinking(false);
        // The refused move changed only the copy, so the hand is closed from the table as it stood
        // before the move.
        abandonAsDrawn(action, turn.seat, *result.refusal());
        return;
    }
    // Step 3.5. The same bot thinks again before its discard after a draw or a claim.
    setMatch(std::move(next));
    applyMoveEffects(action, turn.seat);
    // If the turn has passed or the hand is over, this call finds that the seat may not move and
    // goes through botLeave to the next seat or to finish.
    botStep(turn);
}

// Clears the flag first, because scheduleNext may set it again for the other bot of a watched
// hand. Outside the racing state scheduleNext does nothing, so the loop simply stops.
void SoloDuelManager::botLeave() {
    setBotThinking(false);
    scheduleNext();
}

void SoloDuelManager::abandonAsDrawn(const SoloDuelAction& action, int seat, SoloRefusal why) {
    qWarning().noquote() << QStringLiteral(
                                "[SoloDuelManager] the bot's move %1 for seat %2 was refused (%3); "
                                "the hand ends as drawn")
                                .arg(tables::describeMove(action))
                                .arg(seat)
                                .arg(solo::qtText(refusalReason(why)));
    // Only the phase is replaced. The turn stays with the bot, so in a hand against the player
    // finish takes the draw as a tie and lets the player open the next one.
    SoloDuelMatch next = *m_match;
    next.phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
    setMatch(std::move(next));
    finish();
}

// ---------------------------------------------------------------------------------------------
// The end of a hand

void SoloDuelManager::finish(bool humanWin) {
    // Step 1.
    if (!m_match || !m_match->phase.isOver()) {
        // Ignores calls without a finished table, which also makes it legal to read the phase's
        // result further down.
        return;
    }
    // Step 2.
    m_botTask.cancel();
    m_autoDrawTask.cancel();
    m_disconnectTask.cancel();
    setBotThinking(false);
    // Step 3.
    const std::int64_t now = Scheduler::shared().nowMs();
    // Whole seconds, rounded down: a hand from 5000 ms to 66900 ms lasts 61. Without a start time
    // the difference is zero.
    m_durationSeconds = static_cast<int>((now - m_startedAtMs.value_or(now)) / 1000);
    // Step 4.
    const SoloDuelResult& result = *m_match->phase.result;
    // The winner is relative to the local seat. A watched hand runs with local seat 0, so there
    // localPlayer stands for BOT A and opponent for BOT B.
    const DuelWinner winner = !result.isWin()              ? DuelWinner::tie
                              : result.seat == m_localSeat ? DuelWinner::localPlayer
                                                           : DuelWinner::opponent;
    // Step 5. A watched hand ends silently and leaves the next opener alone.
    if (m_spectating) {
        // Returns before the sounds, the choice of opener and the recorded win, none of which
        // apply when nobody plays.
        setLastWinner(winner);
        setState(DuelState::finished(winner));
        return;
    }
    // Step 6.
    switch (winner) {
        case DuelWinner::localPlayer:
            // The winner of a hand opens the next one.
            m_nextFirstSeat = m_localSeat;
            break;
        case DuelWinner::opponent:
            m_nextFirstSeat = 1 - m_localSeat;
            break;
        case DuelWinner::tie:
            // After a tie the opener is the seat that was not on turn at the end: with turn 0 it
            // is seat 1.
            m_nextFirstSeat = 1 - m_match->turn;
            break;
    }
    // Stored before the finished state is published, so a listener to stateChanged already reads
    // the new winner.
    setLastWinner(winner);
    if (m_duelMode == DuelMode::online && m_transport) {
        installFinishedHandler();
    }
    setState(DuelState::finished(winner));
    tables::playResult(winner);
    // Both conditions are needed: the caller's flag alone does not count a lost or drawn hand, and
    // a local win with the flag off is not recorded either.
    if (winner == DuelWinner::localPlayer && humanWin) {
        ReviewPrompter::shared().recordHumanWin();
    }
}

// Returns to the lobby but leaves m_match and the duel mode as they are, so the last table can
// still be read until a new one is dealt.
void SoloDuelManager::reset(bool sendQuit) {
    // Step 1.
    cancelTasks();
    setSpectating(false);
    // Step 2.
    if (m_duelMode == DuelMode::online && m_transport) {
        // The quit message has to go out while the transport is still attached.
        if (sendQuit) {
            send(duel::DuelMessageType::quit);
        }
        detachTransport();
    }
    // Step 3.
    setState(DuelState::lobby());
}

void SoloDuelManager::cancelTasks() {
    m_botTask.cancel();
    m_autoDrawTask.cancel();
    m_handshakeTask.cancel();
    m_rematchTimeoutTask.cancel();
    m_disconnectTask.cancel();
    // A cancelled bot timer never reaches botLeave, so the thinking flag has to be cleared here.
    setBotThinking(false);
}

// ---------------------------------------------------------------------------------------------
// Texts

QString SoloDuelManager::opponentDisplayName() const {
    return tables::capitalizedWords(m_opponentName);
}

QString SoloDuelManager::seatName(int seat) const {
    // Watched seats are named by their index, played ones by whether the seat is the local one.
    if (m_spectating) {
        return seat == 0 ? localizedString("BOT A") : localizedString("BOT B");
    }
    return seat == m_localSeat ? localizedString("You") : opponentDisplayName();
}

// Builds the sentence from the stored seat and word on each read, so it follows the current
// language and names. That is why the setters of the name, the local seat and the spectating flag
// also emit lastEventChanged.
std::optional<QString> SoloDuelManager::lastEvent() const {
    if (!m_lastEvent) {
        return std::nullopt;
    }
    const TickerEvent& event = *m_lastEvent;
    if (!event.isStart) {
        return tables::moveSentence(seatName(event.seat), event.word);
    }
    if (m_spectating) {
        return event.seat == m_localSeat ? localizedString("BOT A goes first")
                                         : localizedString("BOT B goes first");
    }
    return event.seat == m_localSeat ? localizedString("You go first")
                                     : tables::goesFirstSentence(opponentDisplayName());
}

QString SoloDuelManager::stateName() const {
    return duel::rawText(m_state.phase());
}

QString SoloDuelManager::winnerName() const {
    const auto winner = m_state.winner();
    return winner ? duel::rawText(*winner) : QString();
}

QString SoloDuelManager::duelModeName() const {
    return duel::rawText(m_duelMode);
}

QString SoloDuelManager::lastWinnerName() const {
    return m_lastWinner ? duel::rawText(*m_lastWinner) : QString();
}

// ---------------------------------------------------------------------------------------------
// What QML reads

QVariantMap SoloDuelManager::tableMap() const {
    if (!m_match) {
        return {};
    }
    const SoloDuelMatch& match = *m_match;
    // Indexed by the numeric value of the stage, so the order must match SoloDuelStage; a
    // reordered or added stage needs the same change here.
    static constexpr const char* kStageNames[] = {"over", "decide", "discard"};
    // A snapshot rebuilt on each call. The result is an empty map until the hand is over, and the
    // move options describe the seat on turn, whichever that is, so a view must check isMyTurn
    // before offering them to the player.
    return {
        {QStringLiteral("seats"), tables::seatMaps(match.seats)},
        {QStringLiteral("turn"), match.turn},
        {QStringLiteral("phase"),
         QString::fromLatin1(kStageNames[static_cast<std::size_t>(match.phase.stage)])},
        {QStringLiteral("result"),
         match.phase.isOver() ? tables::resultMap(*match.phase.result) : QVariantMap()},
        {QStringLiteral("lastDiscard"), tables::optionalTileMap(match.lastDiscard)},
        {QStringLiteral("lastDrawn"), tables::optionalTileMap(match.lastDrawn)},
        {QStringLiteral("wallLeft"), match.wallLeft},
        {QStringLiteral("wallBudget"), match.wallBudget},
        {QStringLiteral("remaining"), match.remaining()},
        {QStringLiteral("tailTaken"), match.tailTaken},
        {QStringLiteral("groups"), match.groups},
        {QStringLiteral("forfeited"), match.forfeited},
        {QStringLiteral("turnsPlayed"), match.turnsPlayed},
        // What the seat to move may do now, for the status line and the action bar.
        {QStringLiteral("moverComplete"),
         match.phase == SoloDuelStage::discard && seatHoldsCompleteHand(match, match.turn)},
        {QStringLiteral("decideOptions"), tables::claimOptionsMap({.win = match.canWinOnDiscard(),
                                                                   .chows = match.chowOptions(),
                                                                   .pung = match.canPung(),
                                                                   .kong = match.canKong()})},
        {QStringLiteral("selfKongs"), solo::tileMaps(match.selfKongCandidates())},
    };
}

QVariantMap SoloDuelManager::suggestedDecisionMap() const {
    const auto decision = suggestedDecision();
    // Without a suggestion QML gets an empty map.
    return decision ? tables::actionMap(rawName(decision->kind), decision->tiles) : QVariantMap();
}

QVariantMap SoloDuelManager::suggestedDiscardMap() const {
    return tables::optionalTileMap(suggestedDiscard());
}

QVariantList SoloDuelManager::scoreLines() const {
    return tables::scoreLineMaps(scoreCard());
}

qint64 SoloDuelManager::scorePoints() const {
    return tables::cardPoints(scoreCard());
}

QString SoloDuelManager::multiplierText() const {
    return multiplierLabel().label;
}

double SoloDuelManager::multiplierValue() const {
    return multiplierLabel().factor;
}

// ---------------------------------------------------------------------------------------------
// Setters

void SoloDuelManager::setState(DuelState state) {
    // isMyTurn depends on the state, so a change of state also announces the turn.
    if (publishChange(*this, m_state, state, &SoloDuelManager::stateChanged)) {
        Q_EMIT turnChanged();
    }
}

void SoloDuelManager::setDuelMode(DuelMode mode) {
    // The opponent part of the multiplier differs between bot and online play, hence the second
    // signal.
    if (publishChange(*this, m_duelMode, mode, &SoloDuelManager::duelModeChanged)) {
        Q_EMIT scoreCardChanged();
    }
}

void SoloDuelManager::setMatch(std::optional<SoloDuelMatch> match) {
    // Assigned before the signals, so listeners read the new table. They are sent without
    // comparing old and new, as the turn and the score card are both derived from the match.
    m_match = std::move(match);
    Q_EMIT matchChanged();
    Q_EMIT turnChanged();
    Q_EMIT scoreCardChanged();
}

void SoloDuelManager::setOpponentName(const QString& name) {
    if (publishChange(*this, m_opponentName, name, &SoloDuelManager::opponentNameChanged)) {
        Q_EMIT lastEventChanged();
    }
}

void SoloDuelManager::setBotThinking(bool on) {
    publishChange(*this, m_botThinking, on, &SoloDuelManager::botThinkingChanged);
}

void SoloDuelManager::setSpectating(bool on) {
    // Both isMyTurn and the seat names depend on this flag.
    if (publishChange(*this, m_spectating, on, &SoloDuelManager::spectatingChanged)) {
        Q_EMIT turnChanged();
        Q_EMIT lastEventChanged();
    }
}

void SoloDuelManager::setRematchTimedOut(bool on) {
    publishChange(*this, m_rematchTimedOut, on, &SoloDuelManager::rematchTimedOutChanged);
}

void SoloDuelManager::setLastEvent(std::optional<TickerEvent> event) {
    publishChange(*this, m_lastEvent, event, &SoloDuelManager::lastEventChanged);
}

void SoloDuelManager::setLocalSeat(int seat) {
    // The local seat has no signal of its own; turnChanged reports it, because whose turn it is
    // depends on the seat.
    if (publishChange(*this, m_localSeat, seat, &SoloDuelManager::turnChanged)) {
        Q_EMIT lastEventChanged();
    }
}

void SoloDuelManager::setLastWinner(std::optional<DuelWinner> winner) {
    m_lastWinner = winner;
    // Sent even when the value is the same, so two wins in a row by one side are both announced.
    Q_EMIT lastWinnerChanged();
}
