// Online Connect Duels on the virtual clock: two duel managers, each with its own Orb ledger,
// joined by an in-memory link with a delay that can drop progress reports and be cut, or one
// manager facing a peer the test speaks for. The seed handshake and its time-out, the race on
// both ghost boards, the grace after a cut, the rematches, leaving, and the entry fee, which is
// spent only once a race begins.
#include <QSignalSpy>
#include <QTest>

#include "duel/DuelFixture.h"
#include "duel/DuelManager.h"
#include "duel/PairedTransport.h"
#include "duel/wire/DuelPayloads.h"
#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "online/LoopbackMatch.h"
#include "platform/Defaults.h"

using namespace duel::testing;
using duel::DuelMessageType;
using duel::DuelState;
using duel::DuelWinner;

Q_DECLARE_METATYPE(DuelWinner)

namespace {

constexpr qint64 kFee = EconomyManager::kDuelFee;

// One player's copy of the game: its ledger, its main Connect board and its duel.
struct Side {
    std::unique_ptr<EconomyManager> ledger = std::make_unique<EconomyManager>();
    std::unique_ptr<DivozizViewModel> main = mainBoard();
    std::unique_ptr<DuelManager> duel = std::make_unique<DuelManager>();
    PairedEnd* end = nullptr;

    explicit Side(PairedEnd& transportEnd, qint64 orbs = 10) : end(&transportEnd) {
        duel->setEconomy(ledger.get());
        setOrbBalance(*ledger, orbs);
    }
    // As the shell does when the peer connects: the fee, then the duel.
    void connectAndStart() {
        QVERIFY(ledger->payFee(kFee));
        duel->startOnlineDuel(main.get(), end, static_cast<int>(kFee));
    }
    DivozizViewModel& board() { return *duel->playerVM(); }
    DivozizViewModel& ghost() { return *duel->botVM(); }
};

qint64 humanWins() {
    return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0);
}

template <class Payload>
std::string encoded(const Payload& payload) {
    return duel::encodePayload(payload).value();
}

duel::SeedPayload seedPayload(std::uint64_t seed, const char* difficulty, const char* layout,
                              const char* tileSet, bool is3D, std::optional<bool> hard) {
    return {seed, difficulty, layout, tileSet, is3D, hard};
}

}  // namespace

class OnlineDuelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<PairedLink> m_link;
    std::unique_ptr<Side> m_host;
    std::unique_ptr<Side> m_guest;

    VirtualClock& clock() { return m_env->clock(); }
    void advanceMs(std::int64_t ms) { clock().advance(Scheduler::Duration(ms)); }
    int delay() const { return m_link->delayMs; }

    // Both sides connected and started, the host dealing from the seed.
    void startBoth(std::uint64_t seed = 11) {
        nextSeedIs(seed);
        m_host->connectAndStart();
        m_guest->connectAndStart();
    }
    // The seed, ready and startRace have travelled: both count down.
    void handshake() { advanceMs(3 * delay()); }
    // Both sides race (the guest began one message later).
    void toRace() {
        handshake();
        advanceMs(3000);
        QCOMPARE(m_host->duel->state(), DuelState::racing());
        QCOMPARE(m_guest->duel->state(), DuelState::racing());
    }
    // Until nothing is on its way.
    void settle() {
        for (int i = 0; i < 100 && m_link->inFlight() > 0; ++i) {
            advanceMs(delay());
        }
    }
    // One pair on the board when it has one and takes clicks; true when it matched.
    static bool playPair(DivozizViewModel& vm) {
        if (vm.isFrozen() || vm.gameState() != GameState::playing) {
            return false;
        }
        const auto pair = firstPair(vm);
        return pair && matchPair(vm, pair->first, pair->second);
    }
    // Each side's ghost shows the other side's board.
    void compareGhosts() {
        QCOMPARE(looks(m_guest->ghost()), looks(m_host->board()));
        QCOMPARE(looks(m_host->ghost()), looks(m_guest->board()));
    }
    // A race to its end by both sides, the guest at two thirds of the host's pace (two boards
    // cleared within one message of each other would both count as won); both ghosts checked at
    // every step where nothing is on its way.
    void raceToTheEnd() {
        for (int step = 0; step < 3000 && !m_host->duel->state().winner(); ++step) {
            playPair(m_host->board());
            if (step % 3 != 0) {
                playPair(m_guest->board());
            }
            advanceMs(150);
            if (m_link->inFlight() == 0 && m_host->board().gameState() == GameState::playing &&
                m_guest->board().gameState() == GameState::playing) {
                compareGhosts();
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
        settle();
    }
    // Play one finished race with the host clearing first.
    void finishedRace() {
        startBoth();
        toRace();
        QVERIFY(clearAtOnce(m_host->board()));
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_guest->duel->state(), DuelState::finished(DuelWinner::opponent));
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        seedSystemRandom(29);
        m_link = std::make_unique<PairedLink>();
        m_host = std::make_unique<Side>(m_link->host);
        m_guest = std::make_unique<Side>(m_link->guest);
    }
    void cleanup() {
        m_host.reset();
        m_guest.reset();
        m_link.reset();
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    // A peer's name is kept to 64 characters, never cut inside one.
    void aLongPeerNameIsKeptToSixtyFourCharacters() {
        const QString emoji = QString::fromUtf8("\xF0\x9F\x80\x84");  // two UTF-16 units
        m_link = std::make_unique<PairedLink>(QString(63, u'h') + emoji + QStringLiteral("!"),
                                              QString(300, u'g'));
        m_host = std::make_unique<Side>(m_link->host);
        m_guest = std::make_unique<Side>(m_link->guest);
        startBoth();
        QCOMPARE(m_host->duel->opponentLabel(), QString(64, u'g'));
        QCOMPARE(m_guest->duel->opponentLabel(), QString(63, u'h'));
    }

    // The host's settings and seed, all 64 bits of it, reach the guest: both race one board, and
    // each side's ghost is that board too. The environment stays each side's own.
    void handshakeDealsTheHostsBoardOnBothSides_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("hard");
        QTest::addColumn<int>("tileSet");
        QTest::newRow("2^63, hard flat turtle")
            << quint64(0x8000000000000000ULL) << int(Difficulty::medium) << int(LayoutType::turtle)
            << false << true << int(TileSet::traditional);
        QTest::newRow("2^63 + 1, stacked pyramid")
            << quint64(0x8000000000000001ULL) << int(Difficulty::hard) << int(LayoutType::pyramid)
            << true << false << int(TileSet::dynasties);
        QTest::newRow("2^64 - 1, fortress")
            << quint64(0xFFFFFFFFFFFFFFFFULL) << int(Difficulty::hard) << int(LayoutType::fortress)
            << false << false << int(TileSet::orvaneKingdom);
    }
    void handshakeDealsTheHostsBoardOnBothSides() {
        QFETCH(quint64, seed);
        QFETCH(int, difficulty);
        QFETCH(int, layout);
        QFETCH(bool, stacked);
        QFETCH(bool, hard);
        QFETCH(int, tileSet);
        DivozizViewModel& hostMain = *m_host->main;
        hostMain.setDifficulty(Difficulty(difficulty));
        hostMain.setLayoutType(LayoutType(layout));
        hostMain.set3DMode(stacked);
        hostMain.setHardMode(hard);
        hostMain.setCurrentTileSet(TileSet(tileSet));
        m_guest->main->setCurrentEnvironment(GameEnvironment::snowTemple);
        DivozizViewModel reference(BoardShape::classicSquare);
        reference.copyBoardSettings(hostMain);
        reference.startNewGame(seed, false, false);

        startBoth(seed);
        QCOMPARE(m_host->duel->state(), DuelState::matchmaking());
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
        advanceMs(2 * delay());
        QCOMPARE(m_host->duel->state(), DuelState::countdown(3));
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
        advanceMs(delay());
        QCOMPARE(m_guest->duel->state(), DuelState::countdown(3));
        QCOMPARE(m_host->end->sentTypes(),
                 (std::vector{DuelMessageType::seedExchange, DuelMessageType::startRace}));
        QCOMPARE(m_guest->end->sentTypes(), std::vector{DuelMessageType::ready});
        QVERIFY(duel::decodePayload<duel::SeedPayload>(m_host->end->sent[0].payload)->isHardMode);

        for (Side* side : {m_host.get(), m_guest.get()}) {
            QCOMPARE(looks(side->board()), looks(reference));
            QCOMPARE(looks(side->ghost()), looks(reference));
            QCOMPARE(side->board().seededRNG(), reference.seededRNG());
            QCOMPARE(side->board().is3DMode(), stacked);
            QCOMPARE(side->board().isHardMode(), hard);
            QCOMPARE(side->board().currentTileSet(), TileSet(tileSet));
            // The ghost shows the peer's play: bot-played, earning nothing.
            QVERIFY(side->ghost().isAutoPlaying() && !side->ghost().earnsExperience());
            QVERIFY(!side->board().isAutoPlaying() && side->board().earnsExperience());
            QCOMPARE(side->duel->duelMode(), duel::DuelMode::online);
            QCOMPARE(side->ledger->orbBalance(), 10 - kFee);
        }
        QCOMPARE(m_guest->board().currentEnvironment(), GameEnvironment::snowTemple);
        QCOMPARE(m_host->duel->opponentLabel(), QStringLiteral("Guest"));
        QCOMPARE(m_guest->duel->opponentLabel(), QStringLiteral("Host"));

        // The countdown without a bot, then both clocks.
        advanceMs(3000);
        QCOMPARE(m_guest->duel->state(), DuelState::racing());
        QVERIFY(m_guest->board().isClockRunning() && m_guest->ghost().isClockRunning());
        QCOMPARE(m_guest->duel->opponent()->displayName(), QStringLiteral("Host"));
    }

    // The guest takes only the first seed that reads, starts only after a seed, and keeps its own
    // setting where the host names one it does not know.
    void guestTakesTheFirstSeedThatReads() {
        PairedEnd& peer = m_link->host;
        std::vector<DuelMessageType> heard;
        peer.setOnMessageReceived(
            [&heard](const duel::DuelMessage& message) { heard.push_back(message.type); });
        m_guest->main->setHardMode(true);
        m_guest->main->setLayoutType(LayoutType::cross);
        m_guest->connectAndStart();
        const auto step = [&](DuelMessageType type, const std::string& payload = {}) {
            peer.send(type, payload);
            advanceMs(delay() * 2);
        };

        step(DuelMessageType::startRace);
        step(DuelMessageType::seedExchange, "{\"seed\": -1}");
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
        QVERIFY(heard.empty());

        const std::uint64_t first = 0x8000000000000005ULL;
        step(DuelMessageType::seedExchange,
             encoded(seedPayload(first, "Hard", "Hexagon", "Dynasties", false, std::nullopt)));
        QCOMPARE(heard, std::vector{DuelMessageType::ready});
        step(DuelMessageType::seedExchange,
             encoded(seedPayload(99, "Easy", "Square", "Traditional", true, false)));
        QCOMPARE(heard, std::vector{DuelMessageType::ready});
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
        step(DuelMessageType::startRace);
        QCOMPARE(m_guest->duel->state(), DuelState::countdown(3));

        DivozizViewModel reference(BoardShape::classicSquare);
        reference.copyBoardSettings(*m_guest->main);
        reference.setDifficulty(Difficulty::hard);
        reference.setCurrentTileSet(TileSet::dynasties);
        reference.startNewGame(first, false, false);
        QCOMPARE(m_guest->board().layoutType(), LayoutType::cross);
        QVERIFY(m_guest->board().isHardMode());
        QCOMPARE(looks(m_guest->board()), looks(reference));
        QCOMPARE(looks(m_guest->ghost()), looks(reference));
    }

    // No seed, no ready or no start within 30 s, whatever the peer does meanwhile: back to the
    // lobby, the peer told once, the connection let go, and the fee given back.
    void handshakeTimesOut_data() {
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("peer");
        QTest::newRow("guest, no seed") << false << "silent";
        QTest::newRow("guest, no start") << false << "seed";
        QTest::newRow("guest, the peer quits") << false << "quit";
        QTest::newRow("guest, the link is cut") << false << "cut";
        QTest::newRow("host, no ready") << true << "silent";
        QTest::newRow("host, the peer quits") << true << "quit";
        QTest::newRow("host, the link is cut") << true << "cut";
    }
    void handshakeTimesOut() {
        QFETCH(bool, host);
        QFETCH(QString, peer);
        Side& side = host ? *m_host : *m_guest;
        PairedEnd& other = m_link->other(*side.end);
        if (host) {
            nextSeedIs(3);
        }
        side.connectAndStart();
        QCOMPARE(side.ledger->orbBalance(), 10 - kFee);
        QCOMPARE(side.duel->heldFee(), int(kFee));
        if (peer == "seed") {
            other.send(DuelMessageType::seedExchange,
                       encoded(seedPayload(5, "Easy", "Square", "Traditional", false, false)));
        } else if (peer == "quit") {
            other.send(DuelMessageType::quit, {});
        } else if (peer == "cut") {
            m_link->cut();
        }
        advanceMs(29999);
        QCOMPARE(side.duel->state(), DuelState::matchmaking());
        QCOMPARE(side.ledger->orbBalance(), 10 - kFee);
        advanceMs(1);
        QCOMPARE(side.duel->state(), DuelState::lobby());
        QCOMPARE(side.ledger->orbBalance(), qint64(10));
        QCOMPARE(side.duel->heldFee(), 0);
        QCOMPARE(side.end->sentCount(DuelMessageType::quit), peer == "cut" ? 0 : 1);
        QCOMPARE(side.end->disconnects, 1);
        QCOMPARE(side.duel->transport(), nullptr);
        QVERIFY(!side.end->onMessageReceived());
        QVERIFY(!side.end->onPlayerDisconnected());
    }

    // The same duel over the match service: the host comes from the players' order.
    void aRaceOverTheMatchService() {
        const GameCenterPlayer ann{QStringLiteral("T:_1111"), QStringLiteral("Ann")};
        const GameCenterPlayer bo{QStringLiteral("T:_2222"), QStringLiteral("Bo")};
        // The matches outlive the services that play them.
        auto [annMatch, boMatch] = LoopbackMatch::pair(ann, bo);
        GameCenterManager annService;
        GameCenterManager boService;
        annService.setLocalPlayer(ann);
        boService.setLocalPlayer(bo);
        annService.matchmakerDidFindMatch(annMatch.get());
        boService.matchmakerDidFindMatch(boMatch.get());
        annMatch->reportRemote(GameCenterManager::PlayerState::connected);
        boMatch->reportRemote(GameCenterManager::PlayerState::connected);
        QCoreApplication::processEvents();
        QVERIFY(annService.isHost() != boService.isHost());
        Side& annSide = annService.isHost() ? *m_host : *m_guest;
        Side& boSide = annService.isHost() ? *m_guest : *m_host;
        const auto pump = [&](int ms) {
            for (int t = 0; t < ms; t += 10) {
                QCoreApplication::processEvents();
                advanceMs(10);
            }
        };
        for (auto [side, service] : {std::pair{&annSide, &annService}, {&boSide, &boService}}) {
            QVERIFY(side->ledger->payFee(kFee));
            side->duel->startGameCenterDuel(side->main.get(), *service, static_cast<int>(kFee));
        }
        QCOMPARE(annSide.duel->opponentLabel(), QStringLiteral("Bo"));
        pump(3500);
        QCOMPARE(annSide.duel->state(), DuelState::racing());
        QCOMPARE(boSide.duel->state(), DuelState::racing());
        QCOMPARE(looks(annSide.board()), looks(boSide.board()));
        QVERIFY(clearAtOnce(boSide.board()));
        pump(100);
        QCOMPARE(boSide.duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(annSide.duel->state(), DuelState::finished(DuelWinner::opponent));
        QCOMPARE(annSide.ghost().currentScore(), boSide.board().currentScore());
        QCOMPARE(looks(annSide.ghost()), looks(boSide.board()));
    }

    // Both sides race and play: every match, shuffle (free, automatic or a Shuffle Storm) and
    // fall reaches the other side's ghost, power-ups cross both ways, and the first to clear
    // wins on both cards, each with the other side's final time and points.
    void raceMirrorsEachBoardOnTheOtherGhost_data() {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<bool>("hard");
        QTest::newRow("flat, tiles fall") << false << true;
        QTest::newRow("stacked") << true << false;
    }
    void raceMirrorsEachBoardOnTheOtherGhost() {
        QFETCH(bool, stacked);
        QFETCH(bool, hard);
        m_host->main->set3DMode(stacked);
        m_host->main->setHardMode(hard);
        m_host->main->setDifficulty(Difficulty::medium);
        QSignalSpy hostReceived(m_host->duel.get(), &DuelManager::lastPowerUpReceivedChanged);
        QSignalSpy guestReceived(m_guest->duel.get(), &DuelManager::lastPowerUpReceivedChanged);
        const qint64 xpBefore = Defaults::shared().integer(QStringLiteral("TotalPlayerXP"), 0);
        startBoth(0x8000000000000000ULL);
        toRace();
        raceToTheEnd();

        const auto hostWinner = m_host->duel->lastWinner();
        QVERIFY(hostWinner == DuelWinner::localPlayer || hostWinner == DuelWinner::opponent);
        const DuelWinner guestWinner =
            *hostWinner == DuelWinner::localPlayer ? DuelWinner::opponent : DuelWinner::localPlayer;
        QCOMPARE(m_host->duel->state(), DuelState::finished(*hostWinner));
        QCOMPARE(m_guest->duel->state(), DuelState::finished(guestWinner));
        QVERIFY(hostReceived.count() > 0 && guestReceived.count() > 0);
        for (auto [side, other] :
             {std::pair{m_host.get(), m_guest.get()}, std::pair{m_guest.get(), m_host.get()}}) {
            QCOMPARE(side->ghost().timeElapsed(), other->board().timeElapsed());
            QCOMPARE(side->ghost().currentScore(), other->board().currentScore());
            QCOMPARE(side->end->sentCount(DuelMessageType::gameOver), 1);
            QVERIFY(side->end->sentCount(DuelMessageType::progressSync) > 0);
            QVERIFY(side->end->sentCount(DuelMessageType::boardShuffle) > 0);
        }
        // Only the winner's own board added experience (both copies share one store here); the
        // ghosts earned nothing.
        Side& winner = *hostWinner == DuelWinner::localPlayer ? *m_host : *m_guest;
        QCOMPARE(Defaults::shared().integer(QStringLiteral("TotalPlayerXP"), 0),
                 xpBefore + winner.board().currentScore());
    }

    // Final numbers no race reaches are not shown on the card: a console line says so.
    void impossibleFinalNumbersAreIgnored() {
        finishedRace();
        const qint64 time = m_host->ghost().timeElapsed();
        const qint64 score = m_host->ghost().currentScore();
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral(
                              "^\\[DuelManager\\] ignored the peer's gameOver: a time of -5 s$")));
        m_guest->end->send(DuelMessageType::gameOver, encoded(duel::GameOverPayload{-5, 10}));
        settle();
        QCOMPARE(m_host->ghost().timeElapsed(), time);
        QCOMPARE(m_host->ghost().currentScore(), score);
    }

    // Power-ups both ways: the receiving board takes the effect, the sender's ghost shows it,
    // and a Shuffle Storm re-deals the peer's own board, whose faces then reach the ghost.
    void powerUpsCrossBothWays() {
        startBoth();
        toRace();
        m_host->duel->applyPowerUp(duel::DuelPowerUpType::tileFreeze, true);
        QVERIFY(m_host->ghost().isFrozen());
        settle();
        advanceMs(0);
        QVERIFY(m_guest->board().isFrozen());
        QCOMPARE(m_guest->duel->lastPowerUpReceived(), duel::DuelPowerUpType::tileFreeze);

        const auto before = looks(m_host->ghost());
        m_guest->duel->applyPowerUp(duel::DuelPowerUpType::shuffleStorm, true);
        QCOMPARE(looks(m_guest->ghost()), looks(m_host->board()));  // not shuffled here
        settle();
        QVERIFY(looks(m_host->board()) != before);
        settle();
        compareGhosts();
    }

    // A cut link: both sides notice, wait 5 s, and the side further on wins; equal is a tie.
    void cutLinkIsJudgedByProgress_data() {
        QTest::addColumn<int>("hostPairs");
        QTest::addColumn<int>("guestPairs");
        QTest::addColumn<DuelWinner>("hostResult");
        QTest::newRow("host ahead") << 3 << 1 << DuelWinner::localPlayer;
        QTest::newRow("guest ahead") << 1 << 2 << DuelWinner::opponent;
        QTest::newRow("equal") << 2 << 2 << DuelWinner::tie;
    }
    void cutLinkIsJudgedByProgress() {
        QFETCH(int, hostPairs);
        QFETCH(int, guestPairs);
        QFETCH(DuelWinner, hostResult);
        startBoth();
        toRace();
        for (auto [side, pairs] :
             {std::pair{m_host.get(), hostPairs}, std::pair{m_guest.get(), guestPairs}}) {
            for (int played = 0, step = 0; played < pairs && step < 100; ++step) {
                played += playPair(side->board()) ? 1 : 0;
                advanceMs(700);  // a free reshuffle, or a freeze, passes
            }
        }
        settle();
        m_link->cut();
        advanceMs(m_link->lossNoticeMs);
        QCOMPARE(m_host->duel->state(), DuelState::disconnected());
        QCOMPARE(m_guest->duel->state(), DuelState::disconnected());
        advanceMs(4999);
        QCOMPARE(m_host->duel->state(), DuelState::disconnected());
        advanceMs(1);
        const DuelWinner guestResult = hostResult == DuelWinner::tie ? DuelWinner::tie
                                       : hostResult == DuelWinner::localPlayer
                                           ? DuelWinner::opponent
                                           : DuelWinner::localPlayer;
        QCOMPARE(m_host->duel->state(), DuelState::finished(hostResult));
        QCOMPARE(m_guest->duel->state(), DuelState::finished(guestResult));
    }

    // A link cut in the countdown is not noticed: the race runs until the board is cleared.
    void cutDuringTheCountdownIsNotNoticed() {
        startBoth();
        handshake();
        advanceMs(1000);
        m_link->cut();
        advanceMs(2000 + m_link->lossNoticeMs + 10000);
        QCOMPARE(m_guest->duel->state(), DuelState::racing());
        QVERIFY(clearAtOnce(m_guest->board()));
        QCOMPARE(m_guest->duel->state(), DuelState::finished(DuelWinner::localPlayer));
    }

    // Rematches: crossing requests, an acceptance from either side, a decline, no answer, and an
    // acceptance that cannot be paid.
    void rematch_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("crossing") << "crossing";
        QTest::newRow("host asks, guest accepts") << "hostAsks";
        QTest::newRow("guest asks, host accepts") << "guestAsks";
    }
    void rematch() {
        QFETCH(QString, script);
        finishedRace();
        const qint64 hostOrbs = m_host->ledger->orbBalance();
        const qint64 guestOrbs = m_guest->ledger->orbBalance();
        nextSeedIs(0xFFFFFFFFFFFFFFFEULL);
        if (script == "crossing") {
            m_host->duel->playAgain();
            m_guest->duel->playAgain();
            QCOMPARE(m_host->duel->state(), DuelState::rematchWaiting());
            QCOMPARE(m_guest->duel->state(), DuelState::rematchWaiting());
        } else {
            Side& asking = script == "hostAsks" ? *m_host : *m_guest;
            Side& asked = script == "hostAsks" ? *m_guest : *m_host;
            asking.duel->playAgain();
            QCOMPARE(asking.duel->state(), DuelState::rematchWaiting());
            advanceMs(delay());
            QCOMPARE(asked.duel->state(), DuelState::rematchReceived());
            asked.duel->acceptRematch();
            QCOMPARE(asked.duel->state(), DuelState::matchmaking());
        }
        settle();
        for (Side* side : {m_host.get(), m_guest.get()}) {
            QCOMPARE(side->duel->state(), DuelState::countdown(3));
        }
        QCOMPARE(m_host->ledger->orbBalance(), hostOrbs - kFee);
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs - kFee);
        QVERIFY(m_host->end->isHost());
        QCOMPARE(looks(m_guest->board()), looks(m_host->board()));
        QCOMPARE(m_host->board().remainingTileCount(), int(m_host->board().allTiles().size()));
        QVERIFY(!m_host->duel->lastWinner());
        compareGhosts();
        advanceMs(3000);
        QCOMPARE(m_guest->duel->state(), DuelState::racing());
    }

    // A rematch is paid only after the player asked for one or accepted one shown: a peer's
    // acceptance of nothing is ignored with a console line, after the race and at the prompt.
    void anUnaskedRematchIsNotPaid() {
        finishedRace();
        const qint64 guestOrbs = m_guest->ledger->orbBalance();
        const DuelState result = m_guest->duel->state();
        const auto ignoredAcceptance = [] {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral(
                                     "^\\[DuelManager\\] ignored the peer's rematchAccept: .+$")));
        };
        ignoredAcceptance();
        m_host->end->send(DuelMessageType::rematchAccept, {});
        settle();
        QCOMPARE(m_guest->duel->state(), result);
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs);
        m_host->end->send(DuelMessageType::rematch, {});
        settle();
        QCOMPARE(m_guest->duel->state(), DuelState::rematchReceived());
        ignoredAcceptance();
        m_host->end->send(DuelMessageType::rematchAccept, {});
        settle();
        QCOMPARE(m_guest->duel->state(), DuelState::rematchReceived());
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs);
        // The player's own answer pays.
        m_guest->duel->acceptRematch();
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs - kFee);
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
    }

    // Declining says rematchDecline, then quit: the asking side shows its result again and lets
    // the connection go.
    void declinedRematch() {
        finishedRace();
        m_host->duel->playAgain();
        advanceMs(delay());
        m_guest->duel->declineRematch();
        QCOMPARE(m_guest->duel->state(), DuelState::lobby());
        QCOMPARE(m_guest->end->sentTypes().back(), DuelMessageType::quit);
        QCOMPARE(m_guest->end->sentCount(DuelMessageType::rematchDecline), 1);
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_host->duel->transport(), nullptr);
        QVERIFY(!m_host->duel->rematchTimedOut());
    }

    // Nobody answers: after 30 s both sides show their result again, the asker says it timed out.
    void unansweredRematchTimesOut() {
        finishedRace();
        m_host->duel->playAgain();
        advanceMs(29999);
        QCOMPARE(m_host->duel->state(), DuelState::rematchWaiting());
        QCOMPARE(m_guest->duel->state(), DuelState::rematchReceived());
        advanceMs(1);
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QVERIFY(m_host->duel->rematchTimedOut());
        settle();
        QCOMPARE(m_guest->duel->state(), DuelState::finished(DuelWinner::opponent));
        QVERIFY(!m_guest->duel->rematchTimedOut());
        // Both can still ask again over the same connection.
        m_guest->duel->playAgain();
        advanceMs(delay());
        QCOMPARE(m_host->duel->state(), DuelState::rematchReceived());
    }

    // The host asked without the fee for the rematch: the guest's acceptance is declined, the
    // guest's new handshake times out and gives its fee back.
    void acceptedRematchThatCannotBePaid() {
        finishedRace();
        setOrbBalance(*m_host->ledger, kFee - 1);
        const qint64 guestOrbs = m_guest->ledger->orbBalance();
        m_host->duel->playAgain();
        advanceMs(delay());
        m_guest->duel->acceptRematch();
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs - kFee);
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_host->ledger->orbBalance(), kFee - 1);
        QCOMPARE(m_host->end->sentCount(DuelMessageType::rematchDecline), 1);
        QCOMPARE(m_guest->duel->state(), DuelState::matchmaking());
        advanceMs(30000);
        QCOMPARE(m_guest->duel->state(), DuelState::lobby());
        QCOMPARE(m_guest->ledger->orbBalance(), guestOrbs);
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_host->duel->transport(), nullptr);
    }

    // QUIT and then the screen closing leave twice: one quit goes out. A peer that quits the race
    // forfeits it. The result card's MENU declines first, then leaves: one of each.
    void leavingSaysQuitOnce() {
        startBoth();
        toRace();
        m_guest->duel->leaveDuel();
        m_guest->duel->leaveDuel();
        QCOMPARE(m_guest->end->sentCount(DuelMessageType::quit), 1);
        QCOMPARE(m_guest->end->disconnects, 1);
        QCOMPARE(m_guest->ledger->orbBalance(), 10 - kFee);  // the race had begun
        settle();
        advanceMs(0);
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        advanceMs(m_link->lossNoticeMs + 6000);
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_host->duel->transport(), nullptr);
    }

    // A peer that leaves a race still undecided forfeits it, also during the grace after its
    // connection fell silent (its quit comes late): the player who stays wins at once, with the
    // win sound and a human win counted. A peer that leaves after winning keeps its win.
    void aPeerThatLeavesTheRaceForfeitsIt_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<DuelWinner>("hostResult");
        QTest::newRow("racing") << "racing" << DuelWinner::localPlayer;
        QTest::newRow("in the grace, the peer ahead") << "grace" << DuelWinner::localPlayer;
        QTest::newRow("after the peer won") << "peer won" << DuelWinner::opponent;
    }
    void aPeerThatLeavesTheRaceForfeitsIt() {
        QFETCH(QString, before);
        QFETCH(DuelWinner, hostResult);
        startBoth();
        toRace();
        QVERIFY(playPair(m_guest->board()));
        settle();
        if (before == "grace") {
            m_host->duel->handleOpponentDisconnected();
        } else if (before == "peer won") {
            QVERIFY(clearAtOnce(m_guest->board()));
            settle();
            advanceMs(0);
            QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::opponent));
        }
        const qint64 winsBefore = humanWins();
        const qsizetype effectsBefore = m_env->effects().size();
        m_guest->duel->leaveDuel();
        advanceMs(delay());
        advanceMs(0);
        const bool forfeit = hostResult == DuelWinner::localPlayer;
        QCOMPARE(m_host->duel->state(), DuelState::finished(hostResult));
        QCOMPARE(m_host->duel->wonByForfeit(), forfeit);
        QCOMPARE(humanWins(), winsBefore + (forfeit ? 1 : 0));
        QCOMPARE(m_env->effects().mid(effectsBefore),
                 forfeit ? QStringList{QStringLiteral("win")} : QStringList{});
        QCOMPARE(m_host->end->sentCount(DuelMessageType::gameOver), 1);
        // The grace ended with the race; the connection goes when the peer is gone.
        advanceMs(m_link->lossNoticeMs + 6000);
        QCOMPARE(m_host->duel->state(), DuelState::finished(hostResult));
        QCOMPARE(m_host->duel->transport(), nullptr);
    }
    void menuOnTheResultCardDeclinesThenLeaves() {
        finishedRace();
        m_guest->duel->declineRematch();
        m_guest->duel->leaveDuel();
        QCOMPARE(m_guest->end->sentCount(DuelMessageType::rematchDecline), 1);
        QCOMPARE(m_guest->end->sentCount(DuelMessageType::quit), 1);
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_host->duel->transport(), nullptr);
    }

    // The fee goes back when the player leaves before the race, and the peer's attempt ends by
    // its own time-out with its fee given back too; and when the window closes meanwhile.
    void leavingTheHandshakeGivesTheFeeBack() {
        startBoth();
        m_guest->duel->leaveDuel();
        QCOMPARE(m_guest->ledger->orbBalance(), qint64(10));
        settle();
        QCOMPARE(m_host->duel->state(), DuelState::matchmaking());
        advanceMs(30000);
        QCOMPARE(m_host->duel->state(), DuelState::lobby());
        QCOMPARE(m_host->ledger->orbBalance(), qint64(10));

        // The window closes during a handshake.
        PairedLink again;
        m_host->end = &again.host;
        m_host->connectAndStart();
        QCOMPARE(m_host->ledger->orbBalance(), 10 - kFee);
        m_host->duel.reset();
        QCOMPARE(m_host->ledger->orbBalance(), qint64(10));
        QVERIFY(!again.host.onMessageReceived());
    }
};

QTEST_GUILESS_MAIN(OnlineDuelTest)
#include "tst_OnlineDuel.moc"
