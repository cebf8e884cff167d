/*
 * Runs a race between two boards dealt from one seed and decides which finish counts. A start
 * copies settings, deals both boards, installs the opponent, clears the last race's results,
 * subscribes to both sides and counts down to beginRace, which starts the clocks and bots. Wins
 * from the player's board and deferred events from the opponent meet in finishDuel, where m_state
 * lets just the first one through. leaveDuel undoes all of this and returns to the lobby. The
 * setters at the end store a value and signal it only when it differs, so screens can bind to them
 * directly.
 */
#include "duel/DuelManager.h"

#include <QVariantMap>
#include <memory>
#include <utility>

#include "duel/DuelQt.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/L10n.h"
#include "foundation/ReviewPrompter.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "online/GameCenterManager.h"
#include "online/net/MultipeerManager.h"
#include "platform/Defaults.h"
#include "platform/Haptics.h"

using duel::DuelMessageType;

namespace {

Scheduler::Duration milliseconds(std::int64_t ms) {
    return Scheduler::Duration(ms);
}

void play(SoundEffect effect) {
    SoundManager::shared().playEffect(effect);
}

// Draws come from the system source and not from the seed of a deal, so choosing random settings
// leaves that seed untouched.
connect::DrawSource systemDraws() {
    return connect::DrawSource([] { return SystemRandomSource{}.next(); });
}

}  // namespace

DuelManager::DuelManager(QObject* parent)
    : QObject(parent),
      m_usePiPLayout(Defaults::shared().boolValue(kPiPLayoutKey, false)),
      m_playerVM(new DivozizViewModel(connect::BoardShape::classicSquare, this)),
      m_botVM(new DivozizViewModel(connect::BoardShape::classicSquare, this)),
      m_economy(&EconomyManager::shared()) {
    // A duel's win is not a Connect win for the review counters.
    m_playerVM->setDuelBoard(true);
    m_botVM->setDuelBoard(true);
    // Titles and labels are translated when they are read, so a new language needs only the notify
    // signals again; no stored value changes.
    connect(&AppLanguageStore::shared(), &AppLanguageStore::selectedChanged, this, [this] {
        Q_EMIT labelsChanged();
        Q_EMIT activePowerUpsChanged();
        Q_EMIT lastPowerUpSentChanged();
        Q_EMIT lastPowerUpReceivedChanged();
    });
}

DuelManager::~DuelManager() {
    // Nothing of a race may reach the manager while its parts go; the transport outlives it and
    // must not call back. A window closed during a handshake keeps no one's fee.
    if (m_transport) {
        m_transport->setOnMessageReceived({});
        m_transport->setOnPlayerDisconnected({});
    }
    giveBackHeldFee();
    cancelRaceSubscriptions();
    disconnect(m_spectatorFreezeConnection);
    // The boards are children, deleted later by the QObject base destructor, so they still exist
    // while both bots go.
    m_spectatorBot.reset();
    m_opponent.reset();
}

// ---------------------------------------------------------------------------------------------
// Starting a duel

void DuelManager::startBotDuel(DivozizViewModel* settingsSource, int level) {
    // Step 1 to 3.
    endSpectating();
    // A grace still waiting from an earlier online duel could otherwise run out during this race
    // and decide it.
    m_disconnectGraceTask.cancel();
    setDuelMode(DuelMode::bot);
    const std::uint64_t seed = SystemRandomSource{}.next();
    // Step 4. The bot's board is the bot's: its clear earns the player no best time, no record
    // reward, no experience and no leaderboard score.
    if (settingsSource != nullptr) {
        // playAgain passes m_playerVM itself as the source, so there only the copy to the bot's
        // board brings anything new. A null source leaves both boards with the settings they have.
        m_playerVM->copyBoardSettings(*settingsSource);
        m_botVM->copyBoardSettings(*settingsSource);
    }
    // Has to follow endSpectating, which switches this flag off on both boards when a watched duel
    // was on.
    m_botVM->setAutoPlaying(true);
    m_botVM->setEarnsExperience(false);
    // Step 5 and 6.
    dealBoards(seed);
    replaceOpponent(std::make_unique<BotPlayer>(level));
    // Step 7 to 9.
    resetRaceState();
    observePlayerCombo();
    observeOpponent();
    observePlayerWin();
    countdownStep(duel::kCountdownFrom, {nullptr, qobject_cast<BotPlayer*>(m_opponent.get())});
}

void DuelManager::startSpectatorDuel(DivozizViewModel* settingsSource, int levelA, int levelB,
                                     bool randomize, const ConfigureBot& configure) {
    // Step 1 to 3.
    leaveDuel();
    // Has to follow leaveDuel, which switches watching off; in the other order this duel would run
    // as an unwatched one.
    setSpectating(true);
    setDuelMode(DuelMode::bot);
    setBotDifficulty(levelB);
    const std::uint64_t seed = SystemRandomSource{}.next();
    // Step 4 and 5. Both boards are bot-played; bot B's board counts like bot A's.
    for (DivozizViewModel* board : {m_playerVM, m_botVM}) {
        if (settingsSource != nullptr) {
            board->copyBoardSettings(*settingsSource);
        }
        board->setAutoPlaying(true);
        board->setEarnsExperience(true);
    }
    // Drawn once and then copied. Two separate draws could give the boards different settings, and
    // one seed would no longer deal the same board twice. It also has to come after the copy from
    // the source, which would overwrite the drawn values.
    if (randomize) {
        randomizeBoardSettings(*m_playerVM);
        m_botVM->copyBoardSettings(*m_playerVM);
    }
    // Step 6 to 8.
    dealBoards(seed);
    auto botA = std::make_unique<BotPlayer>(levelA);
    auto botB = std::make_unique<BotPlayer>(levelB);
    // The bots are configured before the countdown, so their pacing is in place when beginRace
    // starts them.
    if (configure) {
        configure(*botA);
        configure(*botB);
    }
    m_spectatorBot = std::move(botA);
    Q_EMIT spectatorBotChanged();
    replaceOpponent(std::move(botB));
    // Step 9 and 10. A frozen board holds bot A for as long as it is frozen.
    resetRaceState();
    observePlayerCombo();
    observeOpponent();
    observePlayerWin();
    BotPlayer* botAPointer = m_spectatorBot.get();
    // The bot is held through a QPointer because endSpectating destroys it while the board lives
    // on.
    const auto followFreeze = [board = m_playerVM, bot = QPointer<BotPlayer>(botAPointer)] {
        if (bot) {
            bot->setPaused(board->isFrozen());
        }
    };
    m_spectatorFreezeConnection =
        connect(m_playerVM, &DivozizViewModel::isFrozenChanged, botAPointer, followFreeze);
    // The signal tells only of later changes, so the present value is applied once by hand.
    followFreeze();
    // Step 11.
    countdownStep(duel::kCountdownFrom, {botAPointer, qobject_cast<BotPlayer*>(m_opponent.get())});
}

// Settings have to be final on both boards before this call, because the deal depends on the seed
// and the settings together.
void DuelManager::dealBoards(std::uint64_t seed) {
    // The same seed on the same settings: the same board twice.
    for (DivozizViewModel* board : {m_playerVM, m_botVM}) {
        board->startNewGame(seed, false, false);
        board->enterPlaying();
    }
}

// Subscriptions belong to the opponent being replaced, so a start calls observeOpponent after
// this. The old opponent is stopped first, since the assignment destroys it.
void DuelManager::replaceOpponent(std::unique_ptr<DuelOpponent> opponent) {
    if (m_opponent) {
        m_opponent->stop();
    }
    m_opponent = std::move(opponent);
    // The opponent's label is read from the opponent itself, so a bot's change of name is passed
    // on as a change of label.
    if (auto* bot = qobject_cast<BotPlayer*>(m_opponent.get())) {
        connect(bot, &BotPlayer::displayNameChanged, this, &DuelManager::labelsChanged);
    }
    Q_EMIT opponentChanged();
    Q_EMIT labelsChanged();
}

// Clears what the last race left behind. Without the cooldown resets, a power-up late in one race
// could still hold back the first one of the next. The phase and the subscriptions are not touched
// here.
void DuelManager::resetRaceState() {
    setActivePowerUps({});
    setBanner(m_lastPowerUpSent, &DuelManager::lastPowerUpSentChanged, std::nullopt);
    setBanner(m_lastPowerUpReceived, &DuelManager::lastPowerUpReceivedChanged, std::nullopt);
    m_playerCombo.reset();
    m_playerCooldown.reset();
    m_opponentCooldown.reset();
    setLastWinner(std::nullopt);
    setRematchTimedOut(false);
    setWonByForfeit(false);
}

void DuelManager::observePlayerCombo() {
    // The current combo first, then every change; a climb to 3, 4 and 5 or more earns a
    // power-up for the local side.
    disconnect(m_playerComboConnection);
    m_playerCombo.reset();
    const auto observe = [this] {
        if (const auto earned = m_playerCombo.observe(m_playerVM->comboCount())) {
            applyPowerUp(*earned, true);
        }
    };
    // Kept so that the next start can drop it; two live connections would observe each change
    // twice.
    m_playerComboConnection =
        connect(m_playerVM, &DivozizViewModel::comboCountChanged, this, observe);
    observe();
}

void DuelManager::observeOpponent() {
    disconnect(m_opponentPowerUpConnection);
    disconnect(m_opponentWinConnection);
    disconnect(m_opponentLeftConnection);
    m_opponentEvents = std::make_unique<QObject>();
    if (!m_opponent) {
        return;
    }
    // Each event is handled on a later turn of the event loop, never inside the opponent's call.
    QObject* context = m_opponentEvents.get();
    m_opponentPowerUpConnection =
        connect(m_opponent.get(), &DuelOpponent::powerUpReceived, context,
                [this, context](duel::DuelPowerUpType type) {
                    Scheduler::shared().after(milliseconds(0), context,
                                              [this, type] { applyPowerUp(type, false); });
                });
    m_opponentWinConnection =
        connect(m_opponent.get(), &DuelOpponent::opponentWon, context, [this, context] {
            // finishDuel stops the opponent, so running it inside the opponent's own signal would
            // change that object in the middle of its method. The zero delay lets that call return
            // first.
            Scheduler::shared().after(milliseconds(0), context,
                                      [this] { finishDuel(DuelWinner::opponent); });
        });
    m_opponentLeftConnection =
        connect(m_opponent.get(), &DuelOpponent::opponentLeft, context, [this, context] {
            Scheduler::shared().after(milliseconds(0), context, [this] { opponentLeftRace(); });
        });
}

bool DuelManager::raceUndecided() const {
    return m_state.is(DuelState::Phase::racing) || m_state.is(DuelState::Phase::disconnected);
}

void DuelManager::opponentLeftRace() {
    // Only a race still undecided; a peer leaving a decided race leaves its result alone.
    if (!raceUndecided()) {
        return;
    }
    // Set before finishDuel, so the flag is already right when the finished state is signalled.
    // This is also why the phase is checked above: finishDuel would ignore a late call, but the
    // flag would have changed.
    setWonByForfeit(true);
    finishDuel(DuelWinner::localPlayer);
}

// In a watched duel bot A plays this board, so localPlayer then stands for bot A.
void DuelManager::observePlayerWin() {
    disconnect(m_playerWinConnection);
    m_playerWinConnection = connect(m_playerVM, &DivozizViewModel::gameStateChanged, this, [this] {
        if (m_playerVM->gameState() == connect::GameState::won) {
            finishDuel(DuelWinner::localPlayer);
        }
    });
}

void DuelManager::cancelRaceSubscriptions() {
    disconnect(m_playerComboConnection);
    disconnect(m_opponentPowerUpConnection);
    disconnect(m_opponentWinConnection);
    disconnect(m_opponentLeftConnection);
    disconnect(m_playerWinConnection);
    disconnect(m_playerTileMatchConnection);
    // The disconnects stop new events only; destroying the context also drops those already
    // waiting on the Scheduler.
    m_opponentEvents.reset();
}

// ---------------------------------------------------------------------------------------------
// The countdown and the race

void DuelManager::countdownStep(int number, RaceBots bots) {
    // Each number is shown first and waited on afterwards. From 3 the states are 3, 2 and 1 with
    // one wait after each, and the wait after 1 leads to beginRace, so a countdown of 0 is not
    // shown.
    setState(DuelState::countdown(number));
    play(SoundEffect::click);
    m_countdownTask =
        Scheduler::shared().after(milliseconds(duel::kCountdownStepMs), this, [this, number, bots] {
            if (number > 1) {
                countdownStep(number - 1, bots);
            } else {
                beginRace(bots);
            }
        });
}

void DuelManager::beginRace(const RaceBots& bots) {
    // The phase changes before the clocks and bots start, because finishDuel ignores any win
    // reported outside a race.
    setState(DuelState::racing());
    m_playerVM->startTimer();
    m_botVM->startTimer();
    // Null in an online race, and also when the bot was destroyed during the countdown.
    if (bots.onPlayerBoard) {
        bots.onPlayerBoard->start(m_playerVM);
    }
    if (bots.onOpponentBoard) {
        bots.onOpponentBoard->start(m_botVM);
    }
    m_powerUpCleanupTask = Scheduler::shared().every(milliseconds(duel::kPowerUpSweepMs), this,
                                                     [this] { sweepPowerUps(); });
}

// Subscriptions stay connected here; after a finish it is the phase check in finishDuel that turns
// later wins away. leaveDuel calls this in any phase, even when no race was begun.
void DuelManager::stopRace() {
    m_powerUpCleanupTask.cancel();
    m_playerVM->stopTimer();
    m_botVM->stopTimer();
    m_playerVM->clearDuelEffects();
    m_botVM->clearDuelEffects();
}

// ---------------------------------------------------------------------------------------------
// Ending a duel

void DuelManager::finishDuel(DuelWinner winner) {
    // Step 1. Only the first finish of a race counts; a finish during the countdown is ignored.
    if (!raceUndecided()) {
        // If the player clears the board while the opponent's win is still waiting for its turn of
        // the event loop, the player's finish is handled first and the queued one ends here.
        return;
    }
    // Step 2 to 7. A grace still running after a lost connection ends with the race.
    setLastWinner(winner);
    if (m_duelMode == DuelMode::online && qobject_cast<RemotePlayer*>(m_opponent.get())) {
        sendGameOver();
    }
    m_disconnectGraceTask.cancel();
    stopRace();
    if (m_opponent) {
        m_opponent->stop();
    }
    if (m_duelMode == DuelMode::online && m_transport) {
        installPostRaceHandler();
    }
    if (m_spectatorBot) {
        m_spectatorBot->stop();
    }
    // Step 8 and 9.
    setState(DuelState::finished(winner));
    // No person raced in a watched duel, so whichever bot won gets the win sound, with no haptics
    // and no recorded human win.
    if (m_isSpectating) {
        play(SoundEffect::win);
        return;
    }
    switch (winner) {
        case DuelWinner::localPlayer:
            play(SoundEffect::win);
            Haptics::perform(Haptics::Pattern::alignment);
            ReviewPrompter::shared().recordHumanWin();
            break;
        case DuelWinner::opponent:
            play(SoundEffect::error);
            Haptics::perform(Haptics::Pattern::generic);
            break;
        case DuelWinner::tie:
            play(SoundEffect::click);
            Haptics::perform(Haptics::Pattern::generic);
            break;
    }
}

void DuelManager::leaveDuel() {
    // Step 1 to 6.
    endSpectating();
    // A countdown left running would call beginRace from the lobby.
    m_countdownTask.cancel();
    m_handshakeTask.cancel();
    m_rematchTimeoutTask.cancel();
    m_disconnectGraceTask.cancel();
    // Stopped but not destroyed, because opponentLabel still reads its name after the duel.
    if (m_opponent) {
        m_opponent->stop();
    }
    stopRace();
    cancelRaceSubscriptions();
    // Step 7. Leaving twice (the QUIT button, then the screen closing) says quit once: the
    // transport is dropped here.
    if (m_duelMode == DuelMode::online && m_transport) {
        // The quit has to go out before detachTransport, while the connection is still held.
        send(DuelMessageType::quit);
        detachTransport();
    }
    giveBackHeldFee();
    // Step 8.
    setState(DuelState::lobby());
}

void DuelManager::playAgain() {
    // An online rematch is negotiated with the peer; a bot duel simply starts again.
    if (m_duelMode == DuelMode::online) {
        requestRematch();
        return;
    }
    const int level = m_botDifficulty;
    // startBotDuel does not end a running duel, so the countdown, clocks, opponent and
    // subscriptions are ended first.
    leaveDuel();
    startBotDuel(m_playerVM, level);
}

void DuelManager::endSpectating() {
    if (m_spectatorBot) {
        m_spectatorBot->stop();
        m_spectatorBot.reset();
        Q_EMIT spectatorBotChanged();
    }
    disconnect(m_spectatorFreezeConnection);
    // Leaving an ordinary bot duel returns here, so m_botVM keeps the auto-playing flag that
    // startBotDuel gave it.
    if (!m_isSpectating) {
        return;
    }
    setSpectating(false);
    m_playerVM->setAutoPlaying(false);
    m_botVM->setAutoPlaying(false);
}

void DuelManager::randomizeBoardSettings(DivozizViewModel& board) {
    auto draws = systemDraws();
    const duel::DuelBoardDraw drawn = duel::drawDuelBoard(draws);
    board.set3DMode(drawn.is3DMode);
    board.setHardMode(drawn.isHardMode);
    board.setDifficulty(drawn.difficulty);
    board.setLayoutType(drawn.layoutType);
    board.setCurrentTileSet(drawn.tileSet);
}

// ---------------------------------------------------------------------------------------------
// Published state

QString DuelManager::stateName() const {
    return duel::rawText(m_state.phase());
}

QString DuelManager::duelModeName() const {
    return duel::rawText(m_duelMode);
}

QString DuelManager::lastWinnerName() const {
    return m_lastWinner ? duel::rawText(*m_lastWinner) : QString();
}

QString DuelManager::lastPowerUpSentName() const {
    return m_lastPowerUpSent ? duel::rawText(*m_lastPowerUpSent) : QString();
}

QString DuelManager::lastPowerUpSentTitle() const {
    return m_lastPowerUpSent ? duel::title(*m_lastPowerUpSent) : QString();
}

QString DuelManager::lastPowerUpReceivedName() const {
    return m_lastPowerUpReceived ? duel::rawText(*m_lastPowerUpReceived) : QString();
}

QString DuelManager::lastPowerUpReceivedTitle() const {
    return m_lastPowerUpReceived ? duel::title(*m_lastPowerUpReceived) : QString();
}

QVariantList DuelManager::activePowerUpList() const {
    QVariantList list;
    for (const ActivePowerUp& record : m_activePowerUps) {
        // The id goes out as text because a JavaScript number holds whole numbers exactly only up
        // to 2^53.
        QVariantMap entry{{QStringLiteral("id"), QString::number(record.id)},
                          {QStringLiteral("type"), duel::rawText(record.type)},
                          {QStringLiteral("title"), duel::title(record.type)},
                          {QStringLiteral("target"), duel::rawText(record.target)}};
        if (record.expiresAtMs) {
            // The cast gives QVariant a type it takes directly: std::int64_t may be long, while
            // qint64 is long long.
            entry.insert(QStringLiteral("expiresAtMs"), static_cast<qint64>(*record.expiresAtMs));
        }
        list.append(entry);
    }
    return list;
}

QString DuelManager::opponentLabel() const {
    if (m_isSpectating) {
        return localizedString("BOT B");
    }
    return m_opponent ? m_opponent->displayName() : localizedString("OPPONENT");
}

QString DuelManager::playerLabel() const {
    return m_isSpectating ? localizedString("BOT A") : localizedString("YOU");
}

void DuelManager::setBotDifficulty(int level) {
    if (level == m_botDifficulty) {
        return;
    }
    // Stored as given, without a range check; BotPlayer limits the level it plays at. A bot
    // already made keeps its own level, which is const.
    m_botDifficulty = level;
    Q_EMIT botDifficultyChanged();
}

void DuelManager::setUsePiPLayout(bool on) {
    if (on == m_usePiPLayout) {
        return;
    }
    m_usePiPLayout = on;
    // Written at once, and read back by the constructor of the next manager.
    Defaults::shared().set(kPiPLayoutKey, on);
    Q_EMIT usePiPLayoutChanged();
}

void DuelManager::setState(DuelState state) {
    if (state == m_state) {
        return;
    }
    // Stored before the signal, so a slot that reads the phase or countdownNumber gets the new
    // value. Both properties share this one signal.
    m_state = state;
    Q_EMIT stateChanged();
}

void DuelManager::setDuelMode(DuelMode mode) {
    if (mode == m_duelMode) {
        return;
    }
    m_duelMode = mode;
    Q_EMIT duelModeChanged();
}

void DuelManager::setLastWinner(std::optional<DuelWinner> winner) {
    if (winner == m_lastWinner) {
        return;
    }
    m_lastWinner = winner;
    Q_EMIT lastWinnerChanged();
}

void DuelManager::setRematchTimedOut(bool on) {
    if (on == m_rematchTimedOut) {
        return;
    }
    m_rematchTimedOut = on;
    Q_EMIT rematchTimedOutChanged();
}

void DuelManager::setWonByForfeit(bool on) {
    if (on == m_wonByForfeit) {
        return;
    }
    m_wonByForfeit = on;
    Q_EMIT wonByForfeitChanged();
}

void DuelManager::setSpectating(bool on) {
    if (on == m_isSpectating) {
        return;
    }
    m_isSpectating = on;
    Q_EMIT isSpectatingChanged();
    // Both labels depend on this flag, so they are signalled along with it.
    Q_EMIT labelsChanged();
}

// Takes the whole new list, not a single change. Clearing a list that is already empty signals
// nothing.
void DuelManager::setActivePowerUps(std::vector<ActivePowerUp> records) {
    if (records == m_activePowerUps) {
        return;
    }
    m_activePowerUps = std::move(records);
    Q_EMIT activePowerUpsChanged();
}

// Serves both banners: the caller passes the member together with its own signal, and the two have
// to belong together. An empty type clears the banner, and a type equal to the one shown signals
// nothing.
void DuelManager::setBanner(std::optional<DuelPowerUpType>& banner, void (DuelManager::*changed)(),
                            std::optional<DuelPowerUpType> type) {
    if (type == banner) {
        return;
    }
    banner = type;
    Q_EMIT(this->*changed)();
}
