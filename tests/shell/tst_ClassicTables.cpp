// The Classic tables in the main window as a new user plays them: Classic > Classic Duel to its
// lobby, the bot card with its fee, a hand played by clicks and H to the result card, Play Again
// and QUIT; Classic > 4 Players to its lobby, a hand played by clicks and H to the result card,
// REVIEW TABLE, SHOW RESULT and MAIN MENU; a second copy of the game on this machine found in the
// lobby and a hand played against it over the loopback; two bots watched from the chooser and
// stopped. The nearby transport stays on 127.0.0.1.
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "TableClicks.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/SoloDuelSpectateController.h"
#include "classic-tables/SoloFourManager.h"
#include "foundation/EconomyManager.h"
#include "online/NearbyFixture.h"
#include "online/net/MultipeerManager.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class ClassicTablesTest : public MainWindowFixture {
    Q_OBJECT

private:
    NearbySettings m_nearby;

    SoloDuelManager* duel() const { return model<SoloDuelManager>("soloDuel"); }
    SoloFourManager* four() const { return model<SoloFourManager>("soloFour"); }
    MultipeerManager* nearby() const { return model<MultipeerManager>("multipeerManager"); }
    QQuickItem* handTile(int code) const { return tables::clicks::handTile(*m_view, code); }
    // The hand tile the hint marks, if any.
    QQuickItem* hintedTile() const {
        QQuickItem* row = item("handRow");
        for (QQuickItem* child : row ? row->childItems() : QList<QQuickItem*>{}) {
            for (QQuickItem* part : child->childItems()) {
                if (part->property("hinted").toBool()) {
                    return child;
                }
            }
        }
        return nullptr;
    }
    QQuickItem* buttonFor(const QVariantMap& move) const {
        return tables::clicks::buttonFor(*m_view, move);
    }
    // The player's discard: with the hint bought (H) while Orbs last, the tile it marks;
    // otherwise the table's own pick.
    bool discardByHand(int suggested) {
        if (item("hintButton")->property("active").toBool() &&
            EconomyManager::shared().orbBalance() > 10) {
            m_view->pressKeys(QKeySequence(Qt::Key_H));
            // Bought, the hint marks its tile and the button rests until the next move.
            const bool bought = QTest::qWaitFor(
                [&] { return hintedTile() || !item("hintButton")->property("active").toBool(); },
                kStateWaitMs);
            if (QQuickItem* marked = bought ? hintedTile() : nullptr) {
                m_view->click(marked);
                return true;
            }
        }
        QQuickItem* tile = handTile(suggested);
        if (!tile) {
            return false;
        }
        m_view->click(tile);
        return true;
    }
    // Plays the player's side of a two-player hand by clicks until it ends.
    bool playDuelByHand(double seconds = 1200) {
        SoloDuelManager* table = duel();
        return pumpUntil(
            [&] {
                QTest::qWait(15);
                if (table->canDecide()) {
                    if (QQuickItem* win = item("action:winDiscard"); win && win->isVisible()) {
                        m_view->click(win);
                    } else if (QQuickItem* choice = buttonFor(table->suggestedDecisionMap())) {
                        m_view->click(choice);
                    }
                } else if (table->canDiscard()) {
                    if (QQuickItem* win = item("action:winSelf"); win && win->isVisible()) {
                        m_view->click(win);
                    } else if (const auto tile = table->suggestedDiscard()) {
                        discardByHand(tile->orderIndex());
                    }
                }
                return table->state().winner().has_value();
            },
            seconds, 0.25);
    }
    // Plays seat 0 of a four-player hand by clicks until it ends.
    bool playFourByHand(double seconds = 1200) {
        SoloFourManager* table = four();
        return pumpUntil(
            [&] {
                QTest::qWait(15);
                if (table->localClaimOptions()) {
                    if (QQuickItem* answer = buttonFor(table->recommendedAnswerMap())) {
                        m_view->click(answer);
                    }
                } else if (table->canLocalDiscard()) {
                    if (QQuickItem* win = item("action:winSelf"); win && win->isVisible()) {
                        m_view->click(win);
                    } else if (const auto tile = table->hintTile()) {
                        discardByHand(tile->orderIndex());
                    }
                }
                return table->stateName() == u"finished";
            },
            seconds, 0.25);
    }

    // A second copy of the game in this process: its own transport, Solo model and table,
    // which starts the online hand when its peer connects, as that copy's shell would.
    struct OtherCopy {
        MultipeerManager transport;
        SoloGameModel solo;
        SoloDuelManager table;
        explicit OtherCopy(const NearbySettings& settings) : transport(settings) {
            transport.setOnPeerConnected([this] { table.startOnlineDuel(&transport, &solo); });
            transport.start(QStringLiteral("solo"));
        }
        ~OtherCopy() { transport.disconnect(); }
    };

private Q_SLOTS:
    void initTestCase() {
        m_nearby = NearbySettings::loopbackOnFreePorts();
        qputenv("DIVOZIZ_NEARBY_ADDRESS", "127.0.0.1");
        qputenv("DIVOZIZ_NEARBY_PORT", QByteArray::number(m_nearby.beaconPort));
        m_clock = std::make_unique<VirtualClock>();
        QVERIFY(openMainWindow());
        QVERIFY(duel() && four() && nearby());
        QVERIFY(nearby()->settings().isLoopback());
        EconomyManager::shared().setShowDailyReward(false);
    }
    void init() {
        m_warnings.clear();
        EconomyManager::shared().setShowDailyReward(false);
    }
    void cleanup() { noWarnings(); }

    // The menu offers both tables and the chooser the watched two-player game.
    void theMenuOffersTheTables() {
        QVERIFY(clickVisible("classicButton"));
        QTRY_VERIFY(visible("flyout:Classic Duel"));
        QVERIFY(visible("flyout:4 Players"));
        m_view->grabAndKeep(QStringLiteral("classic-menu"));
        QVERIFY(clickVisible("watchBotButton"));
        QTRY_VERIFY(visible("chooserRow:soloDuel"));
        QVERIFY(clickVisible("chooserClose"));
        QTRY_VERIFY(!visible("chooserRow:soloDuel"));
    }

    // Short of the fee, the menu refuses the Classic Duel.
    void shortOfOrbsTheMenuRefusesTheDuel() {
        setSharedOrbBalance(4);
        QVERIFY(chooseInMenu("classic", "Classic Duel"));
        QObject* notice = m_view->find<QObject>(QStringLiteral("orbsNeededSheet"));
        QTRY_VERIFY(notice->property("visible").toBool());
        QVERIFY(!item("duelLobby"));
        QCOMPARE(flows()->property("orbsNeededFor").toString(), QStringLiteral("soloDuel"));
        QVERIFY(clickVisible("orbsNeededClose"));
        QTRY_VERIFY(!notice->property("visible").toBool());
    }

    // Menu, lobby, bot card (5 Orbs), a hand played by clicks and H to the card, Play Again
    // (5 more), QUIT back to the menu.
    void aHandAgainstTheBotFromTheMenu() {
        setSharedOrbBalance(40);
        QVERIFY(chooseInMenu("classic", "Classic Duel"));
        QTRY_VERIFY(visible("duelLobby"));
        QCOMPARE(item("lobbyTitle")->property("text").toString(), QStringLiteral("DUEL DIVOZIZ"));
        QVERIFY(nearby()->isDiscovering());
        m_view->grabAndKeep(QStringLiteral("classic-duel-lobby"));
        item("duelLobby")->setProperty("botLevel", 10.0);
        QVERIFY(clickVisible("botCard"));
        QCOMPARE(EconomyManager::shared().orbBalance(), 35);
        QCOMPARE(duel()->botLevel(), 10);
        QTRY_COMPARE(route(), QStringLiteral("soloDuel"));
        QTRY_VERIFY(!nearby()->isDiscovering());
        QCOMPARE(duel()->stateName(), QStringLiteral("racing"));
        m_view->keepSettled(QStringLiteral("classic-duel-table"), 500);
        QVERIFY(playDuelByHand());
        QVERIFY(EconomyManager::shared().orbBalance() < 35);  // hints were bought with H
        QVERIFY(waitForTheCard());
        m_view->keepSettled(QStringLiteral("classic-duel-result"), 300);
        const qint64 before = EconomyManager::shared().orbBalance();
        QVERIFY(clickVisible("playAgainButton"));
        QCOMPARE(EconomyManager::shared().orbBalance(), before - 5);
        QCOMPARE(duel()->stateName(), QStringLiteral("racing"));
        QTRY_VERIFY(!item("duelResult"));
        QVERIFY(clickVisible("quitButton"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
        QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
    }

    // Menu, lobby at the stored level, Start (free), a hand played by clicks and H to the card,
    // REVIEW TABLE, SHOW RESULT, MAIN MENU.
    void aFourPlayerHandFromTheMenu() {
        setSharedOrbBalance(30);
        four()->setBotLevel(10);
        QVERIFY(chooseInMenu("classic", "4 Players"));
        QTRY_VERIFY(visible("soloFourLobby"));
        QVERIFY(item("levelLine")->property("text").toString().startsWith(u"Lv.10 — "));
        m_view->grabAndKeep(QStringLiteral("classic-four-lobby"));
        QVERIFY(clickVisible("lobbyStart"));
        QTRY_COMPARE(route(), QStringLiteral("soloFour"));
        QTRY_VERIFY(!item("soloFourLobby"));
        QCOMPARE(four()->stateName(), QStringLiteral("playing"));
        QCOMPARE(EconomyManager::shared().orbBalance(), 30);
        m_view->keepSettled(QStringLiteral("classic-four-table"), 500);
        QVERIFY(playFourByHand());
        QVERIFY(waitForTheCard());
        m_view->keepSettled(QStringLiteral("classic-four-result"), 300);
        QVERIFY(clickVisible("reviewTableButton"));
        QTRY_VERIFY(visible("showResultButton"));
        QVERIFY(clickVisible("showResultButton"));
        QVERIFY(waitForTheCard());
        QVERIFY(clickVisible("mainMenuButton"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
        QCOMPARE(four()->stateName(), QStringLiteral("idle"));
    }

    // Another copy of the game on this machine shows in the lobby and invites; accepting pays
    // the fee and starts the online hand: the inviter deals, both tables hold the same hand, the
    // player plays by clicks and the other copy by the table's suggestions until the hand ends
    // on both sides with mirrored winners; MAIN MENU declines a rematch and goes home.
    void aHandAgainstAnotherCopyOverTheLoopback() {
        setSharedOrbBalance(20);
        QVERIFY(chooseInMenu("classic", "Classic Duel"));
        QTRY_VERIFY(visible("duelLobby"));
        OtherCopy other(m_nearby);
        const QString ours = nearby()->myPeerID().peerId;
        const QString theirs = other.transport.myPeerID().peerId;
        QVERIFY(pumpUntil([&] { return item(QStringLiteral("nearbyPeer:") + theirs); }));
        QVERIFY(pumpUntil([&] {
            return std::any_of(other.transport.discoveredPeers().begin(),
                               other.transport.discoveredPeers().end(),
                               [&](const NearbyPeer& peer) { return peer.peerId == ours; });
        }));
        other.transport.invitePeer(ours);
        const QString row = QStringLiteral("challenger:") + theirs;
        QVERIFY(pumpUntil([&] { return item(row) != nullptr; }));
        m_view->grabAndKeep(QStringLiteral("classic-duel-challenger"));
        m_view->click(ViewHarness::item(item(row), QStringLiteral("acceptButton")));
        QVERIFY(pumpUntil([&] { return duel()->stateName() == u"racing"; }, 30));
        QCOMPARE(EconomyManager::shared().orbBalance(), 15);
        QCOMPARE(duel()->duelModeName(), QStringLiteral("online"));
        QTRY_COMPARE(route(), QStringLiteral("soloDuel"));
        QVERIFY(pumpUntil([&] { return other.table.stateName() == u"racing"; }));
        QVERIFY(*duel()->match() == *other.table.match());
        m_view->keepSettled(QStringLiteral("classic-duel-online"), 500);
        QVERIFY(pumpUntil(
            [&] {
                if (const auto move = [&]() -> std::optional<SoloDuelAction> {
                        if (other.table.canDecide()) {
                            return other.table.suggestedDecision();
                        }
                        if (other.table.canDiscard()) {
                            const auto tile = other.table.suggestedDiscard();
                            return tile ? SoloDuelAction::discard(*tile)
                                        : SoloDuelAction::winSelf();
                        }
                        return std::nullopt;
                    }()) {
                    other.table.playLocalMove(*move);
                }
                tables::clicks::clickSuggestedMove(*m_view, *duel());
                return duel()->state().winner().has_value() &&
                       other.table.state().winner().has_value();
            },
            600, 0.05));
        QVERIFY(*duel()->match() == *other.table.match());
        const QString ourSide = duel()->winnerName();
        const QString theirSide = other.table.winnerName();
        QVERIFY(ourSide == u"tie" ? theirSide == u"tie" : ourSide != theirSide);
        QVERIFY(waitForTheCard());
        m_view->keepSettled(QStringLiteral("classic-duel-online-result"), 300);
        QVERIFY(clickVisible("mainMenuButton"));
        QTRY_COMPARE(route(), QStringLiteral("menu"));
        QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        QVERIFY(pumpUntil([&] { return !other.transport.isConnected(); }));
    }

    // Watch Bot Play's Classic-duel row: two bots on the table, the spectate bar; STOP, then Esc.
    void twoBotsAreWatchedAndStopped() {
        auto* spectate = model<SoloDuelSpectateController>("soloDuelSpectate");
        for (const bool byEscape : {false, true}) {
            QVERIFY(clickVisible("watchBotButton"));
            QVERIFY(clickVisible("chooserRow:soloDuel"));
            QTRY_COMPARE(route(), QStringLiteral("soloDuel"));
            QVERIFY(spectate->isActive());
            QVERIFY(duel()->spectating());
            QTRY_VERIFY(visible("soloDuelSpectateBar"));
            QVERIFY(pumpUntil([&] { return duel()->match()->turnsPlayed > 4; }, 120));
            if (!byEscape) {
                m_view->grabAndKeep(QStringLiteral("classic-duel-watched"));
                QVERIFY(clickVisible("spectateStop"));
            } else {
                m_view->pressKeys(QKeySequence(Qt::Key_Escape));
            }
            QTRY_COMPARE(route(), QStringLiteral("menu"));
            QVERIFY(!spectate->isActive());
            QVERIFY(!duel()->spectating());
            QCOMPARE(duel()->stateName(), QStringLiteral("lobby"));
        }
    }

    void cleanupTestCase() {
        m_view.reset();
        m_clock.reset();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ClassicTablesTest)
#include "tst_ClassicTables.moc"
