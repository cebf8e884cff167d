#pragma once
// The Classic two-player table: one hand at a time and everything around it that is not a rule
// of the game. Which seat the local player holds, whose move the table waits for, the bot's
// pacing and choices, the automatic draw, the one-line ticker, the end of a hand with its sound
// and winner, the score card, and which seat opens the next hand.
//
// One object serves three uses: a game against the bot, bot-versus-bot watching for Watch Bot
// Play (driven by SoloDuelSpectateController), and a game against a peer over a DuelTransport
// (SoloDuelOnline.cpp: the seed handshake, the move exchange, a departure and paid rematches).
// Seats are the rules' absolute seats 0 and 1; against the bot and while watching the local side
// is seat 0, online the host holds seat 0 and the guest seat 1.
//
// Every wait is a task on the Scheduler in a slot of its own kind (bot, automatic draw,
// handshake, rematch time-out, disconnect grace): scheduling one cancels the one before, and a
// task that wakes re-reads the table before it acts, so a move made meanwhile is never
// overwritten.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <vector>

#include "classic-solo/SoloGameModel.h"
#include "classic-solo/rules/SoloGame.h"
#include "classic-solo/rules/SoloScore.h"
#include "classic-tables/TableSupport.h"
#include "classic-tables/rules/SoloDuelMatch.h"
#include "classic-tables/rules/SoloTableBots.h"
#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"
#include "online/rules/DuelState.h"
#include "online/wire/DuelMessage.h"

class MultipeerManager;
class GameCenterManager;

class SoloDuelManager : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The table's phase by its case name ("lobby", "matchmaking", "racing", "finished", ...).
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    // The winner of a finished hand by its case name, "" in any other state.
    Q_PROPERTY(QString winnerName READ winnerName NOTIFY stateChanged)
    Q_PROPERTY(QString duelModeName READ duelModeName NOTIFY duelModeChanged)
    Q_PROPERTY(bool hasMatch READ hasMatch NOTIFY matchChanged)
    // The hand for the table views: { seats, turn, phase, result, lastDiscard, lastDrawn,
    // wallLeft, wallBudget, remaining, tailTaken, groups, forfeited, turnsPlayed }, and what the
    // seat to move may do: { moverComplete, decideOptions: { win, chows, pung, kong },
    // selfKongs }; empty before any deal.
    Q_PROPERTY(QVariantMap table READ tableMap NOTIFY matchChanged)
    // Peer text: show it as plain text.
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY opponentNameChanged)
    // The same with every word capitalised, as the sentences of the table name the opponent.
    Q_PROPERTY(QString opponentDisplayName READ opponentDisplayName NOTIFY opponentNameChanged)
    Q_PROPERTY(bool botThinking READ botThinking NOTIFY botThinkingChanged)
    Q_PROPERTY(bool spectating READ spectating NOTIFY spectatingChanged)
    Q_PROPERTY(bool rematchTimedOut READ rematchTimedOut NOTIFY rematchTimedOutChanged)
    // Whether the transport of an online game still has its peer.
    Q_PROPERTY(bool transportConnected READ isTransportConnected NOTIFY transportConnectedChanged)
    Q_PROPERTY(int botLevel READ botLevel WRITE setBotLevel NOTIFY botLevelChanged)
    // The ticker in the chosen language, "" before the first hand.
    Q_PROPERTY(QString lastEvent READ lastEventText NOTIFY lastEventChanged)
    Q_PROPERTY(int localSeat READ localSeat NOTIFY turnChanged)
    Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY turnChanged)
    Q_PROPERTY(bool canDecide READ canDecide NOTIFY turnChanged)
    Q_PROPERTY(bool canDiscard READ canDiscard NOTIFY turnChanged)
    // { kind, tiles } or an empty map.
    Q_PROPERTY(QVariantMap suggestedDecision READ suggestedDecisionMap NOTIFY turnChanged)
    // A tile map or an empty map.
    Q_PROPERTY(QVariantMap suggestedDiscard READ suggestedDiscardMap NOTIFY turnChanged)
    Q_PROPERTY(QString lastWinnerName READ lastWinnerName NOTIFY lastWinnerChanged)
    Q_PROPERTY(int durationSeconds READ durationSeconds NOTIFY lastWinnerChanged)
    // The winner's card: [{ name, value }] in the chosen language, empty without one.
    Q_PROPERTY(QVariantList scoreLines READ scoreLines NOTIFY scoreCardChanged)
    // The card's points after its multiplier, 0 without a card.
    Q_PROPERTY(qint64 scorePoints READ scorePoints NOTIFY scoreCardChanged)
    Q_PROPERTY(QString multiplierText READ multiplierText NOTIFY scoreCardChanged)
    Q_PROPERTY(double multiplier READ multiplierValue NOTIFY scoreCardChanged)

public:
    using DuelState = duel::DuelState;
    using DuelMode = duel::DuelMode;
    using DuelWinner = duel::DuelWinner;

    static inline const QString kBotLevelKey = QStringLiteral("soloDuel.botLevel");
    static constexpr double kAutoDrawSeconds = 0.7;
    static constexpr double kHandshakeSeconds = 30;
    static constexpr double kDisconnectGraceSeconds = 5;
    static constexpr double kRematchSeconds = 30;
    // The level of both bots while watching, whatever botLevel says.
    static constexpr int kWatchedLevel = SoloBotProfile::kMaxLevel;

    explicit SoloDuelManager(QObject* parent = nullptr);
    ~SoloDuelManager() override;

    // --- Queries
    bool isMyTurn() const;
    bool canDecide() const;
    bool canDiscard() const;
    std::optional<SoloDuelAction> suggestedDecision() const;
    std::optional<SoloTile> suggestedDiscard() const;
    std::optional<SoloScore> scoreCard() const;
    tables::Multiplier multiplierLabel() const;
    // The card of a hand: none unless it was won; the single "Opponent left" item for a forfeit;
    // otherwise the winner's patterns and the table's items, with the multiplier given.
    static std::optional<SoloScore> cardFor(const SoloDuelMatch& match,
                                            const tables::Multiplier& multiplier);
    // The mode's part (Classic only) and the opponent's part (a peer, or the bot's level).
    static tables::Multiplier labelFor(SoloHandMode mode, bool online, int botLevel);

    // --- Commands
    void setBotLevel(int level);
    // A hand against the bot with the Solo model's mode and difficulty (the fee is the caller's).
    Q_INVOKABLE void startBotMatch(SoloGameModel* game);
    // A watched bot-versus-bot hand.
    Q_INVOKABLE void startSpectateMatch(SoloGameModel* game);
    // Deals a hand; the state does not change.
    void createMatch(std::uint64_t seed, int firstSeat);
    // The same with a hand set up elsewhere (a replay, a test).
    void createMatch(SoloDuelMatch match);
    // Starts the dealt hand.
    void begin();
    void playLocalMove(const SoloDuelAction& action);
    // The same from QML: a move kind by its raw name and its tile codes.
    Q_INVOKABLE void playLocalMove(const QString& kind, const QVariantList& tiles);
    // The next hand against the bot after a finished one (the fee is the caller's): the seat
    // chosen by the last finish opens it.
    Q_INVOKABLE void startNextBotHand();
    // Stops everything and returns to the lobby; online it leaves the peer (with quit if asked).
    Q_INVOKABLE void reset(bool sendQuit);
    Q_INVOKABLE void cancelTasks();

    // --- Online play
    void startOnline(SoloHandMode mode, SoloDifficulty difficulty, DuelTransport* transport,
                     int firstSeat);
    void startNearbyDuel(SoloHandMode mode, SoloDifficulty difficulty, MultipeerManager* transport,
                         int firstSeat);
    void startGameCenterDuel(SoloHandMode mode, SoloDifficulty difficulty,
                             GameCenterManager* transport, int firstSeat);
    // The shell's start of a game found by a transport (a MultipeerManager or the
    // GameCenterManager): the Solo model's hand and difficulty, a first seat drawn at random
    // (it matters only on the host). Anything else than a duel transport starts nothing.
    Q_INVOKABLE void startOnlineDuel(QObject* transport, SoloGameModel* game);
    bool isTransportConnected() const { return m_transportConnected; }
    Q_INVOKABLE void requestRematch();
    Q_INVOKABLE void acceptRematch();
    Q_INVOKABLE void declineRematch();
    void detachTransport();

    // --- Published state
    DuelState state() const { return m_state; }
    QString stateName() const;
    QString winnerName() const;
    DuelMode duelMode() const { return m_duelMode; }
    QString duelModeName() const;
    const std::optional<SoloDuelMatch>& match() const { return m_match; }
    bool hasMatch() const { return m_match.has_value(); }
    QVariantMap tableMap() const;
    const QString& opponentName() const { return m_opponentName; }
    bool botThinking() const { return m_botThinking; }
    bool spectating() const { return m_spectating; }
    bool rematchTimedOut() const { return m_rematchTimedOut; }
    int botLevel() const { return m_botLevel; }
    std::optional<QString> lastEvent() const;
    QString lastEventText() const { return lastEvent().value_or(QString()); }
    int localSeat() const { return m_localSeat; }
    QVariantMap suggestedDecisionMap() const;
    QVariantMap suggestedDiscardMap() const;
    std::optional<DuelWinner> lastWinner() const { return m_lastWinner; }
    QString lastWinnerName() const;
    int durationSeconds() const { return m_durationSeconds; }
    QVariantList scoreLines() const;
    qint64 scorePoints() const;
    QString multiplierText() const;
    double multiplierValue() const;
    int nextFirstSeat() const { return m_nextFirstSeat; }
    SoloHandMode settingsMode() const { return m_settingsMode; }
    SoloDifficulty settingsDifficulty() const { return m_settingsDifficulty; }
    DuelTransport* transport() const { return m_transport; }
    // The name of the other seat as the ticker shows it: every word capitalised.
    QString opponentDisplayName() const;

Q_SIGNALS:
    void stateChanged();
    void duelModeChanged();
    void matchChanged();
    void opponentNameChanged();
    void botThinkingChanged();
    void spectatingChanged();
    void rematchTimedOutChanged();
    void transportConnectedChanged();
    void botLevelChanged();
    void lastEventChanged();
    // Whose move it is may have changed (match, state, watching or seat).
    void turnChanged();
    void lastWinnerChanged();
    void scoreCardChanged();
    // After every deal, for the screen.
    void handDealt();

private:
    // What the ticker says, kept as its parts so that it follows the chosen language.
    struct TickerEvent {
        bool isStart = false;
        tables::MoveWord word = tables::MoveWord::drew;
        int seat = 0;
        friend bool operator==(const TickerEvent&, const TickerEvent&) = default;
    };
    // What a bot task keeps from the moment it was scheduled.
    struct BotTurn {
        int seat = 0;
        bool watching = false;
        SoloBotProfile profile;
    };

    void startLocalHand(SoloGameModel* game, bool watching);
    void scheduleNext();
    void scheduleBotMove(int seat);
    void botStep(const BotTurn& turn);
    void botAct(const BotTurn& turn);
    bool botMayMove(int seat) const;
    void botLeave();
    // The end of the hand; humanWin false when a local win is no win of the player's (a peer
    // that broke the hand).
    void finish(bool humanWin = true);
    // Ends the hand at once as a drawn game: for a move the rules refused that no one can take
    // back (the table would otherwise wait for ever).
    void abandonAsDrawn(const SoloDuelAction& action, int seat, SoloRefusal why);
    QString seatName(int seat) const;
    void applyMoveEffects(const SoloDuelAction& action, int seat);

    // Online steps (SoloDuelOnline.cpp).
    void hostSendSeed(int firstSeat);
    void guestAwaitSeed();
    void onHostHandshake(const duel::DuelMessage& message);
    void onGuestHandshake(const duel::DuelMessage& message, bool& seedAccepted);
    void onRaceMessage(const duel::DuelMessage& message);
    void onFinishedMessage(const duel::DuelMessage& message);
    void onTransportDisconnect();
    void installRaceHandlers();
    void installFinishedHandler();
    void applyRemoteMove(const SoloDuelAction& action);
    void opponentLeft(bool humanWin = true);
    void payForRematch();
    void backToResult();
    void send(duel::DuelMessageType type, const std::string& payload = {});
    void sendMove(const SoloDuelAction& action);
    void armHandshakeTimeout();
    void armRematchTimeout();
    // Holds the transport (or none) and follows its connection.
    void setTransport(DuelTransport* transport);
    void setTransportConnected(bool connected);

    void setState(DuelState state);
    void setDuelMode(DuelMode mode);
    void setMatch(std::optional<SoloDuelMatch> match);
    void setOpponentName(const QString& name);
    void setBotThinking(bool on);
    void setSpectating(bool on);
    void setRematchTimedOut(bool on);
    void setLastEvent(std::optional<TickerEvent> event);
    void setLocalSeat(int seat);
    void setLastWinner(std::optional<DuelWinner> winner);

    DuelState m_state;
    DuelMode m_duelMode = DuelMode::bot;
    std::optional<SoloDuelMatch> m_match;
    QString m_opponentName;
    bool m_botThinking = false;
    bool m_spectating = false;
    bool m_rematchTimedOut = false;
    int m_botLevel;
    std::optional<TickerEvent> m_lastEvent;

    int m_localSeat = 0;
    std::optional<DuelWinner> m_lastWinner;
    int m_durationSeconds = 0;
    QPointer<DuelTransport> m_transport;
    bool m_transportConnected = false;
    QMetaObject::Connection m_transportConnection;
    QMetaObject::Connection m_transportGone;
    TaskSlot m_botTask;
    TaskSlot m_autoDrawTask;
    TaskSlot m_handshakeTask;
    TaskSlot m_rematchTimeoutTask;
    TaskSlot m_disconnectTask;
    std::vector<SoloDuelAction> m_pendingRemote;
    std::optional<std::int64_t> m_startedAtMs;
    SoloHandMode m_settingsMode = SoloHandMode::quick;
    SoloDifficulty m_settingsDifficulty = SoloDifficulty::medium;
    int m_nextFirstSeat = 0;
};
