// The two Classic table screens and the four-player lobby over real table managers, with hands
// set up by hand: every phase's status text and buttons, the marks on the rivers and the hand,
// the paid hint, the end of a hand with its bursts and result card, playing again and leaving,
// the watched bot game, the online overlays and rematch controls, the felt's room at each hand,
// and no QML warning anywhere.
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "TableHands.h"
#include "TableManagerFixture.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelSpectateController.h"
#include "connect/DivozizViewModel.h"
#include "duel/BotPlayer.h"
#include "foundation/AppLanguageStore.h"
#include "support/MarkupName.h"
#include "support/PairedTransport.h"
#include "support/ViewTest.h"

using namespace tables::testing;

namespace {

SoloTile tileOf(std::string_view notation) {
    return tiles(notation).front();
}

// A two-player hand (Quick, three sets) with the seat to move and, when given, the other seat's
// live discard on its river.
SoloDuelMatch duelHand(std::string_view own, std::string_view other, int turn,
                       std::string_view discard = {}) {
    SoloDuelMatch match = tableOf<SoloDuelMatch>({own, other}, turn, 3);
    if (!discard.empty()) {
        const SoloTile t = tileOf(discard);
        match.lastDiscard = t;
        match.seats[static_cast<std::size_t>(1 - turn)].river.push_back(t);
    }
    return match;
}

// A four-player hand (four sets); the bots' hands are plain filler unless given.
SoloFourMatch fourHand(std::string_view own, int turn, int dealer = 0,
                       std::string_view right = "147m 258m 369m 147p 2z",
                       std::string_view across = "147s 258s 369s 258p 3z",
                       std::string_view left = "369p 147s 258s 369m 4z") {
    SoloFourMatch match = tableOf<SoloFourMatch>({own, right, across, left}, turn, 4);
    match.dealer = dealer;
    return match;
}

}  // namespace

class TableScreensTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TableEnvironment> m_env;
    std::unique_ptr<SoloGameModel> m_solo;
    std::unique_ptr<SoloDuelManager> m_duel;
    std::unique_ptr<SoloFourManager> m_four;
    std::unique_ptr<SoloDuelSpectateController> m_spectate;
    std::unique_ptr<ViewHarness> m_view;
    QmlWarningRecorder m_warnings;

    // Loads the fixture on one screen ("duel", "four" or "fourLobby").
    bool open(const char* screen, bool withSpectate = false) {
        m_view = std::make_unique<ViewHarness>();
        AppLanguageStore::shared().attachEngine(&m_view->engine());
        QVariantMap properties{
            {QStringLiteral("duel"), QVariant::fromValue<QObject*>(m_duel.get())},
            {QStringLiteral("four"), QVariant::fromValue<QObject*>(m_four.get())},
            {QStringLiteral("screen"), QString::fromLatin1(screen)}};
        if (withSpectate) {
            properties.insert(QStringLiteral("spectate"),
                              QVariant::fromValue<QObject*>(m_spectate.get()));
        }
        return m_view->load(
                   QUrl::fromLocalFile(QStringLiteral(
                       DIVOZIZ_SOURCE_DIR "/tests/classic-tables/qml/TableScreensFixture.qml")),
                   properties) &&
               m_view->waitExposed();
    }
    QObject* root() const { return m_view->root(); }
    // Keeps a picture of the screen for the developer (DIVOZIZ_GRAB_DIR), once tiles that came
    // in have faded in.
    void keep(const QString& name) {
        if (qEnvironmentVariableIsSet("DIVOZIZ_GRAB_DIR")) {
            m_view->keepSettled(name, 500);
        }
    }
    int counter(const char* name) const { return root()->property(name).toInt(); }
    // The wait before the result card of the hand that has just ended shows.
    int revealDelay() const {
        QObject* timer = m_view->find<QObject>(QStringLiteral("resultReveal"));
        return timer && timer->property("running").toBool() ? timer->property("interval").toInt()
                                                            : -1;
    }
    QQuickItem* item(const QString& name) const { return m_view->item(name); }
    QQuickItem* item(const char* name) const { return item(QString::fromLatin1(name)); }
    bool shows(const char* name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    QString text(const char* name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    QString status() const { return text("statusText"); }
    // The move buttons on show, in order, each with "*" when emphasised.
    QStringList buttons() const {
        QStringList names;
        QQuickItem* bar = item("actionBar");
        if (!bar) {
            return {QStringLiteral("<no bar>")};
        }
        for (QQuickItem* child : bar->childItems()) {
            if (child->objectName().startsWith(u"action:") && child->isVisible()) {
                names << child->objectName().mid(7) + (child->property("emphasised").toBool()
                                                           ? QStringLiteral("*")
                                                           : QString());
            }
        }
        return names;
    }
    QQuickItem* button(const QString& name) const { return item(QStringLiteral("action:") + name); }
    // Lets the screen take in a change of the models.
    void settle() { QVERIFY(m_view->settle()); }
    void advance(double seconds) {
        m_env->clock().advanceSeconds(seconds);
        settle();
    }
    void dealDuel(SoloDuelMatch match) {
        m_duel->createMatch(std::move(match));
        m_duel->begin();
        settle();
    }
    void dealFour(SoloFourMatch match) {
        m_four->newGame(std::move(match));
        settle();
    }
    // The hand tiles of the player's row, left to right.
    QList<QQuickItem*> handTiles() const {
        QList<QQuickItem*> out;
        QQuickItem* row = item("handRow");
        for (QQuickItem* child : row->childItems()) {
            if (child->objectName().startsWith(u"handTile:")) {
                out << child;
            }
        }
        return out;
    }
    // How many of the player's hand tiles are drawn hinted.
    int hintedTiles() const {
        int count = 0;
        for (QQuickItem* slot : handTiles()) {
            for (QQuickItem* child : slot->childItems()) {
                if (child->property("hinted").toBool()) {
                    ++count;
                }
            }
        }
        return count;
    }
    // Whether the last tile of a river wears its ring (and its badge).
    bool ringed(const char* river, const char* mark = "riverRing") const {
        const auto rings = ViewHarness::items(item(river), QString::fromLatin1(mark));
        return std::any_of(rings.begin(), rings.end(),
                           [](QQuickItem* r) { return r->isVisible(); });
    }
    // Both sides of an online hand play by the table's suggestions until it ends.
    bool playBothOut(SoloDuelManager& peer) {
        return advanceUntil(m_env->clock(), [&] {
            for (SoloDuelManager* side : {m_duel.get(), &peer}) {
                if (const auto move = suggestedLocalMove(*side)) {
                    side->playLocalMove(*move);
                }
            }
            return m_duel->stateName() == u"finished" && peer.stateName() == u"finished";
        });
    }
    bool cardShows() const {
        QQuickItem* card = item("duelResult");
        return card && card->isVisible() && card->opacity() > 0;
    }
    // The result card's buttons respond 1.5 s after it shows.
    bool waitForArmedCard() {
        return QTest::qWaitFor(
            [&] {
                QQuickItem* card = item("duelResult");
                return card && card->property("armed").toBool();
            },
            kStateWaitMs);
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<TableEnvironment>(11);
        m_solo = std::make_unique<SoloGameModel>();
        m_duel = std::make_unique<SoloDuelManager>();
        m_four = std::make_unique<SoloFourManager>();
        m_spectate = std::make_unique<SoloDuelSpectateController>();
        TableEnvironment::setOrbs(20);
        m_warnings.clear();
    }
    void cleanup() {
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        m_view.reset();
        m_spectate.reset();
        m_four.reset();
        m_duel.reset();
        m_solo.reset();
        m_env.reset();
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join('\n')));
    }

    // ---------------------------------------------------------------------------------------
    // Two players

    // Before a hand: the felt and the chrome, no table, a hint that cannot be bought.
    void theDuelTableBeforeAHand() {
        QVERIFY(open("duel"));
        QVERIFY(!shows("tableCanvas"));
        QVERIFY(shows("quitButton"));
        QVERIFY(shows("getOrbsButton"));
        QCOMPARE(text("orbBalance"), QStringLiteral("20"));
        QCOMPARE(item("hintButton")->property("active").toBool(), false);
        QCOMPARE(text("hintLabel"), QStringLiteral("Hint (1)"));
    }

    // Each phase of the player's turn: the status, the buttons and the marks.
    void theDuelStatusAndButtons_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("discard");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("takeMark");
        QTest::newRow("opening turn") << "147m 258p 369s 1z"
                                      << ""
                                      << "Draw to start" << QStringList{"draw"} << false;
        QTest::newRow("runs and a pung on the discard")
            << "23m 44m 56m 789s 1z"
            << "4m"
            << "Take their discard to make a set, or draw from the wall"
            << QStringList{"chow:0", "chow:1", "chow:2", "pung", "draw"} << true;
        QTest::newRow("the discard wins")
            << "123m 456m 789m 1z"
            << "1z"
            << "That tile wins it for you!" << QStringList{"winDiscard*", "draw"} << true;
        QTest::newRow("a pung and a kong on the discard")
            << "444m 789s 159p 1z"
            << "4m"
            << "Take their discard to make a set, or draw from the wall"
            << QStringList{"pung", "kong", "draw"} << true;
        QTest::newRow("nothing to take")
            << "159m 159p 159s 1z"
            << "7z"
            << "Nothing to take: drawing for you…" << QStringList{"draw"} << true;
        QTest::newRow("a complete hand")
            << "123m 456m 789m 11z"
            << ""
            << "Your hand is complete: declare WIN" << QStringList{"winSelf*"} << false;
        QTest::newRow("four of a kind")
            << "1111m 258p 369s 7z"
            << ""
            << "Declare a Kong, or tap a tile to discard" << QStringList{"kongSelf:0"} << false;
        QTest::newRow("two kongs in hand") << "1111m 2222p 369s"
                                           << ""
                                           << "Declare a Kong, or tap a tile to discard"
                                           << QStringList{"kongSelf:0", "kongSelf:1"} << false;
        QTest::newRow("an ordinary discard") << "147m 258p 369s 12z"
                                             << ""
                                             << "Tap a tile to discard" << QStringList{} << false;
    }
    void theDuelStatusAndButtons() {
        QFETCH(QString, own);
        QFETCH(QString, discard);
        QFETCH(QString, status);
        QFETCH(QStringList, buttons);
        QFETCH(bool, takeMark);
        QVERIFY(open("duel"));
        const std::string hand = own.toStdString();
        const std::string thrown = discard.toStdString();
        dealDuel(duelHand(hand, "147m 258p 369s 3z", 0, thrown));
        QVERIFY(shows("tableCanvas"));
        QCOMPARE(this->status(), status);
        QCOMPARE(this->buttons(), buttons);
        QCOMPARE(ringed("opponentRiver"), takeMark);
        QCOMPARE(ringed("opponentRiver", "takeBadge"), takeMark);
        QVERIFY(!ringed("ownRiver"));
        // The player's move: the pill is gold, the hand outlined, the opponent quiet.
        QCOMPARE(item("statusPill")->property("mine").toBool(), true);
        QVERIFY(!shows("opponentThinking"));
        QCOMPARE(text("opponentName"), QStringLiteral("BOT"));
        QCOMPARE(text("opponentLevel"), QStringLiteral("Lv.5 ") + BotPlayer::levelName(5));
        const bool complete = buttons.contains(QStringLiteral("winSelf*"));
        QCOMPARE(item("hintButton")->property("active").toBool(), !complete);
        // Only the discard phase takes taps on the hand.
        const bool discards = m_duel->canDiscard();
        for (QQuickItem* tile : handTiles()) {
            QCOMPARE(ViewHarness::item(tile, QStringLiteral("handTileButton"))
                         ->property("enabled")
                         .toBool(),
                     discards);
        }
        keep(QStringLiteral("duel-") +
             QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Two runs and a pung: the hint rings the table's own suggestion and nothing else, costs one
    // Orb, and goes at the next move.
    void theDuelHintRingsTheSuggestion() {
        QVERIFY(open("duel"));
        dealDuel(duelHand("23m 44m 56m 789s 1z", "147m 258p 369s 3z", 0, "4m"));
        QVERIFY(!buttons().join(',').contains('*'));
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        settle();
        QCOMPARE(TableEnvironment::orbs(), qint64(19));
        QVERIFY(m_env->effects().contains(QStringLiteral("hint")));
        const QVariantMap suggestion = m_duel->suggestedDecisionMap();
        const QStringList shown = buttons();
        const QStringList ringedButtons = shown.filter(QStringLiteral("*"));
        QCOMPARE(ringedButtons.size(), 1);
        QVERIFY2(ringedButtons.front().startsWith(suggestion.value("kind").toString()),
                 qPrintable(shown.join(',')));
        QCOMPARE(item("hintButton")->property("active").toBool(), false);
        keep(QStringLiteral("duel-hint-decide"));
        // The draw: the hint is gone and can be bought again for the discard.
        m_view->click(button(QStringLiteral("draw")));
        settle();
        QVERIFY(m_duel->canDiscard());
        QCOMPARE(hintedTiles(), 0);
        QCOMPARE(item("hintButton")->property("active").toBool(), true);
        m_view->click(item("hintButton"));
        settle();
        QCOMPARE(TableEnvironment::orbs(), qint64(18));
        QCOMPARE(hintedTiles(), 1);
    }

    // The player taps a tile: it is thrown, the opponent thinks with the player's discard ringed
    // white, and the bot's reply moves the table on; the ticker follows.
    void theDuelDiscardAndTheBotsTurn() {
        QVERIFY(open("duel"));
        dealDuel(duelHand("147m 258p 369s 12z", "159m 159p 159s 3z", 0));
        QCOMPARE(text("eventText"), QStringLiteral("You go first"));
        const QList<QQuickItem*> tilesShown = handTiles();
        QCOMPARE(tilesShown.size(), 11);
        m_view->click(tilesShown.last());
        settle();
        QCOMPARE(m_duel->match()->seats[0].river.size(), std::size_t(1));
        QCOMPARE(text("eventText"), QStringLiteral("You discarded"));
        QCOMPARE(status(), QStringLiteral("Bot is thinking…"));
        QCOMPARE(item("statusPill")->property("mine").toBool(), false);
        QVERIFY(shows("opponentThinking"));
        QCOMPARE(text("opponentThinking"), QStringLiteral("thinking…"));
        QVERIFY(ringed("ownRiver"));
        QCOMPARE(buttons(), QStringList{});
        QCOMPARE(item("hintButton")->property("active").toBool(), false);
        keep(QStringLiteral("duel-bot-thinking"));
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->isMyTurn(); }, 60));
        settle();
        QVERIFY(!ringed("ownRiver"));
        QVERIFY(!text("eventText").startsWith(u"You"));
    }

    // Nothing can be taken: the table draws for the player 0.7 s later.
    void theDuelDrawsByItself() {
        QVERIFY(open("duel"));
        dealDuel(duelHand("159m 159p 159s 1z", "147m 258p 369s 3z", 0, "7z"));
        QCOMPARE(status(), QStringLiteral("Nothing to take: drawing for you…"));
        advance(0.8);
        QVERIFY(m_duel->canDiscard());
        QCOMPARE(text("eventText"), QStringLiteral("You drew"));
        QCOMPARE(handTiles().size(), 11);
    }

    // A win: two bursts 0.45 s apart, the card at 1.4 s with the hand's score; Play Again pays
    // 5 Orbs and deals; with 4 Orbs it leaves and says why.
    void theDuelWonAndPlayedAgain() {
        QVERIFY(open("duel"));
        dealDuel(duelHand("123m 456m 789m 1z", "147m 258p 369s 3z", 0, "1z"));
        m_view->click(button(QStringLiteral("winDiscard")));
        QCOMPARE(m_duel->stateName(), QStringLiteral("finished"));
        QCOMPARE(counter("bursts"), 1);
        QVERIFY(!cardShows());
        QVERIFY(shows("tableCanvas"));
        QCOMPARE(revealDelay(), 1400);
        // The card fades in.
        const ValueTrail cardIn = ValueTrail::opacityOf(item("resultLayer"));
        QTRY_COMPARE(counter("bursts"), 2);
        QTRY_VERIFY(cardShows());
        QVERIFY(!shows("tableCanvas"));
        QVERIFY(!shows("hintButton"));
        QTRY_COMPARE(item("resultLayer")->opacity(), 1.0);
        QVERIFY2(cardIn.passedBetween(0, 1), "the card appeared at once");
        QCOMPARE(text("resultTitle"), QStringLiteral("VICTORY"));
        QCOMPARE(text("resultSubtitle"), QStringLiteral("You won on a discard"));
        QVERIFY(waitForArmedCard());
        keep(QStringLiteral("duel-victory"));
        QVERIFY(m_duel->scorePoints() > 0);

        m_view->click(item("playAgainButton"));
        settle();
        QCOMPARE(TableEnvironment::orbs(), qint64(15));
        QCOMPARE(m_duel->stateName(), QStringLiteral("racing"));
        QTRY_VERIFY(!cardShows());
        QVERIFY(shows("tableCanvas"));

        // Lose the next one at once and try again short of Orbs.
        TableEnvironment::setOrbs(4);
        dealDuel(duelHand("147m 258p 369s 1z", "123m 456m 789m 11z", 1));
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"finished"; }, 60));
        QCOMPARE(m_duel->winnerName(), QStringLiteral("opponent"));
        QVERIFY(!cardShows());
        QCOMPARE(revealDelay(), 900);
        QTRY_VERIFY(cardShows());
        QCOMPARE(counter("bursts"), 2);
        QCOMPARE(text("resultTitle"), QStringLiteral("DEFEAT"));
        QCOMPARE(text("resultSubtitle"), QStringLiteral("Bot completed the hand"));
        QVERIFY(waitForArmedCard());
        keep(QStringLiteral("duel-defeat"));
        m_view->click(item("playAgainButton"));
        settle();
        QCOMPARE(TableEnvironment::orbs(), qint64(4));
        QCOMPARE(counter("exits"), 1);
        QCOMPARE(counter("blocked"), 1);
        QCOMPARE(m_duel->stateName(), QStringLiteral("lobby"));
    }

    // A drawn hand: no burst, the card at 0.9 s; MAIN MENU leaves.
    void theDuelDrawnAndLeft() {
        QVERIFY(open("duel"));
        SoloDuelMatch match = duelHand("159m 159p 159s 1z", "147m 258p 369s 3z", 0, "7z");
        match.wallLeft = 0;
        match.phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
        dealDuel(match);
        QCOMPARE(m_duel->stateName(), QStringLiteral("finished"));
        QCOMPARE(m_duel->winnerName(), QStringLiteral("tie"));
        QCOMPARE(revealDelay(), 900);
        QTRY_VERIFY(cardShows());
        QCOMPARE(counter("bursts"), 0);
        QCOMPARE(text("resultTitle"), QStringLiteral("DRAW"));
        QCOMPARE(text("resultSubtitle"), QStringLiteral("The wall ran out. A draw."));
        QVERIFY(waitForArmedCard());
        m_view->click(item("mainMenuButton"));
        QCOMPARE(counter("exits"), 1);
        QCOMPARE(m_duel->stateName(), QStringLiteral("lobby"));
    }

    // QUIT leaves at once; without a shop there is no Get Orbs.
    void theDuelQuitAndNoShop() {
        QVERIFY(open("duel"));
        root()->setProperty("withShop", false);
        settle();
        QVERIFY(!shows("getOrbsButton"));
        dealDuel(duelHand("147m 258p 369s 1z", "147m 258p 369s 3z", 0));
        m_view->click(item("quitButton"));
        QCOMPARE(counter("exits"), 1);
        QCOMPARE(m_duel->stateName(), QStringLiteral("lobby"));
    }

    // Two bots: which one moves, their hands face up, no hint, the spectate bar; after the hand
    // the spectate line and no card; STOP (and Esc) leave without a quit.
    void theDuelWatched() {
        QVERIFY(open("duel", true));
        QVERIFY(m_spectate->start(m_duel.get(), m_solo.get()));
        settle();
        QVERIFY(shows("soloDuelSpectateBar"));
        QVERIFY(!shows("hintButton"));
        QCOMPARE(text("spectateCounters"), QStringLiteral("0 played · A 0 – B 0"));
        QCOMPARE(text("ownLabel"), QStringLiteral("BOT A"));
        QCOMPARE(text("opponentName"), QStringLiteral("BOT B"));
        QVERIFY(!shows("opponentLevel"));
        const QString first = status();
        QVERIFY2(first == u"BOT A to move" || first == u"BOT B to move", qPrintable(first));
        QCOMPARE(first == u"BOT A to move", m_duel->match()->turn == 0);
        QCOMPARE(buttons(), QStringList{});
        QCOMPARE(text("riverCaption"), QStringLiteral("BOT B'S DISCARDS"));
        keep(QStringLiteral("duel-watched"));
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"finished"; }, 1800, 0.1));
        advance(0.3);  // the controller looks at the table every 0.2 s
        const QString line = status();
        QVERIFY2(line.startsWith(u"BOT A wins") || line.startsWith(u"BOT B wins") ||
                     line == u"Drawn game: the wall ran out",
                 qPrintable(line));
        QVERIFY(!shows("eventText"));
        // No card is on its way.
        QCOMPARE(revealDelay(), -1);
        QVERIFY(!cardShows());
        QCOMPARE(text("spectateCounters").left(8), QStringLiteral("1 played"));
        m_view->click(item("spectateStop"));
        QCOMPARE(counter("exits"), 1);
        QVERIFY(!m_spectate->isActive());
        QCOMPARE(m_duel->stateName(), QStringLiteral("lobby"));
    }

    // Online: "Preparing match..." during the handshake, the disconnect notice, and the rematch
    // controls of the card on both sides.
    void theDuelOnline() {
        QVERIFY(open("duel"));
        auto [host, guest] =
            PairedTransport::pair(QStringLiteral("Host Player"), QStringLiteral("guest player"));
        host->setDelay(std::chrono::milliseconds(50));
        guest->setDelay(std::chrono::milliseconds(50));
        SoloDuelManager peer;
        m_duel->startOnline(SoloHandMode::quick, SoloDifficulty::medium, host.get(), 0);
        settle();
        QVERIFY(shows("preparingOverlay"));
        peer.startOnline(SoloHandMode::quick, SoloDifficulty::medium, guest.get(), 0);
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"racing"; }, 5));
        QTRY_VERIFY(!shows("preparingOverlay"));
        QCOMPARE(text("opponentName"), QStringLiteral("GUEST PLAYER"));
        // The peer's name is never read as markup.
        for (const char* name : {"opponentName", "statusText"}) {
            QCOMPARE(item(name)->property("textFormat").toInt(), int(Qt::PlainText));
        }
        QVERIFY(!shows("opponentLevel"));
        if (!m_duel->isMyTurn()) {
            QCOMPARE(status(), QStringLiteral("Waiting for Guest Player…"));
            QCOMPARE(text("opponentThinking"), QStringLiteral("their turn"));
        }
        // Both play by the table's suggestions until the hand ends.
        QVERIFY(playBothOut(peer));
        QTRY_VERIFY(cardShows());
        QVERIFY(waitForArmedCard());
        // The peer asks: Accept and Decline.
        peer.requestRematch();
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"rematchReceived"; }, 2));
        QTRY_VERIFY(shows("acceptRematchButton"));
        QVERIFY(shows("declineRematchButton"));
        keep(QStringLiteral("duel-rematch-received"));
        QVERIFY(waitForArmedCard());
        m_view->click(item("acceptRematchButton"));
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"racing"; }, 5));
        QTRY_VERIFY(!cardShows());
        // Both sides pay the rematch from this process's one ledger.
        QCOMPARE(TableEnvironment::orbs(), qint64(10));
        // The connection drops during the hand: the notice, then the forfeit.
        host->cut();
        settle();
        QCOMPARE(m_duel->stateName(), QStringLiteral("disconnected"));
        QVERIFY(shows("disconnectOverlay"));
        keep(QStringLiteral("duel-disconnected"));
        advance(5.1);
        QCOMPARE(m_duel->stateName(), QStringLiteral("finished"));
        QTRY_VERIFY(!shows("disconnectOverlay"));
        QTRY_VERIFY(cardShows());
        // The peer has gone: Play Again goes back to the lobby.
        QVERIFY(waitForArmedCard());
        m_view->click(item("playAgainButton"));
        QCOMPARE(counter("lobbyReturns"), 1);
        QCOMPARE(m_duel->stateName(), QStringLiteral("lobby"));
    }

    // An online opponent named with markup: the table's name plate, its status line and ticker,
    // its river's caption and the result card draw the name as it stands and fetch nothing.
    void theDuelOnlineWithAMarkupName() {
        MarkupName name;
        QVERIFY(open("duel"));
        auto [host, guest] = PairedTransport::pair(QStringLiteral("Host Player"), name.name());
        SoloDuelManager peer;
        m_duel->startOnline(SoloHandMode::quick, SoloDifficulty::medium, host.get(), 1);
        peer.startOnline(SoloHandMode::quick, SoloDifficulty::medium, guest.get(), 1);
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_duel->stateName() == u"racing"; }, 5));
        // The peer opens: the ticker and the status line name it.
        QVERIFY(advanceUntil(m_env->clock(), [&] {
            return m_duel->lastEvent().value_or(QString()).contains(name.name(),
                                                                    Qt::CaseInsensitive) &&
                   !m_duel->isMyTurn();
        }));
        settle();
        for (const char* shown : {"opponentName", "statusText", "eventText"}) {
            QVERIFY2(text(shown).contains(name.name(), Qt::CaseInsensitive), shown);
        }
        MarkupName::Shown table = name.shownUnder(m_view->window()->contentItem());
        QVERIFY2(table.items.size() >= 3 && table.asMarkup == 0,
                 qPrintable(table.items.join(u',')));
        QVERIFY(name.noRequestAfterFrames(*m_view));
        // Played out: the result card names the peer on its line.
        QVERIFY(playBothOut(peer));
        QTRY_VERIFY(cardShows());
        const MarkupName::Shown card = name.shownUnder(item("duelResult"));
        QVERIFY2(card.items.size() >= 1 && card.asMarkup == 0, qPrintable(card.items.join(u',')));
        QVERIFY(name.noRequestAfterFrames(*m_view));
        QCOMPARE(name.requests(), 0);
    }

    // PLAY AGAIN on a connected online card asks the peer for another hand instead of leaving.
    // Both sides press it before either request arrives: each pays once and the next hand is
    // dealt on both.
    void theDuelOnlinePlayedAgainOnBothSides() {
        QVERIFY(open("duel"));
        auto [host, guest] = PairedTransport::pair();
        host->setDelay(std::chrono::milliseconds(50));
        guest->setDelay(std::chrono::milliseconds(50));
        SoloDuelManager peer;
        m_duel->startOnline(SoloHandMode::quick, SoloDifficulty::medium, guest.get(), 0);
        peer.startOnline(SoloHandMode::quick, SoloDifficulty::medium, host.get(), 0);
        QVERIFY(playBothOut(peer));
        QTRY_VERIFY(cardShows());
        QVERIFY(waitForArmedCard());
        QVERIFY(m_duel->isTransportConnected());
        const auto firstWall = m_duel->match()->wall;
        const qint64 before = TableEnvironment::orbs();

        m_view->click(item("playAgainButton"));
        settle();
        QCOMPARE(m_duel->stateName(), QStringLiteral("rematchWaiting"));
        QVERIFY(shows("cancelRematchButton"));
        peer.requestRematch();
        QVERIFY(advanceUntil(
            m_env->clock(),
            [&] { return m_duel->stateName() == u"racing" && peer.stateName() == u"racing"; }, 5));
        QTRY_VERIFY(!cardShows());
        QCOMPARE(counter("lobbyReturns"), 0);
        // One fee for each side, both from this process's one ledger.
        QCOMPARE(TableEnvironment::orbs(), before - 2 * EconomyManager::kDuelFee);
        QVERIFY(m_duel->match()->wall == peer.match()->wall);
        QVERIFY(m_duel->match()->wall != firstWall);
        QVERIFY(m_duel->isTransportConnected());
    }

    // The texts follow the chosen language.
    void theDuelInOtherLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("zh-Hant") << int(AppLanguage::zhHant) << QStringLiteral("摸牌開始");
        QTest::newRow("zh-Hans") << int(AppLanguage::zhHans) << QStringLiteral("摸牌开始");
        QTest::newRow("ja") << int(AppLanguage::ja) << QStringLiteral("ツモで開始");
    }
    void theDuelInOtherLanguages() {
        QFETCH(int, language);
        QFETCH(QString, status);
        QVERIFY(open("duel"));
        dealDuel(duelHand("147m 258p 369s 1z", "147m 258p 369s 3z", 0));
        AppLanguageStore::shared().setSelected(static_cast<AppLanguage>(language));
        settle();
        QCOMPARE(this->status(), status);
        keep(QStringLiteral("duel-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // ---------------------------------------------------------------------------------------
    // Four players

    void theFourStatusAndButtons_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("thrower");
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("ringedRiver");
        // Seat 3 discards into the player's claim, or the player discards (thrower -1).
        QTest::newRow("runs and a pung")
            << "23m 44m 5m 789s 123p 14s" << 3 << "4m"
            << "Take the discard to make a set, or pass"
            << QStringList{"chow:0", "chow:1", "pung", "pass"} << "river:3";
        QTest::newRow("the discard wins")
            << "123m 456m 789m 123p 1z" << 3 << "1z"
            << "That tile wins it for you!" << QStringList{"winDiscard*", "pass"} << "river:3";
        QTest::newRow("a complete hand")
            << "123m 456m 789m 123p 11z" << -1 << ""
            << "Your hand is complete: declare WIN" << QStringList{"winSelf*"} << "";
        QTest::newRow("four of a kind")
            << "1111m 258p 369s 4567z" << -1 << ""
            << "Declare a Kong, or tap a tile to discard" << QStringList{"kongSelf:0"} << "";
        QTest::newRow("an ordinary discard") << "147m 258p 369s 12345z" << -1 << ""
                                             << "Tap a tile to discard" << QStringList{} << "";
    }
    void theFourStatusAndButtons() {
        QFETCH(QString, own);
        QFETCH(int, thrower);
        QFETCH(QString, thrown);
        QFETCH(QString, status);
        QFETCH(QStringList, buttons);
        QFETCH(QString, ringedRiver);
        QVERIFY(open("four"));
        const std::string hand = own.toStdString();
        // The thrower holds the thrown tile besides its waiting hand.
        const std::string left = "369p 147s 258s 369m 4z " + thrown.toStdString();
        SoloFourMatch match = fourHand(hand, thrower < 0 ? 0 : thrower, 0, "147m 258m 369m 147p 2z",
                                       "147s 258s 369s 258p 3z", left);
        if (thrower >= 0) {
            QVERIFY(match.apply(SoloFourAction::discard(tileOf(thrown.toStdString())), thrower));
        }
        dealFour(match);
        QVERIFY(shows("tableCanvas"));
        QCOMPARE(this->status(), status);
        QCOMPARE(this->buttons(), buttons);
        QCOMPARE(item("statusPill")->property("mine").toBool(), true);
        for (const char* river : {"river:0", "river:1", "river:2", "river:3"}) {
            QCOMPARE(ringed(river), ringedRiver == QLatin1String(river));
        }
        const bool complete = buttons.contains(QStringLiteral("winSelf*"));
        QCOMPARE(item("hintButton")->property("active").toBool(), !complete);
        keep(QStringLiteral("four-") +
             QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The four-player status and move buttons follow the chosen language.
    void theFourInOtherLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("zh-Hant") << int(AppLanguage::zhHant)
                                 << QStringLiteral("吃碰這張牌湊成面子，或放過")
                                 << QStringList{"碰", "放過"};
        QTest::newRow("zh-Hans") << int(AppLanguage::zhHans)
                                 << QStringLiteral("吃碰这张牌凑成面子，或放过")
                                 << QStringList{"碰", "放过"};
        QTest::newRow("ja") << int(AppLanguage::ja)
                            << QStringLiteral("この牌を鳴いて面子を作るか、見送る")
                            << QStringList{"ポン", "見送り"};
    }
    void theFourInOtherLanguages() {
        QFETCH(int, language);
        QFETCH(QString, status);
        QFETCH(QStringList, titles);
        QVERIFY(open("four"));
        SoloFourMatch match = fourHand("44m 147p 258p 369s 1z", 3, 0, "147m 258m 369m 147p 2z",
                                       "147s 258s 369s 258p 3z", "369p 147s 258s 369m 4z 4m");
        QVERIFY(match.apply(SoloFourAction::discard(tileOf("4m")), 3));
        dealFour(match);
        AppLanguageStore::shared().setSelected(static_cast<AppLanguage>(language));
        settle();
        QCOMPARE(this->status(), status);
        QCOMPARE(buttons(), (QStringList{"pung", "pass"}));
        const auto title = [&](const char* name) {
            return button(QString::fromLatin1(name))
                ->property("item")
                .value<QQuickItem*>()
                ->property("text")
                .toString();
        };
        QCOMPARE((QStringList{title("pung"), title("pass")}), titles);
        keep(QStringLiteral("four-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The hint while answering a discard rings the bots' own answer, and only that.
    void theFourHintRingsTheAnswer() {
        QVERIFY(open("four"));
        SoloFourMatch match = fourHand("23m 44m 5m 789s 123p 14s", 3, 0, "147m 258m 369m 147p 2z",
                                       "147s 258s 369s 258p 3z", "369p 147s 258s 369m 4z 4m");
        QVERIFY(match.apply(SoloFourAction::discard(tileOf("4m")), 3));
        dealFour(match);
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        settle();
        QCOMPARE(TableEnvironment::orbs(), qint64(19));
        const QString kind = m_four->recommendedAnswerMap().value("kind").toString();
        const QStringList ringedButtons = buttons().filter(QStringLiteral("*"));
        QCOMPARE(ringedButtons.size(), 1);
        QVERIFY2(ringedButtons.front().startsWith(kind), qPrintable(buttons().join(',')));
        keep(QStringLiteral("four-hint-claim"));
    }

    // A bot's turn, then the player's discard with the hint on one tile; tapping it throws it.
    void theFourBotTurnAndDiscard() {
        QVERIFY(open("four"));
        dealFour(fourHand("147m 258p 369s 1234z", 3, 0, "147m 258m 369m 147p 2z",
                          "147s 258s 369s 258p 3z", "369p 147s 258s 369m 46z"));
        QCOMPARE(status(), QStringLiteral("BOT 3 is thinking…"));
        QCOMPARE(buttons(), QStringList{});
        QCOMPARE(item("statusPill")->property("mine").toBool(), false);
        QTRY_VERIFY(ViewHarness::item(item("seat:3"), QStringLiteral("thinkingMark"))->isVisible());
        // The player lets every discard go until it is the player's own turn to throw.
        QVERIFY(advanceUntil(
            m_env->clock(),
            [&] {
                if (m_four->localClaimOptions() && m_four->thinkingSeat() == std::nullopt) {
                    m_four->playLocal(SoloFourAction::pass());
                }
                return m_four->canLocalDiscard();
            },
            60));
        settle();
        QCOMPARE(status(), QStringLiteral("Tap a tile to discard"));
        QCOMPARE(hintedTiles(), 0);
        m_view->click(item("hintButton"));
        settle();
        QCOMPARE(hintedTiles(), 1);
        keep(QStringLiteral("four-hint-discard"));
        const int hinted = m_four->hintTile()->orderIndex();
        QQuickItem* target = nullptr;
        for (QQuickItem* slot : handTiles()) {
            if (slot->property("code").toInt() == hinted) {
                target = slot;
                break;
            }
        }
        QVERIFY(target);
        m_view->click(target);
        settle();
        QCOMPARE(m_four->match()->seats[0].river.back().orderIndex(), hinted);
        QCOMPARE(hintedTiles(), 0);
        QCOMPARE(text("eventText"), QStringLiteral("You discarded"));
    }

    // Dealer seat 2: the seats' winds and the compass; the wall count red at 8.
    void theFourSeatsAndWall() {
        QVERIFY(open("four"));
        SoloFourMatch match = fourHand("147m 258p 369s 1234z", 2, 2, "147m 258m 369m 147p 2z",
                                       "147s 258s 369s 258p 3z4z", "369p 147s 258s 369m 4z");
        match.front = match.back - match.reserve - 8 + 1;
        dealFour(match);
        const auto label = [&](const char* seat) {
            return ViewHarness::item(item(seat), QStringLiteral("seatLabel"))
                ->property("text")
                .toString();
        };
        QCOMPARE(label("seat:2"), QStringLiteral("East 東 · Dealer"));
        QCOMPARE(label("seat:3"), QStringLiteral("South 南"));
        QCOMPARE(label("seat:1"), QStringLiteral("North 北"));
        QCOMPARE(ViewHarness::item(item("handArea"), QStringLiteral("seatLabel"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("West 西"));
        const auto wind = [&](int seat) {
            QQuickItem* badge = item(QStringLiteral("windBadge:%1").arg(seat));
            return badge->childItems().front()->property("text").toString();
        };
        QCOMPARE(wind(2), QStringLiteral("東"));
        QCOMPARE(wind(3), QStringLiteral("南"));
        QCOMPARE(wind(0), QStringLiteral("西"));
        QCOMPARE(wind(1), QStringLiteral("北"));
        QCOMPARE(text("wallCount"), QStringLiteral("WALL · 8"));
        QCOMPARE(item("wallCount")->property("color").value<QColor>(), QColor("#ff3b30"));
        keep(QStringLiteral("four-dealer-2"));
    }

    // The player's self-drawn win: bursts, the card at 1.4 s; REVIEW TABLE and SHOW RESULT;
    // PLAY AGAIN deals the next hand with the card gone.
    void theFourWonReviewedAndPlayedAgain() {
        QVERIFY(open("four"));
        dealFour(fourHand("123m 456m 789m 123p 11z", 0));
        m_view->click(button(QStringLiteral("winSelf")));
        QCOMPARE(m_four->stateName(), QStringLiteral("finished"));
        QCOMPARE(counter("bursts"), 1);
        QVERIFY(!shows("resultLayer"));
        QCOMPARE(revealDelay(), 1400);
        // The result fades in.
        const ValueTrail resultIn = ValueTrail::opacityOf(item("resultLayer"));
        QTRY_COMPARE(counter("bursts"), 2);
        QTRY_VERIFY(shows("resultLayer"));
        QTRY_COMPARE(item("resultLayer")->opacity(), 1.0);
        QVERIFY2(resultIn.passedBetween(0, 1), "the result appeared at once");
        QCOMPARE(text("resultTitle"), QStringLiteral("VICTORY"));
        QCOMPARE(text("resultSubtitle"), QStringLiteral("You completed the hand"));
        QCOMPARE(status(), QStringLiteral("Real Divoziz for four. First to win."));
        QVERIFY(!shows("eventText"));
        QVERIFY(!shows("hintButton"));
        QVERIFY(ViewHarness::item(item("handArea"), QStringLiteral("winMark"))->isVisible());
        QVERIFY(waitForArmedCard());
        keep(QStringLiteral("four-victory"));
        m_view->click(item("reviewTableButton"));
        QTRY_VERIFY(!shows("resultCard"));
        QVERIFY(shows("showResultButton"));
        QVERIFY(!shows("hintButton"));
        keep(QStringLiteral("four-review"));
        m_view->click(item("showResultButton"));
        QTRY_VERIFY(shows("resultCard"));
        QVERIFY(waitForArmedCard());
        const int dealer = m_four->nextDealer();
        m_view->click(item("playAgainButton"));
        settle();
        QCOMPARE(m_four->stateName(), QStringLiteral("playing"));
        QCOMPARE(m_four->match()->dealer, dealer);
        QVERIFY(!shows("resultLayer"));
        QCOMPARE(TableEnvironment::orbs(), qint64(20));
    }

    // A bot wins on another bot's discard: the card at 1.0 s names both, the bots' hands are
    // face up and the winning tile ringed; MAIN MENU leaves.
    void theFourLostToABot() {
        QVERIFY(open("four"));
        SoloFourMatch match = fourHand("147m 258p 369s 1234z", 3, 0, "123m 456m 789m 123p 7z",
                                       "147s 258s 369s 258p 3z", "369p 147s 258s 369m 47z");
        QVERIFY(match.apply(SoloFourAction::discard(tileOf("7z")), 3));
        dealFour(match);
        QVERIFY(advanceUntil(
            m_env->clock(), [&] { return m_four->stateName() == u"finished"; }, 10));
        QCOMPARE(m_four->lastWinnerName(), QStringLiteral("opponent"));
        QVERIFY(!shows("resultLayer"));
        QCOMPARE(revealDelay(), 1000);
        QTRY_VERIFY(shows("resultLayer"));
        QCOMPARE(counter("bursts"), 0);
        QCOMPARE(text("resultTitle"), QStringLiteral("DEFEAT"));
        QCOMPARE(text("resultSubtitle"), QStringLiteral("BOT 1 won on BOT 3's discard"));
        const auto rings = ViewHarness::items(item("seat:1"), QStringLiteral("winningRing"));
        QCOMPARE(
            std::count_if(rings.begin(), rings.end(), [](QQuickItem* r) { return r->isVisible(); }),
            1);
        QVERIFY(ViewHarness::item(item("seat:1"), QStringLiteral("winMark"))->isVisible());
        QVERIFY(waitForArmedCard());
        keep(QStringLiteral("four-defeat"));
        m_view->click(item("mainMenuButton"));
        QCOMPARE(counter("exits"), 1);
        QCOMPARE(m_four->stateName(), QStringLiteral("idle"));
    }

    // The lobby: the stored level, every level on the way stored as the slider moves, Start and
    // Cancel.
    void theFourLobby() {
        m_four->setBotLevel(7);
        QVERIFY(open("fourLobby"));
        QCOMPARE(text("levelLine"), QStringLiteral("Lv.7 — ") + BotPlayer::levelName(7));
        QQuickItem* slider = item("levelSlider");
        QCOMPARE(slider->property("value").toDouble(), 7.0);
        keep(QStringLiteral("four-lobby"));
        QSignalSpy levels(m_four.get(), &SoloFourManager::botLevelChanged);
        const auto at = [&](double level) {
            QQuickItem* handle = slider->property("handle").value<QQuickItem*>();
            const double travel = slider->width() - handle->width();
            return slider
                ->mapToScene({handle->width() / 2 + travel * (level - 1) / 9, slider->height() / 2})
                .toPoint();
        };
        QTest::mousePress(m_view->window(), Qt::LeftButton, Qt::NoModifier, at(7));
        for (double level = 7; level >= 3; level -= 0.25) {
            QTest::mouseMove(m_view->window(), at(level));
        }
        for (double level = 3; level <= 9; level += 0.25) {
            QTest::mouseMove(m_view->window(), at(level));
        }
        QTest::mouseRelease(m_view->window(), Qt::LeftButton, Qt::NoModifier, at(9));
        QCOMPARE(m_four->botLevel(), 9);
        QCOMPARE(Defaults::shared().integer(SoloFourManager::kBotLevelKey, 0), qint64(9));
        QVERIFY(levels.count() >= 10);  // 6, 5, 4, 3 on the way down, then 4 ... 9
        QCOMPARE(text("levelLine"), QStringLiteral("Lv.9 — ") + BotPlayer::levelName(9));
        m_view->click(item("lobbyStart"));
        QCOMPARE(counter("starts"), 1);
        m_view->click(item("lobbyCancel"));
        QCOMPARE(counter("cancels"), 1);
    }

    // Every new hand at either table moves the felt on to another room, never to the Snow
    // Temple.
    void newHandsNeverMoveTheFeltToTheSnowTemple_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("two players") << QStringLiteral("duel");
        QTest::newRow("four players") << QStringLiteral("four");
    }
    void newHandsNeverMoveTheFeltToTheSnowTemple() {
        QFETCH(QString, screen);
        QVERIFY(open(screen.toLatin1().constData()));
        auto* vm = qobject_cast<DivozizViewModel*>(root()->property("vm").value<QObject*>());
        QVERIFY(vm);
        QSet<QString> rooms;
        for (int hand = 0; hand < 200; ++hand) {
            const QString before = vm->currentBackground();
            if (screen == u"duel") {
                m_duel->createMatch(tables::newSeed(), hand % 2);
            } else {
                m_four->newGame(hand % 4);
            }
            QVERIFY2(
                vm->currentEnvironment() != DivozizViewModel::GameEnvironment::snowTemple,
                qPrintable(QStringLiteral("hand %1: %2").arg(hand).arg(vm->currentBackground())));
            QVERIFY(vm->currentBackground() != before);
            rooms.insert(vm->currentBackground());
        }
        // Every room of the other three environments comes round.
        QCOMPARE(rooms.size(), 13);
        m_four->stop();
    }

    // Both tables mid-hand at the two usual window sizes and a tiny one: the canvas scales as a
    // whole to what is left under the top bar, never below 0.3, and stays centred.
    void bothTablesAtEachSize() {
        const SoloBotProfile profile = SoloBotProfile::forLevel(SoloBotProfile::kMaxLevel);
        MergeRNG rolls(3);
        for (const char* screen : {"duel", "four"}) {
            QVERIFY(open(screen));
            const bool duel = QByteArrayView(screen) == "duel";
            if (duel) {
                m_duel->startBotMatch(m_solo.get());
                QVERIFY(advanceUntil(m_env->clock(), [&] {
                    if (m_duel->match()->turnsPlayed >= 16 && m_duel->canDiscard()) {
                        return true;
                    }
                    if (const auto move = suggestedLocalMove(*m_duel)) {
                        m_duel->playLocalMove(*move);
                    }
                    return false;
                }));
            } else {
                m_four->newGame(0);
                QVERIFY(advanceUntil(m_env->clock(), [&] {
                    if (m_four->match()->turnsPlayed >= 24 && m_four->canLocalDiscard()) {
                        return true;
                    }
                    if (const auto move = seatZeroMove(*m_four, profile, rolls)) {
                        m_four->playLocal(*move);
                    }
                    return false;
                }));
            }
            QObject* view = item(duel ? "soloDuelView" : "soloFourView");
            QVERIFY(view);
            QQuickItem* canvas = item("tableCanvas");
            const double designHeight = canvas->height();
            for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(360, 240)}) {
                QVERIFY(m_view->resize(size));
                qobject_cast<QQuickItem*>(root())->setSize(size);
                const double expected = std::max(
                    0.3,
                    std::min(size.width() / 1240.0, (size.height() - 64.0 - 28.0) / designHeight));
                QCOMPARE(canvas->scale(), expected);
                const QRectF shown = canvas->mapRectToScene(canvas->boundingRect());
                QCOMPARE(shown.center().x(), size.width() / 2.0);
                if (expected > 0.3) {
                    QVERIFY(shown.top() >= 63.9 && shown.bottom() <= size.height() - 27.9);
                }
                if (size.width() >= 1000) {
                    // Once the hand's tiles have sprung to their new places.
                    const QImage image = m_view->keepSettled(
                        QStringLiteral("%1-%2").arg(QString::fromLatin1(screen)).arg(size.width()),
                        1200);
                    QCOMPARE(image.width(),
                             size.width() * int(m_view->window()->devicePixelRatio()));
                }
            }
            m_view.reset();
            m_duel->reset(false);
            m_four->stop();
        }
    }
};

DIVOZIZ_VIEWTEST_MAIN(TableScreensTest)
#include "tst_TableScreens.moc"
