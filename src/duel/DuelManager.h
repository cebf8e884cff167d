#pragma once
// The engine of the Connect Duel: two identical Connect boards dealt from one seed, raced by the
// local player against an opponent (the Connect bot, or a peer), with the 3-2-1 countdown, both
// clocks, the first finish that counts, Play Again, the power-ups that combos send, and the
// bot-versus-bot duels that Watch Bot Play shows (bot A then plays the player's board).
//
// Online, over a DuelTransport: the host deals and sends the seed with its board settings, the
// guest deals the same board and answers ready, the host answers startRace, and both count down.
// The opponent board is then the ghost of the peer's (RemotePlayer); a peer that leaves the race
// forfeits it. After the race both sides exchange their final numbers, and either may ask for a
// rematch, which each side pays for itself, only after the player asked for it or accepted the
// peer's request: a peer's acceptance of nothing is ignored. At any moment one handler of this
// manager's is the transport's: the host's or guest's handshake, the race forwarder, the post-race
// handler or the rematch reply handler. That online half is DuelManagerOnline.cpp; the power-ups
// are DuelManagerPowerUps.cpp.
//
// The entry fee of an online duel is paid before the handshake (by the shell for a first duel,
// here for a rematch). It is spent only once the race begins: an attempt that ends before, by its
// 30 s time-out or by leaving, gives it back.
//
// The root view makes one per window and keeps it; the screens observe it. Every wait is a task on
// the Scheduler held in a slot of its own kind (countdown, power-up sweep, handshake, rematch
// time-out, disconnect grace), so a race runs on the virtual clock in tests and nothing of a race
// outlives the duel that started it. The opponent's events arrive one turn of the event loop
// later, and are dropped once the subscription that asked for them is replaced.

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "connect/DivozizViewModel.h"
#include "duel/BotPlayer.h"
#include "duel/DuelOpponent.h"
#include "duel/RemotePlayer.h"
#include "duel/rules/BotRules.h"
#include "duel/rules/DuelRules.h"
#include "duel/rules/DuelTypes.h"
#include "foundation/Scheduler.h"
#include "online/DuelTransport.h"
#include "online/net/MultipeerManager.h"

class EconomyManager;
class GameCenterManager;

class DuelManager : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The phase by its case name ("lobby", "countdown", "racing", "finished", ...).
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    // The number of a countdown (3, 2, 1), 0 in any other phase.
    Q_PROPERTY(int countdownNumber READ countdownNumber NOTIFY stateChanged)
    Q_PROPERTY(QString duelModeName READ duelModeName NOTIFY duelModeChanged)
    Q_PROPERTY(
        int botDifficulty READ botDifficulty WRITE setBotDifficulty NOTIFY botDifficultyChanged)
    // [{ id, type, title, target, expiresAtMs (undefined for an instant one) }]
    Q_PROPERTY(QVariantList activePowerUps READ activePowerUpList NOTIFY activePowerUpsChanged)
    // Raw name of the power-up on the banner, "" for none; the title is in the chosen language.
    Q_PROPERTY(QString lastPowerUpSent READ lastPowerUpSentName NOTIFY lastPowerUpSentChanged)
    Q_PROPERTY(QString lastPowerUpSentTitle READ lastPowerUpSentTitle NOTIFY lastPowerUpSentChanged)
    Q_PROPERTY(
        QString lastPowerUpReceived READ lastPowerUpReceivedName NOTIFY lastPowerUpReceivedChanged)
    Q_PROPERTY(QString lastPowerUpReceivedTitle READ lastPowerUpReceivedTitle NOTIFY
                   lastPowerUpReceivedChanged)
    Q_PROPERTY(bool usePiPLayout READ usePiPLayout WRITE setUsePiPLayout NOTIFY usePiPLayoutChanged)
    // The winner of the last race by its case name, "" before any race.
    Q_PROPERTY(QString lastWinnerName READ lastWinnerName NOTIFY lastWinnerChanged)
    Q_PROPERTY(bool rematchTimedOut READ rematchTimedOut NOTIFY rematchTimedOutChanged)
    // The last race was won because the peer left it.
    Q_PROPERTY(bool wonByForfeit READ wonByForfeit NOTIFY wonByForfeitChanged)
    Q_PROPERTY(DivozizViewModel* playerVM READ playerVM CONSTANT)
    Q_PROPERTY(DivozizViewModel* botVM READ botVM CONSTANT)
    Q_PROPERTY(DuelOpponent* opponent READ opponent NOTIFY opponentChanged)
    Q_PROPERTY(bool isSpectating READ isSpectating NOTIFY isSpectatingChanged)
    Q_PROPERTY(BotPlayer* spectatorBot READ spectatorBot NOTIFY spectatorBotChanged)
    Q_PROPERTY(QString opponentLabel READ opponentLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString playerLabel READ playerLabel NOTIFY labelsChanged)
    // The connection of an online duel while the duel holds it, else null.
    Q_PROPERTY(DuelTransport* transport READ transport NOTIFY transportChanged)

public:
    using DuelState = duel::DuelState;
    using DuelMode = duel::DuelMode;
    using DuelWinner = duel::DuelWinner;
    using DuelPowerUpType = duel::DuelPowerUpType;
    using ActivePowerUp = duel::ActivePowerUp;
    // Sets a new bot's pacing before a watched duel begins.
    using ConfigureBot = std::function<void(BotPlayer&)>;

    static inline const QString kPiPLayoutKey = QStringLiteral("duel_pip_layout");
    static constexpr int kDefaultBotDifficulty = 5;
    // Seconds between two power-ups on the same side.
    static constexpr double kPowerUpCooldown = duel::kPowerUpCooldownMs / 1000.0;

    explicit DuelManager(QObject* parent = nullptr);
    ~DuelManager() override;

    // The ledger a rematch is paid from and a fee given back to; the shared one unless a test
    // sets one.
    void setEconomy(EconomyManager* economy) { m_economy = economy; }

    // --- Starting and ending a duel
    // A race against a bot of the level, on boards with the source board's settings. It does not
    // end an earlier duel (callers leave it first) and does not change botDifficulty.
    Q_INVOKABLE void startBotDuel(DivozizViewModel* settingsSource, int level);
    // A watched race of bot A (level A, on the player's board) against bot B; with randomize the
    // boards get random settings. Configure runs on bot A, then on bot B.
    void startSpectatorDuel(DivozizViewModel* settingsSource, int levelA, int levelB,
                            bool randomize, const ConfigureBot& configure);
    // Ends any duel at once and returns to the lobby; the last opponent stays named.
    Q_INVOKABLE void leaveDuel();
    // A bot duel again at the same level on the same board settings (the fee is the caller's).
    Q_INVOKABLE void playAgain();
    // Ends the watching of a bot-versus-bot duel; the boards are the player's again.
    void endSpectating();
    // The first finish of a race counts; any other call changes nothing.
    void finishDuel(DuelWinner winner);
    // The peer's connection dropped: during a race a 5 s grace, then the side further on wins;
    // after it, the connection is let go and the result stays.
    void handleOpponentDisconnected();

    // --- Online
    // A duel with the connected peer of the transport, on boards with the source board's
    // settings; the host deals. `paidFee` is the entry fee already paid for it, given back if the
    // race never begins. It does not end an earlier duel.
    Q_INVOKABLE void startNearbyDuel(DivozizViewModel* settingsSource, MultipeerManager* transport,
                                     int paidFee = 0);
    void startGameCenterDuel(DivozizViewModel* settingsSource, GameCenterManager& transport,
                             int paidFee = 0);
    // The same over the process's match service.
    Q_INVOKABLE void startGameCenterDuel(DivozizViewModel* settingsSource, int paidFee = 0);
    void startOnlineDuel(DivozizViewModel* settingsSource, DuelTransport* transport,
                         int paidFee = 0);
    // Asks the peer for another race (the duel board has checked the balance); online only.
    Q_INVOKABLE void requestRematch();
    // The answers to the peer's request: accepting pays and starts the rematch (only while the
    // request is shown), declining leaves.
    Q_INVOKABLE void acceptRematch();
    Q_INVOKABLE void declineRematch();
    // Random board settings for a watched duel (the environment stays).
    void randomizeBoardSettings(DivozizViewModel& board);

    // --- Power-ups
    // Applies one power-up: sent by the local side (it hits the opponent) or received.
    void applyPowerUp(DuelPowerUpType type, bool sent);

    // --- Published state
    DuelState state() const { return m_state; }
    QString stateName() const;
    int countdownNumber() const { return m_state.countdownNumber().value_or(0); }
    DuelMode duelMode() const { return m_duelMode; }
    QString duelModeName() const;
    int botDifficulty() const { return m_botDifficulty; }
    void setBotDifficulty(int level);
    const std::vector<ActivePowerUp>& activePowerUps() const { return m_activePowerUps; }
    QVariantList activePowerUpList() const;
    std::optional<DuelPowerUpType> lastPowerUpSent() const { return m_lastPowerUpSent; }
    std::optional<DuelPowerUpType> lastPowerUpReceived() const { return m_lastPowerUpReceived; }
    QString lastPowerUpSentName() const;
    QString lastPowerUpSentTitle() const;
    QString lastPowerUpReceivedName() const;
    QString lastPowerUpReceivedTitle() const;
    bool usePiPLayout() const { return m_usePiPLayout; }
    void setUsePiPLayout(bool on);
    std::optional<DuelWinner> lastWinner() const { return m_lastWinner; }
    QString lastWinnerName() const;
    bool rematchTimedOut() const { return m_rematchTimedOut; }
    bool wonByForfeit() const { return m_wonByForfeit; }
    DivozizViewModel* playerVM() const { return m_playerVM; }
    DivozizViewModel* botVM() const { return m_botVM; }
    DuelOpponent* opponent() const { return m_opponent.get(); }
    bool isSpectating() const { return m_isSpectating; }
    BotPlayer* spectatorBot() const { return m_spectatorBot.get(); }
    // "BOT B" while watching, else the opponent's name ("OPPONENT" before any).
    QString opponentLabel() const;
    // "BOT A" while watching, else "YOU".
    QString playerLabel() const;
    DuelTransport* transport() const { return m_transport; }
    // The fee of an online duel still waiting for its race, 0 when none.
    int heldFee() const { return m_heldFee; }
    // When a power-up last hit each side, on the Scheduler's clock; none is the distant past.
    std::optional<std::int64_t> lastPowerUpTimePlayer() const { return m_playerCooldown.lastMs(); }
    std::optional<std::int64_t> lastPowerUpTimeOpponent() const {
        return m_opponentCooldown.lastMs();
    }

Q_SIGNALS:
    void stateChanged();
    void duelModeChanged();
    void botDifficultyChanged();
    void activePowerUpsChanged();
    void lastPowerUpSentChanged();
    void lastPowerUpReceivedChanged();
    void usePiPLayoutChanged();
    void lastWinnerChanged();
    void rematchTimedOutChanged();
    void wonByForfeitChanged();
    void opponentChanged();
    void isSpectatingChanged();
    void spectatorBotChanged();
    void labelsChanged();
    void transportChanged();

private:
    // The bots a countdown sets going when the race begins; none in an online race.
    struct RaceBots {
        QPointer<BotPlayer> onPlayerBoard;
        QPointer<BotPlayer> onOpponentBoard;
    };

    // Steps of a start.
    void dealBoards(std::uint64_t seed);
    void resetRaceState();
    void observePlayerCombo();
    void observeOpponent();
    void observePlayerWin();
    // The peer left a race still undecided: the local player wins by forfeit.
    void opponentLeftRace();
    // Racing, or in the grace after a lost connection: the first finish still counts.
    bool raceUndecided() const;
    void cancelRaceSubscriptions();
    void replaceOpponent(std::unique_ptr<DuelOpponent> opponent);

    // The online steps.
    void beginHostHandshake(RemotePlayer& remote);
    void beginGuestHandshake(RemotePlayer& remote);
    void applySeedSettings(const duel::SeedPayload& seed);
    void startHandshakeTimeout();
    void beginOnlineRace(RemotePlayer& remote);
    void observeLocalMatches(RemotePlayer& remote);
    void forwardLocalEvent(RemotePlayer& remote, const DivozizGameEvent& event);
    void sendGameOver();
    void installPostRaceHandler();
    void handlePostRaceMessage(const duel::DuelMessage& message);
    void installRematchReplyHandler();
    void handleRematchReply(const duel::DuelMessage& message);
    void answerRematch(duel::DuelMessageType type, void (DuelManager::*next)());
    void startRematchTimeout();
    void startRematch();
    void showLastResult();
    void detachTransport();
    void setTransport(DuelTransport* transport);
    // The transport's handler becomes the member, called while the manager lives.
    void installHandler(void (DuelManager::*handler)(const duel::DuelMessage&));
    void send(duel::DuelMessageType type, const std::string& payload = {});
    // A peer's message that the duel does not act on, with one console line saying why.
    static void ignorePeer(duel::DuelMessageType type, const QString& why);
    // The fee held for an attempt that never raced goes back to the ledger.
    void giveBackHeldFee();

    // The 3-2-1 countdown, one step a second, then the race.
    void countdownStep(int number, RaceBots bots);
    void beginRace(const RaceBots& bots);
    void sweepPowerUps();
    void showBanner(std::optional<DuelPowerUpType>& banner, void (DuelManager::*changed)(),
                    DuelPowerUpType type);
    void pauseBot(BotPlayer& bot, double seconds);
    // Every task of the race: the clocks, the power-up effects and the sweep.
    void stopRace();

    void setState(DuelState state);
    void setDuelMode(DuelMode mode);
    void setLastWinner(std::optional<DuelWinner> winner);
    void setRematchTimedOut(bool on);
    void setWonByForfeit(bool on);
    void setSpectating(bool on);
    void setActivePowerUps(std::vector<ActivePowerUp> records);
    void setBanner(std::optional<DuelPowerUpType>& banner, void (DuelManager::*changed)(),
                   std::optional<DuelPowerUpType> type);

    DuelState m_state;
    DuelMode m_duelMode = DuelMode::bot;
    int m_botDifficulty = kDefaultBotDifficulty;
    std::vector<ActivePowerUp> m_activePowerUps;
    std::optional<DuelPowerUpType> m_lastPowerUpSent;
    std::optional<DuelPowerUpType> m_lastPowerUpReceived;
    bool m_usePiPLayout = false;
    std::optional<DuelWinner> m_lastWinner;
    bool m_rematchTimedOut = false;
    bool m_wonByForfeit = false;
    // Children of the manager: they outlive every bot and task of it.
    DivozizViewModel* m_playerVM;
    DivozizViewModel* m_botVM;
    std::unique_ptr<DuelOpponent> m_opponent;
    bool m_isSpectating = false;
    std::unique_ptr<BotPlayer> m_spectatorBot;
    QMetaObject::Connection m_spectatorFreezeConnection;

    // The race subscriptions.
    QMetaObject::Connection m_playerComboConnection;
    QMetaObject::Connection m_opponentPowerUpConnection;
    QMetaObject::Connection m_opponentWinConnection;
    QMetaObject::Connection m_opponentLeftConnection;
    QMetaObject::Connection m_playerWinConnection;
    QMetaObject::Connection m_playerTileMatchConnection;
    // The context of the opponent's deferred events: replaced with the subscription, so an event
    // still on its way from an earlier subscription is dropped.
    std::unique_ptr<QObject> m_opponentEvents;

    TaskSlot m_countdownTask;
    TaskSlot m_powerUpCleanupTask;
    TaskSlot m_handshakeTask;
    TaskSlot m_rematchTimeoutTask;
    TaskSlot m_disconnectGraceTask;

    QPointer<DuelTransport> m_transport;
    int m_heldFee = 0;
    EconomyManager* m_economy;

    duel::PowerUpCooldown m_playerCooldown;
    duel::PowerUpCooldown m_opponentCooldown;
    duel::ComboWatch m_playerCombo;
    std::uint64_t m_nextPowerUpId = 0;
};
