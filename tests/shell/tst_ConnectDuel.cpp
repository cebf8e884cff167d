// The Connect Duel in the main window as a new user plays it: from the menu's Connect > Duel to
// the lobby, the bot card with its fee, the countdown, a race won by clicking the board and one
// lost to a quick bot, Play Again and the way back; a player nearby found, accepted, raced,
// rematched and cut off, or let go when the fee is short; two bots watched from the chooser and
// stopped with STOP or Esc; and the duel's two settings. The nearby transport stays on 127.0.0.1.
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "connect/ConnectQt.h"
#include "connect/DivozizViewModel.h"
#include "connect/ModelFixture.h"
#include "duel/BotPlayer.h"
#include "duel/DuelFixture.h"
#include "duel/DuelManager.h"
#include "duel/DuelSpectateController.h"
#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "online/NearbyFixture.h"
#include "online/net/MultipeerManager.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

using duel::testing::looks;

class ConnectDuelTest : public MainWindowFixture {
    Q_OBJECT

private:
    NearbySettings m_nearby;

    // A picture of the window for the developer, without the day's bonus notice over it.
    void keep(const QString& name) {
        EconomyManager::shared().setShowDailyReward(false);
        m_view->keepSettled(name, 400);
    }
    DuelManager* duel() const {
        return qobject_cast<DuelManager*>(models()->property("duelManager").value<QObject*>());
    }
    MultipeerManager* nearby() const {
        return qobject_cast<MultipeerManager*>(
            models()->property("multipeerManager").value<QObject*>());
    }
    QString route() const {
        return item("contentView")
            ->property("router")
            .value<QObject*>()
            ->property("route")
            .toString();
    }
    // The clock moves in small steps while the window and the sockets work.
    void pump(double seconds) {
        nearbytest::step(*m_clock, std::chrono::milliseconds(std::llround(seconds * 1000)),
                         std::chrono::milliseconds(100));
    }
    // Sockets answer in real time while the transport's own waits run on the virtual clock:
    // each step lets at least 10 ms of real time pass, so that a loaded machine is not outrun.
    bool openLobbyFromTheMenu() {
        return chooseInMenu("connect", "Duel") &&
               QTest::qWaitFor([&] { return item("duelLobby") && item("duelLobby")->isVisible(); },
                               kStateWaitMs);
    }
    // Plays the player's board to its end by clicking its tiles, as the player would.
    bool clearByClicks() {
        DivozizViewModel* board = duel()->playerVM();
        QQuickItem* panel = item("playerPanel");
        const auto tileItem = [&](const connect::DivozizTile& tile) {
            return ViewHarness::item(panel, QStringLiteral("tile_") + connect::tileIdText(tile.id));
        };
        for (int step = 0; step < 400 && board->gameState() != connect::GameState::won; ++step) {
            const auto pair = connect::testing::firstPair(*board);
            if (!pair) {
                pump(1);  // the free reshuffle comes by itself
                continue;
            }
            QQuickItem* first = tileItem(pair->first);
            QQuickItem* second = tileItem(pair->second);
            if (!first || !second) {
                return false;
            }
            m_view->click(first);
            m_view->click(second);
            pump(0.1);
        }
        return board->gameState() == connect::GameState::won;
    }

    // A second copy of the game in this process: its own transport, main board and duel, which
    // starts the online duel when its peer connects, as that copy's shell would.
    struct OtherCopy {
        EconomyManager ledger;
        MultipeerManager transport;
        DivozizViewModel main;
        DuelManager duel;
        explicit OtherCopy(const NearbySettings& settings) : transport(settings) {
            duel.setEconomy(&ledger);
            main.setLayoutType(connect::LayoutType::cross);
            transport.setOnPeerConnected([this] { duel.startNearbyDuel(&main, &transport); });
            transport.start(QStringLiteral("connect"));
        }
        ~OtherCopy() { transport.disconnect(); }
    };
    // The other copy finds the lobby, invites it, and the player accepts in the lobby.
    bool invitedBy(OtherCopy& other) {
        const QString ours = nearby()->myPeerID().peerId;
        const QString theirs = other.transport.myPeerID().peerId;
        if (!pumpUntil([&] { return item(("nearbyPeer:" + theirs).toUtf8().constData()); }) ||
            !pumpUntil([&] {
                return std::any_of(other.transport.discoveredPeers().begin(),
                                   other.transport.discoveredPeers().end(),
                                   [&](const NearbyPeer& peer) { return peer.peerId == ours; });
            })) {
            return false;
        }
        keep(QStringLiteral("duel-lobby-peer"));
        other.transport.invitePeer(ours);
        const QByteArray row = ("challenger:" + theirs).toUtf8();
        if (!pumpUntil([&] { return item(row.constData()); }) ||
            item(("nearbyPeer:" + theirs).toUtf8().constData())) {
            return false;
        }
        m_view->click(ViewHarness::item(item(row.constData()), QStringLiteral("acceptButton")));
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        // A span of loopback ports of this test's own, so that no other test's window is found.
        m_nearby = NearbySettings::loopbackOnFreePorts();
        qputenv("DIVOZIZ_NEARBY_ADDRESS", "127.0.0.1");
        qputenv("DIVOZIZ_NEARBY_PORT", QByteArray::number(m_nearby.beaconPort));
        m_clock = std::make_unique<VirtualClock>();
        QVERIFY(openMainWindow());
        QVERIFY(duel() && nearby());
        QVERIFY(nearby()->settings().isLoopback());
        EconomyManager::shared().setShowDailyReward(false);
    }
    void init() {
        m_warnings.clear();
        EconomyManager::shared().setShowDailyReward(false);
    }
    void cleanup() { noWarnings(); }

    void shortOfOrbsTheMenuRefusesTheDuel() {
        setSharedOrbBalance(4);
        QVERIFY(chooseInMenu("connect", "Duel"));
        QObject* notice = m_view->find<QObject>(QStringLiteral("orbsNeededSheet"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->property("visible").toBool());
        QVERIFY(!item("duelLobby"));
        keep(QStringLiteral("duel-orbs-needed"));
        QVERIFY(clickVisible("orbsNeededClose"));
        QTRY_VERIFY(!notice->property("visible").toBool());
        QCOMPARE(route(), QStringLiteral("menu"));
    }

    // Menu, lobby, bot card (5 Orbs), countdown, a race won by clicks, Play Again (5 more),
    // QUIT back to the menu.
    void aBotRaceIsWonFromTheMenu() {
        setSharedOrbBalance(20);
        QVERIFY(openLobbyFromTheMenu());
        QVERIFY(nearby()->isDiscovering());
        keep(QStringLiteral("duel-lobby-window"));
        QVERIFY(clickVisible("botCard"));
        QCOMPARE(EconomyManager::shared().orbBalance(), 15);
        QTRY_COMPARE(route(), QStringLiteral("duel"));
        // The lobby closed without a session: discovery stopped.
        QTRY_VERIFY(!nearby()->isDiscovering());
        QCOMPARE(duel()->stateName(), QStringLiteral("countdown"));
        QCOMPARE(duel()->countdownNumber(), 3);
        qobject_cast<BotPlayer*>(duel()->opponent())
            ->setThinkTimeOverride(duel::SecondsRange{10000, 10000});
        QTRY_VERIFY(item("countdownOverlay")->opacity() == 1.0);
        keep(QStringLiteral("duel-countdown"));
        pump(3.1);
        QCOMPARE(duel()->stateName(), QStringLiteral("racing"));
        keep(QStringLiteral("duel-race-window"));
        QVERIFY(clearByClicks());
        QCOMPARE(duel()->stateName(), QStringLiteral("finished"));
        QCOMPARE(duel()->lastWinnerName(), QStringLiteral("localPlayer"));
        QVERIFY(waitForTheCard());
        QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("VICTORY"));
        keep(QStringLiteral("duel-victory-window"));
        // The player's clear earned its own rewards (a first best time, say); the rematch costs 5.
        const qint64 won = EconomyManager::shared().orbBalance();
        QVERIFY(won >= 15);
        QVERIFY(clickVisible("playAgainButton"));
        QCOMPARE(EconomyManager::shared().orbBalance(), won - 5);
        QCOMPARE(duel()->stateName(), QStringLiteral("countdown"));
        QTRY_VERIFY(!item("duelResult"));
        pump(3.1);
        QVERIFY(clickVisible("quitButton"));
        QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
    }

    // A level-10 bot, left to play, clears its board first; MAIN MENU goes home.
    void aBotRaceIsLostFromTheMenu() {
        setSharedOrbBalance(20);
        duel()->setUsePiPLayout(true);
        QVERIFY(openLobbyFromTheMenu());
        item("duelLobby")->setProperty("botLevel", 10.0);
        QVERIFY(clickVisible("botCard"));
        QCOMPARE(duel()->botDifficulty(), 10);
        auto* bot = qobject_cast<BotPlayer*>(duel()->opponent());
        bot->setThinkTimeOverride(duel::SecondsRange{0.1, 0.1});
        bot->setMoveSpeedOverride(duel::SecondsRange{0.05, 0.05});
        bot->setAvoidsDeadEnds(true);
        pump(4);
        QTRY_VERIFY(item("pipCard") && item("pipCard")->isVisible());
        keep(QStringLiteral("duel-race-pip-window"));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"finished"; }, 600));
        QCOMPARE(duel()->lastWinnerName(), QStringLiteral("opponent"));
        QVERIFY(waitForTheCard());
        QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("DEFEAT"));
        keep(QStringLiteral("duel-defeat-window"));
        QVERIFY(clickVisible("mainMenuButton"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
        duel()->setUsePiPLayout(false);
    }

    // Another copy of the game on this machine (a transport and a duel manager of its own, on
    // this test's loopback ports) shows in the lobby and invites; accepting it pays the fee and
    // starts the online duel: the inviter deals, both count down on the same board with the
    // peer's name in the bar. The peer clears first (DEFEAT), asks for a rematch, and Accept on
    // the card pays again and deals a new board on both sides. Then the link is cut mid-race: the
    // disconnect notice covers the screen, and after the grace the player, ahead, wins. MAIN
    // MENU goes home. (The race won by clicks against a peer is the two-copy test's.)
    void aPlayerNearbyIsRacedRematchedAndCutOff() {
        setSharedOrbBalance(20);
        QVERIFY(openLobbyFromTheMenu());
        OtherCopy other(m_nearby);
        setOrbBalance(other.ledger, 20);
        QVERIFY(invitedBy(other));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"countdown"; }, 20));
        QCOMPARE(EconomyManager::shared().orbBalance(), 15);
        QCOMPARE(duel()->duelModeName(), QStringLiteral("online"));
        QCOMPARE(duel()->transport(), nearby());
        QTRY_COMPARE(route(), QStringLiteral("duel"));
        QVERIFY(pumpUntil([&] { return other.duel.stateName() != u"matchmaking"; }));
        QCOMPARE(looks(*duel()->playerVM()), looks(*other.duel.playerVM()));
        QCOMPARE(looks(*duel()->botVM()), looks(*other.duel.playerVM()));
        QTRY_COMPARE(item("opponentName")->property("text").toString(),
                     MultipeerManager::shownName(other.transport.myPeerID().displayName));
        QTRY_VERIFY(item("countdownOverlay")->isVisible());
        keep(QStringLiteral("duel-online-countdown"));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"racing"; }));
        QVERIFY(pumpUntil([&] { return other.duel.stateName() == u"racing"; }));

        // The peer clears at once; its matches reach the ghost board, and the player loses.
        QVERIFY(duel::testing::clearAtOnce(*other.duel.playerVM()));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"finished"; }));
        QCOMPARE(duel()->lastWinnerName(), QStringLiteral("opponent"));
        QCOMPARE(looks(*duel()->botVM()), looks(*other.duel.playerVM()));
        QVERIFY(waitForTheCard());
        QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("DEFEAT"));

        // The peer asks for a rematch; Accept on the card pays and both race a new board.
        other.duel.requestRematch();
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"rematchReceived"; }));
        QVERIFY(waitForTheCard());
        keep(QStringLiteral("duel-online-rematch-received"));
        QVERIFY(clickVisible("acceptRematchButton"));
        QCOMPARE(EconomyManager::shared().orbBalance(), 10);
        QVERIFY(pumpUntil(
            [&] { return duel()->stateName() == u"racing" && other.duel.stateName() == u"racing"; },
            20));
        QCOMPARE(other.ledger.orbBalance(), 15);
        QTRY_VERIFY(!item("duelResult"));
        QCOMPARE(looks(*duel()->playerVM()), looks(*other.duel.playerVM()));
        QCOMPARE(looks(*duel()->botVM()), looks(*other.duel.playerVM()));

        // One pair by clicks, then the link is cut: the notice covers the race until the grace
        // ends, and progress decides.
        const auto pair = connect::testing::firstPair(*duel()->playerVM());
        QVERIFY(pair);
        QQuickItem* panel = item("playerPanel");
        for (const auto& tile : {pair->first, pair->second}) {
            m_view->click(
                ViewHarness::item(panel, QStringLiteral("tile_") + connect::tileIdText(tile.id)));
        }
        QVERIFY(duel()->playerVM()->progress() > 0);
        QVERIFY(pumpUntil([&] { return other.duel.botVM()->progress() > 0; }));
        other.transport.disconnect();
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"disconnected"; }));
        QTRY_VERIFY(item("disconnectOverlay")->isVisible() &&
                    item("disconnectOverlay")->opacity() == 1.0);
        keep(QStringLiteral("duel-online-disconnected"));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"finished"; }, 6));
        QCOMPARE(duel()->lastWinnerName(), QStringLiteral("localPlayer"));
        QVERIFY(waitForTheCard());
        QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("VICTORY"));
        QVERIFY(clickVisible("mainMenuButton"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
        QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        QCOMPARE(duel()->transport(), nullptr);
        QVERIFY(!nearby()->isConnected());
        // This run's third win brings the one-time thank-you card a second later: DONE.
        pump(1.5);
        if (ReviewPrompter::shared().showThanks()) {
            QVERIFY(clickVisible("doneButton"));
            QTRY_VERIFY(!ReviewPrompter::shared().showThanks());
        }
    }

    // Short of the fee when the peer connects: the connection is let go without taking a single
    // Orb, the notice says why, and the lobby stays. Cancel closes the lobby and its starters.
    void aPlayerNearbyIsLetGoWithoutTheFee() {
        setSharedOrbBalance(20);
        QVERIFY(openLobbyFromTheMenu());
        setSharedOrbBalance(4);
        OtherCopy other(m_nearby);
        QSignalSpy otherConnection(&other.transport, &MultipeerManager::isConnectedChanged);
        QVERIFY(invitedBy(other));
        // Connected for a moment, then dropped by the flows: no fee, no screen.
        QVERIFY(pumpUntil([&] { return otherConnection.count() >= 2; }, 20));
        QVERIFY(!other.transport.isConnected());
        QVERIFY(pumpUntil([&] { return !nearby()->isConnected(); }));
        pump(1);
        QCOMPARE(EconomyManager::shared().orbBalance(), 4);
        QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        QCOMPARE(route(), QStringLiteral("menu"));
        QObject* notice = m_view->find<QObject>(QStringLiteral("orbsNeededSheet"));
        QTRY_VERIFY(notice->property("visible").toBool());
        QVERIFY(clickVisible("orbsNeededClose"));
        QTRY_VERIFY(!notice->property("visible").toBool());
        QVERIFY(item("duelLobby")->isVisible());
        QVERIFY(clickVisible("lobbyCancel"));
        QTRY_VERIFY(!item("duelLobby"));
        QVERIFY(!nearby()->isDiscovering());
        QVERIFY(flows()->property("onlineMode").toString().isEmpty());
    }

    // Watch Bot Play: the chooser's Connect Duel row, the spectate bar, STOP; then Esc.
    void twoBotsAreWatchedAndStopped() {
        auto* spectate = qobject_cast<DuelSpectateController*>(
            models()->property("duelSpectate").value<QObject*>());
        for (const bool byEscape : {false, true}) {
            QVERIFY(clickVisible("watchBotButton"));
            QVERIFY(clickVisible("chooserRow:duel"));
            QTRY_COMPARE(route(), QStringLiteral("duel"));
            QVERIFY(spectate->isActive());
            pump(4);
            QVERIFY(duel()->isSpectating());
            QTRY_VERIFY(item("duelSpectateBar")->isVisible());
            QCOMPARE(item("duelSpectatePlayed")->property("text").toString(),
                     QStringLiteral("0 played"));
            // Both bars follow their bots.
            QVERIFY(pumpUntil(
                [&] {
                    return duel()->playerVM()->progress() > 0.05 &&
                           duel()->botVM()->progress() > 0.05;
                },
                120));
            for (const char* side : {"playerProgress", "opponentProgress"}) {
                QQuickItem* bar = item(side);
                QQuickItem* fill = ViewHarness::item(bar, QStringLiteral("progressFill"));
                DivozizViewModel* board = side[0] == 'p' ? duel()->playerVM() : duel()->botVM();
                QTRY_VERIFY2(qAbs(fill->width() - bar->width() * board->progress()) < 1, side);
            }
            if (!byEscape) {
                keep(QStringLiteral("duel-watched-window"));
                QVERIFY(clickVisible("duelSpectateStop"));
            } else {
                m_view->pressKeys(QKeySequence(Qt::Key_Escape));
            }
            QTRY_COMPARE(route(), QStringLiteral("menu"));
            QVERIFY(!spectate->isActive());
            QVERIFY(!duel()->isSpectating());
            QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        }
    }

    // The Connect page's "DUEL LAYOUT" writes "duel_pip_layout"; the Bot page's slider the duel
    // bot's level.
    void theDuelsSettings() {
        QMetaObject::invokeMethod(flows(), "openGameSettings",
                                  Q_ARG(QString, QStringLiteral("Connect")));
        QQuickItem* toggle = nullptr;
        QTRY_VERIFY((toggle = item("duelLayoutToggle")) && toggle->isVisible());
        m_view->click(ViewHarness::item(toggle, QStringLiteral("toggleSwitch")));
        QVERIFY(duel()->usePiPLayout());
        QCOMPARE(Defaults::shared().boolValue(DuelManager::kPiPLayoutKey, false), true);
        keep(QStringLiteral("duel-settings-connect"));
        m_view->click(ViewHarness::item(toggle, QStringLiteral("toggleSwitch")));
        QCOMPARE(Defaults::shared().boolValue(DuelManager::kPiPLayoutKey, true), false);
        QVERIFY(clickVisible("doneButton"));
        QMetaObject::invokeMethod(flows(), "openGameSettings",
                                  Q_ARG(QString, QStringLiteral("Bot")));
        QQuickItem* slider = nullptr;
        QTRY_VERIFY((slider = item("botLevelSlider")) && slider->isVisible());
        const QPoint end =
            slider->mapToScene({slider->width() - 2, slider->height() / 2}).toPoint();
        QTest::mouseClick(m_view->window(), Qt::LeftButton, Qt::NoModifier, end);
        QCOMPARE(duel()->botDifficulty(), 10);
        QVERIFY(clickVisible("doneButton"));
        duel()->setBotDifficulty(5);
    }

    void cleanupTestCase() {
        m_view.reset();
        m_clock.reset();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ConnectDuelTest)
#include "tst_ConnectDuel.moc"
