// The duel screens as the player meets them, over a stand-in duel manager: the boards' click
// shield and frozen veil, the layers that cover the screen, QUIT and the sound switch, the result
// card's play again, menu and rematch controls with their 1.5 s disarm, the two layouts with the
// draggable card, the banners and the heads-up bar; the lobby's bot card and nearby lists; the
// result card's lines. Every test fails on a QML warning.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "connect/DivozizViewModel.h"
#include "connect/ModelFixture.h"
#include "foundation/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "support/MarkupName.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

// The source directory macro is joined to the literal at compile time, so fixtures are read from
// the source tree. load() appends a bare file name, so the trailing slash has to stay.
const QString kFixtures = QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/duel/qml/");

// The visible, live tiles under an item, in the order they are drawn.
QList<QQuickItem*> tilesUnder(QQuickItem* from) {
    // Depth-first walk: a matching child is added before the tiles found under it, and siblings
    // keep the order of childItems(). Callers take first() as a steady choice of tile, which
    // relies on that order.
    QList<QQuickItem*> found;
    // A null item gives an empty list, so loadRace() can poll a panel without testing the lookup
    // itself.
    if (!from) {
        return found;
    }
    for (QQuickItem* child : from->childItems()) {
        // In Qt Quick isVisible() is the effective state, false under a hidden ancestor as well,
        // so tiles of a hidden panel drop out here although the recursion still walks through it.
        if (child->objectName().startsWith(QStringLiteral("tile_")) && child->isVisible()) {
            found.append(child);
        }
        found.append(tilesUnder(child));
    }
    return found;
}

// Builds the list of maps that the lobby reads as peer objects, one per pair and in the order
// given. fromUtf8 copies the text, so the pointers need to live only until the call returns; that
// is why a caller may pass qPrintable of a temporary string.
QVariantList peers(std::initializer_list<std::pair<const char*, const char*>> list) {
    QVariantList out;
    for (const auto& [id, name] : list) {
        out.append(QVariantMap{{QStringLiteral("peerId"), QString::fromUtf8(id)},
                               {QStringLiteral("name"), QString::fromUtf8(name)}});
    }
    return out;
}

}  // namespace

// Each test loads a QML fixture, sets properties on the objects its root exposes, clicks through
// the harness, then compares two logs: `calls`, what the duel object was asked to do, and
// `actions`, what the screen reported outward. Two kinds of time are in play. Freeze and fog on
// the boards end when m_clock is advanced, while fades and the result card's disarm pass in real
// time and need a QTRY or qWaitFor.
class DuelScreensTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order init() builds them, with the view last, so that implicit destruction
    // would run in the same order as cleanup(): view, recorder, clock, defaults.
    std::unique_ptr<TemporaryDefaults> m_defaults;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<QmlWarningRecorder> m_warnings;
    // Null from cleanup() until the next load(). The accessors below dereference it without a
    // check, so a test must load a fixture before it calls any of them.
    std::unique_ptr<ViewHarness> m_view;

    QObject* root() const { return m_view->root(); }
    // Looked up afresh on each call and not kept, because load() replaces the root and would leave
    // a stored pointer dangling.
    QObject* duel() const { return root()->property("duel").value<QObject*>(); }
    QQuickItem* item(const QString& name) const { return m_view->item(name); }
    // A copy of the log at this moment; after another click it has to be read again. Entries keep
    // their order, so comparing the list also checks the sequence of calls.
    QStringList calls() const { return duel()->property("calls").toStringList(); }
    QStringList actions() const { return root()->property("actions").toStringList(); }
    // Both logs grow for as long as the fixture lives. A test with several steps empties them
    // between steps, so that each comparison covers just the clicks made since.
    void clearLogs() {
        duel()->setProperty("calls", QVariantList{});
        root()->setProperty("actions", QVariantList{});
    }
    // The name is a property of the duel object, "playerVM" or "botVM" in these tests. A misspelt
    // name gives an invalid variant and so a null pointer, which the callers dereference at once.
    DivozizViewModel* board(const char* name) const {
        return duel()->property(name).value<DivozizViewModel*>();
    }

    // Loads a fixture into a new harness that replaces the previous one, so a test may show two
    // screens in turn. Items and roots fetched from the earlier fixture are gone after that and
    // must be looked up again.
    bool load(const char* fixture, const QVariantMap& properties = {}) {
        m_view = std::make_unique<ViewHarness>();
        if (!m_view->load(QUrl::fromLocalFile(kFixtures + QString::fromUtf8(fixture)),
                          properties)) {
            return false;
        }
        // Clicks and screen grabs need a window that is on screen, so a fixture counts as loaded
        // once its window is exposed.
        return m_view->waitExposed();
    }
    // The race screen with both boards dealt.
    bool loadRace() {
        if (!load("RaceScreenFixture.qml")) {
            return false;
        }
        // The method is called by name and its result is dropped; if it could not be invoked, the
        // wait below runs out and loadRace() returns false.
        QMetaObject::invokeMethod(duel(), "deal");
        // The tiles appear some time after the deal, so this polls with the event loop running.
        // Tests may then call first() on the player's tiles, which would be invalid on an empty
        // list.
        return QTest::qWaitFor(
            [&] { return !tilesUnder(item(QStringLiteral("playerPanel"))).isEmpty(); },
            kStateWaitMs);
    }
    // The state is written before the winner, so bindings on the state can run once with the
    // previous winner. Leaving the winner out clears it.
    void setState(const char* state, const char* winner = "") {
        duel()->setProperty("stateName", QString::fromUtf8(state));
        duel()->setProperty("lastWinnerName", QString::fromUtf8(winner));
    }
    // The result card's buttons respond 1.5 s after it is shown.
    bool waitArmed() {
        QQuickItem* card = item(QStringLiteral("duelResult"));
        // Waits in real time without advancing m_clock, so kStateWaitMs has to be longer than the
        // 1.5 s disarm. With no card on screen the result is false, not a crash.
        return card &&
               QTest::qWaitFor([&] { return card->property("armed").toBool(); }, kStateWaitMs);
    }
    // A missing or hidden target gives false, so a QVERIFY around the call fails at the test's own
    // line instead of dereferencing null.
    bool clicked(const QString& name) {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible()) {
            return false;
        }
        m_view->click(target);
        return true;
    }

private Q_SLOTS:
    void init() {
        // The defaults, the clock and the recorder are in place before the shared services are
        // touched below and before any view exists, so the fixture a test loads starts under all
        // three.
        m_defaults = std::make_unique<TemporaryDefaults>();
        m_clock = std::make_unique<VirtualClock>();
        m_warnings = std::make_unique<QmlWarningRecorder>();
        // Starts from an empty log, so that what cleanup() finds comes from this test.
        m_warnings->clear();
        // The balance and the two mute switches belong to shared services that outlive a test, and
        // several tests change them, so each test sets them again. 20 Orbs covers the fee of 5;
        // tests about a shortage set 4 themselves.
        setSharedOrbBalance(20);
        SoundManager::shared().setSfxMuted(false);
        SoundManager::shared().setMusicMuted(false);
    }
    void cleanup() {
        // The view goes first, while the recorder still listens, so warnings raised as the QML is
        // torn down count too. The list is then copied out before the recorder is destroyed.
        m_view.reset();
        const QStringList warnings = m_warnings->warnings();
        m_warnings.reset();
        m_clock.reset();
        m_defaults.reset();
        // Comes last because a failed QVERIFY2 returns from the function; placed earlier, it would
        // skip the remaining resets and leak state into the next test.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // --- The boards

    // The player's board takes clicks; the opponent's never does; while two bots are watched
    // the player's board is shielded too.
    void theClickShield() {
        QVERIFY(loadRace());
        QQuickItem* playerTile = tilesUnder(item(QStringLiteral("playerPanel"))).first();
        QQuickItem* opponentTile = tilesUnder(item(QStringLiteral("opponentPanel"))).first();
        // The string form of SIGNAL is needed because the tile is known here just as a QQuickItem,
        // which has no C++ member named tapped.
        QSignalSpy opponentTaps(opponentTile, SIGNAL(tapped()));
        m_view->click(opponentTile);
        QCOMPARE(opponentTaps.count(), 0);
        // The tap count shows that the tile got no click; the empty selection shows that the
        // board's model was not reached by another route either.
        QVERIFY(board("botVM")->selectedTileID().isEmpty());
        QSignalSpy playerTaps(playerTile, SIGNAL(tapped()));
        m_view->click(playerTile);
        QCOMPARE(playerTaps.count(), 1);
        QVERIFY(!board("playerVM")->selectedTileID().isEmpty());
        m_view->click(playerTile);  // the selection is taken back
        duel()->setProperty("isSpectating", true);
        // Searched under the player's panel, so that a shield on the opponent's side cannot
        // satisfy the check.
        QVERIFY(item(QStringLiteral("playerPanel"))
                    ->findChild<QQuickItem*>(QStringLiteral("clickShield"))
                    ->isVisible());
        m_view->click(playerTile);
        // Still 2: the first click selected the tile, the second took the selection back, and the
        // third met the shield. Had the third got through, the count would be 3 and the tile
        // selected again.
        QCOMPARE(playerTaps.count(), 2);
        QVERIFY(board("playerVM")->selectedTileID().isEmpty());
    }

    // The frozen veil takes the clicks itself; the fog lets them through to a blind player.
    void theFrozenVeilAndTheFog() {
        QVERIFY(loadRace());
        DivozizViewModel* player = board("playerVM");
        QQuickItem* tile = tilesUnder(item(QStringLiteral("playerPanel"))).first();
        QSignalSpy taps(tile, SIGNAL(tapped()));
        // Applied straight to the board, without the duel object. The 3 seconds run on m_clock, so
        // the board stays frozen through the real-time waits, the grab and the click below until
        // the test advances the clock.
        player->applyTileFreeze(3);
        QQuickItem* veil = item(QStringLiteral("playerPanel"))
                               ->findChild<QQuickItem*>(QStringLiteral("frozenOverlay"));
        // The veil fades in, in real time. Waiting for full opacity keeps the grab from catching
        // it halfway.
        QTRY_VERIFY(veil->isVisible() && veil->opacity() == 1.0);
        QVERIFY(item(QStringLiteral("frozenMark"))->isVisible());
        m_view->grabAndKeep(QStringLiteral("duel-frozen"));
        m_view->click(tile);
        QCOMPARE(taps.count(), 0);
        m_clock->advanceSeconds(3);
        // The model thaws as soon as the clock reaches 3 s, so this is checked at once; the veil
        // still has to fade out, hence the QTRY on the next line.
        QVERIFY(!player->isFrozen());
        QTRY_VERIFY(!veil->isVisible());
        // The fog starts a 5 s span on m_clock, and the second freeze starts its 3 s at the same
        // virtual moment. After the advance by 3 the freeze is over with 2 s of fog left, which is
        // when the tile is clicked; the last advance by 2 ends the fog.
        player->applyFogOfWar(5);
        QQuickItem* fog = item(QStringLiteral("playerPanel"))
                              ->findChild<QQuickItem*>(QStringLiteral("fogOverlay"));
        QTRY_VERIFY(fog->isVisible());
        QVERIFY(item(QStringLiteral("playerPanel"))->property("phase").toDouble() > 0);
        // Frozen and fogged at once: the snowflake comes before the cloud, the veil lies above.
        player->applyTileFreeze(3);
        QVERIFY(item(QStringLiteral("foggedMark"))->isVisible());
        QTRY_VERIFY(item(QStringLiteral("frozenMark"))->x() <
                    item(QStringLiteral("foggedMark"))->x());
        QTRY_VERIFY(veil->opacity() == 1.0);
        m_view->grabAndKeep(QStringLiteral("duel-fog-and-freeze"));
        m_clock->advanceSeconds(3);
        QTRY_VERIFY(!veil->isVisible());
        m_view->click(tile);
        // One tap in total: the click on the frozen board added none, and this one passed through
        // the fog and selected the tile.
        QCOMPARE(taps.count(), 1);
        QVERIFY(!player->selectedTileID().isEmpty());
        m_clock->advanceSeconds(2);
        QTRY_VERIFY(!fog->isVisible());
    }

    // --- The layers and the bar's buttons

    // The preparing and countdown layers cover the whole screen, QUIT included; the disconnect
    // notice has no buttons.
    void theCoveringLayers() {
        QFETCH(QString, state);
        QFETCH(QString, layer);
        QVERIFY(loadRace());
        // Set before the state, so the countdown layer already has its number when it appears.
        duel()->setProperty("countdownNumber", 2);
        duel()->setProperty("stateName", state);
        // Waits until the layer is fully shown, so that the clicks below meet the finished layer
        // and not one still fading in.
        QTRY_COMPARE(item(layer)->opacity(), 1.0);
        if (state == QStringLiteral("countdown")) {
            QCOMPARE(item(QStringLiteral("countdownNumber"))->property("text").toString(),
                     QStringLiteral("2"));
        }
        QQuickItem* tile = tilesUnder(item(QStringLiteral("playerPanel"))).first();
        QSignalSpy taps(tile, SIGNAL(tapped()));
        m_view->click(tile);
        // The click is aimed at the button's place on screen, where the layer lies on top. Had it
        // reached QUIT, leaveDuel would be in the log, as quitLeavesTheDuel shows.
        m_view->click(item(QStringLiteral("quitButton")));
        QCOMPARE(taps.count(), 0);
        QVERIFY(calls().isEmpty());
        QVERIFY(!item(QStringLiteral("resultLoader"))->property("active").toBool());
    }
    // Qt Test calls the slot with the _data suffix first, then runs the test of the same name once
    // per row, with init() and cleanup() around each row. The column names have to match the
    // QFETCH names.
    void theCoveringLayers_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("layer");
        QTest::newRow("matchmaking") << "matchmaking"
                                     << "preparingOverlay";
        QTest::newRow("countdown") << "countdown"
                                   << "countdownOverlay";
        QTest::newRow("disconnected") << "disconnected"
                                      << "disconnectOverlay";
    }

    void quitLeavesTheDuel() {
        QVERIFY(loadRace());
        QVERIFY(clicked(QStringLiteral("quitButton")));
        // The duel object and the screen write to separate logs, so these two checks fix what each
        // one is told, not which of them is told first.
        QCOMPARE(calls(), QStringList{QStringLiteral("leaveDuel")});
        QCOMPARE(actions(), QStringList{QStringLiteral("back")});
    }

    // The sound switch flips both of the sound service's switches, which every bar reads.
    void theSoundSwitch() {
        QVERIFY(loadRace());
        SoundManager& sound = SoundManager::shared();
        QQuickItem* button = item(QStringLiteral("soundButton"));
        QCOMPARE(button->property("symbol").toString(), QStringLiteral("speaker.wave.2.fill"));
        // The first of three starting points. With both switches on, one click mutes both.
        m_view->click(button);
        QVERIFY(sound.isSfxMuted() && sound.isMusicMuted());
        QCOMPARE(button->property("symbol").toString(), QStringLiteral("speaker.slash.fill"));
        // Only effects muted elsewhere: the switch shows sound on, and a click mutes both.
        sound.setMusicMuted(false);
        // Effects are muted and music is not, yet the symbol shows sound on: the muted symbol
        // needs both switches muted.
        QCOMPARE(button->property("symbol").toString(), QStringLiteral("speaker.wave.2.fill"));
        // From this mixed state the click must mute both. Flipping each switch separately would
        // turn the effects on and the music off, and the next check would fail.
        m_view->click(button);
        QVERIFY(sound.isSfxMuted() && sound.isMusicMuted());
        m_view->click(button);
        QVERIFY(!sound.isSfxMuted() && !sound.isMusicMuted());
    }

    // In recording mode the two buttons fade and take no clicks; the rest of the bar stays.
    void recordingModeHidesTheButtons() {
        QVERIFY(loadRace());
        root()->setProperty("chromeHidden", true);
        QTRY_COMPARE(item(QStringLiteral("quitButton"))->opacity(), 0.0);
        QVERIFY(item(QStringLiteral("playerName"))->isVisible());
        // In Qt Quick an item at opacity 0 still counts as visible and can still receive the
        // mouse, so the fade alone would not stop these clicks. The checks below show that they
        // have no effect.
        m_view->click(item(QStringLiteral("quitButton")));
        m_view->click(item(QStringLiteral("soundButton")));
        QVERIFY(calls().isEmpty());
        QVERIFY(!SoundManager::shared().isSfxMuted());
        root()->setProperty("chromeHidden", false);
        QTRY_COMPARE(item(QStringLiteral("soundButton"))->opacity(), 1.0);
    }

    // --- The result card

    // Shown after a race; clicks in its first 1.5 s do nothing, then PLAY AGAIN charges the fee
    // and starts the next bot duel; short of Orbs it leaves and reports the shortage.
    void playAgainAgainstTheBot() {
        QFETCH(qint64, balance);
        QFETCH(QStringList, expectedCalls);
        QFETCH(QStringList, expectedActions);
        QFETCH(qint64, balanceAfter);
        QVERIFY(loadRace());
        // Replaces the 20 Orbs from init() before the card appears, so the row's balance is the
        // one the fee is checked against.
        setSharedOrbBalance(balance);
        setState("finished", "localPlayer");
        // The card comes from a loader, so its button may not exist straight after the state
        // change; the test polls for the item itself.
        QTRY_VERIFY(item(QStringLiteral("playAgainButton")));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("VICTORY"));
        QQuickItem* area = item(QStringLiteral("resultButtonArea"));
        // The buttons are dimmed to 0.45 while disarmed. This check and the click below it must
        // run within the first 1.5 s, so nothing slow may be put ahead of them.
        QCOMPARE(area->opacity(), 0.45);
        m_view->click(item(QStringLiteral("playAgainButton")));
        QVERIFY(calls().isEmpty());
        QVERIFY(waitArmed());
        QTRY_COMPARE(area->opacity(), 1.0);
        m_view->grabAndKeep(QStringLiteral("duel-result-victory"));
        m_view->click(item(QStringLiteral("playAgainButton")));
        QCOMPARE(calls(), expectedCalls);
        QCOMPARE(actions(), expectedActions);
        QCOMPARE(EconomyManager::shared().orbBalance(), balanceAfter);
    }
    void playAgainAgainstTheBot_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<QStringList>("expectedActions");
        QTest::addColumn<qint64>("balanceAfter");
        // The balance equals the fee: 5 - 5 leaves 0 and the next duel starts, so having exactly
        // the fee is enough. With 4 in the next row nothing is charged, the duel is left, and the
        // screen goes back before it reports the shortage.
        QTest::newRow("5 Orbs") << qint64{5} << QStringList{"playAgain"} << QStringList{}
                                << qint64{0};
        QTest::newRow("4 Orbs") << qint64{4} << QStringList{"leaveDuel"}
                                << QStringList{"back", "blockedByOrbs"} << qint64{4};
    }

    void mainMenuLeavesTheScreen() {
        QFETCH(QString, mode);
        QFETCH(QStringList, expectedCalls);
        QVERIFY(loadRace());
        duel()->setProperty("duelModeName", mode);
        setState("finished", "opponent");
        QTRY_VERIFY(item(QStringLiteral("mainMenuButton")));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("DEFEAT"));
        QVERIFY(waitArmed());
        m_view->grabAndKeep(QStringLiteral("duel-result-") + mode);
        m_view->click(item(QStringLiteral("mainMenuButton")));
        // Against a bot nobody waits for an answer, so the duel object gets no call. Online the
        // peer may be waiting, so leaving by the menu also declines. Both rows then go back.
        QCOMPARE(calls(), expectedCalls);
        QCOMPARE(actions(), QStringList{QStringLiteral("back")});
    }
    void mainMenuLeavesTheScreen_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::newRow("bot") << "bot" << QStringList{};
        QTest::newRow("online") << "online" << QStringList{"declineRematch"};
    }

    // A race the peer left is the player's: VICTORY, and the card says the opponent left.
    void aForfeitSaysTheOpponentLeft() {
        QVERIFY(loadRace());
        duel()->setProperty("duelModeName", QStringLiteral("online"));
        duel()->setProperty("wonByForfeit", true);
        setState("finished", "localPlayer");
        QTRY_VERIFY(item(QStringLiteral("resultSubtitle")));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("VICTORY"));
        QQuickItem* subtitle = item(QStringLiteral("resultSubtitle"));
        QCOMPARE(subtitle->property("text").toString(),
                 QStringLiteral("Your opponent left the race."));
        m_view->grabAndKeep(QStringLiteral("duel-result-forfeit"));
        // Changed while the card is on screen: the line must follow the property without the card
        // being shown again.
        duel()->setProperty("wonByForfeit", false);
        QCOMPARE(subtitle->property("text").toString(),
                 QStringLiteral("You cleared the board first!"));
    }

    // An online PLAY AGAIN asks for a rematch without charging; a lost connection goes back to
    // the lobby (or out of the screen when there is none).
    void playAgainOnline() {
        QFETCH(bool, connected);
        QFETCH(bool, withLobby);
        QFETCH(qint64, balance);
        QFETCH(QStringList, expectedCalls);
        QFETCH(QStringList, expectedActions);
        QVERIFY(loadRace());
        root()->setProperty("withLobby", withLobby);
        setSharedOrbBalance(balance);
        duel()->setProperty("duelModeName", QStringLiteral("online"));
        // A plain map serves as the transport, since QML reads its entries as properties. Here
        // isConnected is the one entry supplied.
        duel()->setProperty("transport", QVariantMap{{QStringLiteral("isConnected"), connected}});
        setState("finished", "opponent");
        QVERIFY(waitArmed());
        m_view->click(item(QStringLiteral("playAgainButton")));
        QCOMPARE(calls(), expectedCalls);
        QCOMPARE(actions(), expectedActions);
        // The same in each row: asking for a rematch takes no Orbs, whether the request goes out,
        // is blocked or finds the connection lost.
        QCOMPARE(EconomyManager::shared().orbBalance(), balance);
    }
    void playAgainOnline_data() {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("withLobby");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QStringList>("expectedCalls");
        QTest::addColumn<QStringList>("expectedActions");
        QTest::newRow("connected")
            << true << true << qint64{5} << QStringList{"playAgain"} << QStringList{};
        // The fee is checked although it is not charged at this point: with 4 Orbs the request is
        // not made, and the player leaves as in a bot duel.
        QTest::newRow("connected, 4 Orbs") << true << true << qint64{4} << QStringList{"leaveDuel"}
                                           << QStringList{"back", "blockedByOrbs"};
        // 20 Orbs rule out a shortage, so the outcome rests on the lost connection alone. This row
        // and the next differ just in withLobby, which decides between returning to the lobby and
        // going back.
        QTest::newRow("lost") << false << true << qint64{20} << QStringList{"leaveDuel"}
                              << QStringList{"backToLobby"};
        QTest::newRow("lost, no lobby")
            << false << false << qint64{20} << QStringList{"leaveDuel"} << QStringList{"back"};
    }

    // Waiting for an answer: only Cancel, which leaves (declining online). Asked: Accept and
    // Decline, with the fee's rule. Each change of the state disarms the buttons again.
    void theRematchStates() {
        QVERIFY(loadRace());
        duel()->setProperty("duelModeName", QStringLiteral("online"));
        duel()->setProperty("transport", QVariantMap{{QStringLiteral("isConnected"), true}});
        setState("finished", "localPlayer");
        // Stays true through the state changes below. The notice must be hidden again once the
        // state is rematchWaiting, so its visibility depends on the state as well as on this flag.
        duel()->setProperty("rematchTimedOut", true);
        QVERIFY(waitArmed());
        QVERIFY(item(QStringLiteral("rematchTimedOut"))->isVisible());

        setState("rematchWaiting", "localPlayer");
        QQuickItem* card = item(QStringLiteral("duelResult"));
        // Read straight after the state change with no event loop in between, so the disarm has to
        // happen within the change itself. A delay would leave a moment in which a click meant for
        // the old button lands on a new one.
        QVERIFY(!card->property("armed").toBool());
        QVERIFY(!item(QStringLiteral("playAgainButton"))->isVisible());
        QVERIFY(!item(QStringLiteral("rematchTimedOut"))->isVisible());
        QVERIFY(item(QStringLiteral("cancelRematchButton"))->isVisible());
        QVERIFY(!item(QStringLiteral("acceptRematchButton"))->isVisible());
        QVERIFY(waitArmed());
        m_view->grabAndKeep(QStringLiteral("duel-result-waiting"));

        setState("rematchReceived", "localPlayer");
        QVERIFY(!card->property("armed").toBool());
        QVERIFY(!item(QStringLiteral("cancelRematchButton"))->isVisible());
        QVERIFY(item(QStringLiteral("acceptRematchButton"))->isVisible());
        QVERIFY(item(QStringLiteral("declineRematchButton"))->isVisible());
        QVERIFY(waitArmed());
        m_view->grabAndKeep(QStringLiteral("duel-result-received"));
        m_view->click(item(QStringLiteral("acceptRematchButton")));
        // Logging the call does not move the duel to another state, so the card stays in
        // rematchReceived and stays armed. The steps below can click again without waiting.
        QCOMPARE(calls(), QStringList{QStringLiteral("acceptRematch")});

        clearLogs();
        // One Orb short of the fee, so Accept turns into a refusal: the peer is declined, the
        // player returns to the lobby, and the shortage is reported last.
        setSharedOrbBalance(4);
        m_view->click(item(QStringLiteral("acceptRematchButton")));
        QCOMPARE(calls(), QStringList{QStringLiteral("declineRematch")});
        QCOMPARE(actions(), (QStringList{"backToLobby", "blockedByOrbs"}));

        clearLogs();
        m_view->click(item(QStringLiteral("declineRematchButton")));
        QCOMPARE(calls(), QStringList{QStringLiteral("declineRematch")});
        QCOMPARE(actions(), QStringList{QStringLiteral("backToLobby")});

        clearLogs();
        setState("rematchWaiting", "");
        QVERIFY(waitArmed());
        // With no winner set, a waiting card reads as the player's win; the same empty winner in
        // rematchReceived gives DEFEAT below.
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("VICTORY"));
        m_view->click(item(QStringLiteral("cancelRematchButton")));
        QCOMPARE(calls(), QStringList{QStringLiteral("declineRematch")});
        // Cancel and Decline make the same call to the duel but part ways on the screen: Cancel
        // goes back, Decline goes to the lobby.
        QCOMPARE(actions(), QStringList{QStringLiteral("back")});
        // Asked with no winner known: the card reads as the opponent's.
        setState("rematchReceived", "");
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("DEFEAT"));
    }

    // Two bots watched: never a result card, and the player's board takes no clicks.
    void noCardWhileWatching() {
        QVERIFY(loadRace());
        // Set before the state. In the other order the race would finish with watching still off,
        // and the card could load.
        duel()->setProperty("isSpectating", true);
        setState("finished", "opponent");
        QVERIFY(!item(QStringLiteral("resultLoader"))->property("active").toBool());
        QCOMPARE(item(QStringLiteral("playerName"))->property("text").toString(),
                 QStringLiteral("BOT A"));
        QCOMPARE(item(QStringLiteral("opponentName"))->property("text").toString(),
                 QStringLiteral("BOT B"));
    }

    // --- The layouts

    void sideBySideFollowsTheScreensShape() {
        QFETCH(QSizeF, screen);
        QFETCH(QString, layout);
        QVERIFY(loadRace());
        QQuickItem* area = item(QStringLiteral("duelBoardArea"));
        // Overrides the size that the choice of layout reads, without resizing the window. The
        // panels still take their sizes from the area itself, which is why the checks below
        // compare with area->width() and not with the screen.
        area->setProperty("screenSize", screen);
        QCOMPARE(area->property("layoutName").toString(), layout);
        QQuickItem* player = item(QStringLiteral("playerPanel"));
        QQuickItem* opponent = item(QStringLiteral("opponentPanel"));
        if (layout == QStringLiteral("row")) {
            QCOMPARE(player->width(), opponent->width());
            QCOMPARE(player->height(), area->height());
            // Two equal panels and 10 points of fixed spacing fill the area exactly: an area 1010
            // wide would give two panels of 500.
            QCOMPARE(player->width() * 2 + 4 + 4 + 2, area->width());
            m_view->grabAndKeep(QStringLiteral("duel-side-by-side"));
        } else {
            QCOMPARE(player->height(), opponent->height());
            QCOMPARE(player->width(), area->width());
            // Both corners are mapped to scene coordinates, because positions relative to
            // different parents could not be compared.
            QVERIFY(player->mapToScene({0, 0}).y() < opponent->mapToScene({0, 0}).y());
        }
    }
    void sideBySideFollowsTheScreensShape_data() {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QString>("layout");
        QTest::newRow("wide") << QSizeF(1280, 720) << "row";
        QTest::newRow("tall") << QSizeF(720, 1280) << "column";
        // The tie goes to the column: a row needs a screen wider than it is high.
        QTest::newRow("square") << QSizeF(800, 800) << "column";
    }

    void thePictureInPictureCard() {
        QFETCH(double, screenWidth);
        QFETCH(double, width);
        QVERIFY(loadRace());
        duel()->setProperty("usePiPLayout", true);
        QQuickItem* area = item(QStringLiteral("duelBoardArea"));
        area->setProperty("screenSize", QSizeF(screenWidth, 720));
        QQuickItem* card = item(QStringLiteral("pipCard"));
        QVERIFY(card->isVisible());
        // The card takes 28% of the screen's width, up to 130. 300 gives 84, 464 gives 129.92 just
        // under the limit, and 1280 would give 358.4 and is held at 130. The height is 1.3 times
        // the width, so 84 gives 109.2.
        QVERIFY(qAbs(card->width() - width) < 1e-9);
        QVERIFY(qAbs(card->height() - 1.3 * width) < 1e-9);
        // The card lies over the player's board and takes no room from it, so the board keeps the
        // full width.
        QCOMPARE(item(QStringLiteral("playerPanel"))->width(), area->width());
    }
    void thePictureInPictureCard_data() {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<double>("width");
        QTest::newRow("300 wide") << 300.0 << 84.0;
        QTest::newRow("464 wide") << 464.0 << 464 * 0.28;
        QTest::newRow("1280 wide") << 1280.0 << 130.0;
    }

    // The card is dragged by its header only, and only by 10 points or more; a drag on its body
    // reaches the player's board. The percentage follows the opponent's board.
    void draggingTheCard() {
        QVERIFY(loadRace());
        duel()->setProperty("usePiPLayout", true);
        QQuickItem* card = item(QStringLiteral("pipCard"));
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(item(QStringLiteral("pipPercent"))->property("text").toString(),
                 QStringLiteral("0%"));
        m_view->grabAndKeep(QStringLiteral("duel-picture-in-picture"));
        // Taken once the card is visible; the drags below are measured against this place.
        const QPointF start = card->position();
        QQuickItem* header = item(QStringLiteral("pipHeader"));
        // The middle of the header in window coordinates. It is worked out once and used for two
        // drags, which holds because the first drag must leave the card where it is.
        const QPoint grip =
            header->mapToScene({header->width() / 2, header->height() / 2}).toPoint();
        QQuickWindow* window = m_view->window();
        // Presses, moves in five steps and releases at the end point. For a drag of (-200, 120)
        // each step is (-40, 24), so the handler sees a gradual movement and not a single jump.
        const auto drag = [&](QPoint from, QPoint by) {
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 5; ++step) {
                QTest::mouseMove(window, from + by * step / 5);
            }
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + by);
        };
        drag(grip, {6, 5});
        // (6, 5) is about 7.8 points in a straight line, below the 10 needed. The sum of the two
        // axes is 11, so a threshold measured that way would have moved the card.
        QCOMPARE(card->position(), start);
        drag(grip, {-200, 120});
        // The card moves by the whole distance; the first 10 points used to recognise the drag are
        // not lost.
        QCOMPARE(card->position(), start + QPointF(-200, 120));
        // On release the running offset returns to zero while the card keeps its new place, so the
        // next drag does not start with a leftover offset.
        QCOMPARE(item(QStringLiteral("duelBoardArea"))->property("pipDragDelta").toPointF(),
                 QPointF(0, 0));
        // The body lets the drag through: the card stays, the board under it sees the press.
        const QPointF moved = card->position();
        // 70% of the way down the card, below the header, so the press lands on the body.
        const QPoint body = card->mapToScene({card->width() / 2, card->height() * 0.7}).toPoint();
        drag(body, {-150, 0});
        QCOMPARE(card->position(), moved);
        // Switching the layout away and back keeps where the card rests.
        duel()->setProperty("usePiPLayout", false);
        QVERIFY(!card->isVisible());
        duel()->setProperty("usePiPLayout", true);
        QCOMPARE(card->position(), moved);
    }

    // Both banners at once, the sent one above the received one.
    void thePowerUpBanners() {
        QVERIFY(loadRace());
        duel()->setProperty("lastPowerUpSent", QStringLiteral("Tile Freeze"));
        duel()->setProperty("lastPowerUpSentTitle", QStringLiteral("Tile Freeze"));
        duel()->setProperty("lastPowerUpReceived", QStringLiteral("Shuffle Storm"));
        duel()->setProperty("lastPowerUpReceivedTitle", QStringLiteral("Shuffle Storm"));
        QQuickItem* sent = item(QStringLiteral("sentBanner"));
        QQuickItem* received = item(QStringLiteral("receivedBanner"));
        QTRY_VERIFY(sent->isVisible() && received->isVisible());
        QTRY_VERIFY(sent->mapToScene({0, 0}).y() < received->mapToScene({0, 0}).y());
        m_view->grabAndKeep(QStringLiteral("duel-banners"));
        // Clears one side only. The received banner must stay, which shows that each banner
        // follows its own property.
        duel()->setProperty("lastPowerUpSent", QString());
        QTRY_VERIFY(!sent->isVisible());
        QVERIFY(received->isVisible());
    }

    // The bar: progress from the boards, a combo badge only above 1, a long name on one line.
    void theHeadsUpBar() {
        QVERIFY(loadRace());
        QQuickItem* fill = item(QStringLiteral("playerProgress"))
                               ->findChild<QQuickItem*>(QStringLiteral("progressFill"));
        QVERIFY(!fill->isVisible());
        QCOMPARE(item(QStringLiteral("playerCombo"))
                     ->findChild<QQuickItem*>(QStringLiteral("comboText"))
                     ->property("text")
                     .toString(),
                 QString());
        DivozizViewModel* player = board("playerVM");
        // A pair is matched on the board itself, so the bar has to pick up the progress from the
        // model; no progress value is set by hand.
        const auto pair = connect::testing::firstPair(*player);
        QVERIFY(pair);
        QVERIFY(connect::testing::matchPair(*player, pair->first, pair->second));
        QTRY_VERIFY(fill->isVisible() && fill->width() > 0);
        QVERIFY(fill->width() < 200);
        duel()->setProperty("opponentLabel", QString(300, QChar(u'W')));
        QQuickItem* name = item(QStringLiteral("opponentName"));
        // Either outcome is accepted, because the width of 300 letters depends on the font: the
        // name is cut short, or it fits within 200. The line count then rules out wrapping.
        QVERIFY(name->property("truncated").toBool() || name->width() <= 200);
        QCOMPARE(name->property("lineCount").toInt(), 1);
    }

    // --- The lobby

    void nobodyAround() {
        QVERIFY(load("LobbyFixture.qml"));
        QObject* multipeer = root()->property("multipeer").value<QObject*>();
        // Loading the lobby is enough to start the search, without a click. This entry therefore
        // leads the call log in the other lobby tests too, unless they clear it.
        QCOMPARE(multipeer->property("calls").toStringList(), QStringList{"start(connect)"});
        QVERIFY(item(QStringLiteral("botCard"))->isVisible());
        QVERIFY(item(QStringLiteral("searchingLine"))->isVisible());
        QVERIFY(!item(QStringLiteral("challengersHeader"))->isVisible());
        QVERIFY(!item(QStringLiteral("matchedLine"))->isVisible());
        m_view->grabAndKeep(QStringLiteral("duel-lobby"));
    }

    // The slider sets the level the bot card starts with; the card charges the fee or sounds
    // the error and starts nothing.
    void theBotCard() {
        QFETCH(qint64, balance);
        QFETCH(QStringList, expectedActions);
        QFETCH(QVariantList, expectedEffects);
        QVERIFY(load("LobbyFixture.qml"));
        setSharedOrbBalance(balance);
        QObject* lobby = root()->property("lobby").value<QObject*>();
        // Sets the level on the lobby directly, so this test does not depend on the slider's
        // geometry. The same 7 must show in the card's text and arrive in the logged bot(7).
        lobby->setProperty("botLevel", 7.0);
        QCOMPARE(item(QStringLiteral("botCard"))->property("detail").toString(),
                 QStringLiteral("Lv.7 — Master"));
        m_view->click(item(QStringLiteral("botCard")));
        QCOMPARE(actions(), expectedActions);
        QCOMPARE(root()->property("effects").toList(), expectedEffects);
        // The fee is 5: 12 Orbs become 7, while 4 are too few and stay 4.
        QCOMPARE(EconomyManager::shared().orbBalance(), balance >= 5 ? balance - 5 : balance);
    }
    void theBotCard_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QStringList>("expectedActions");
        QTest::addColumn<QVariantList>("expectedEffects");
        // The level is handed over before the race is started, and the list comparison checks that
        // order.
        QTest::newRow("12 Orbs") << qint64{12} << QStringList{"bot(7)", "startLocal"}
                                 << QVariantList{};
        QTest::newRow("4 Orbs") << qint64{4} << QStringList{} << QVariantList{2};
    }

    void theLevelSlider() {
        QVERIFY(load("LobbyFixture.qml"));
        QQuickItem* slider = item(QStringLiteral("lobbyLevelSlider"));
        // The slider's right end is level 10.
        const QPoint end =
            slider->mapToScene({slider->width() - 2, slider->height() / 2}).toPoint();
        // Two points in from the right edge, so the click lands on the slider. The level must
        // still come out as exactly 10.
        QTest::mouseClick(m_view->window(), Qt::LeftButton, Qt::NoModifier, end);
        QObject* lobby = root()->property("lobby").value<QObject*>();
        QCOMPARE(lobby->property("level").toInt(), 10);
        QCOMPARE(item(QStringLiteral("botCard"))->property("detail").toString(),
                 QStringLiteral("Lv.10 — Grandmaster"));
    }

    // Invitations come first, each player once; names lose their tag; clicks invite and accept.
    void theNearbyLists() {
        QVERIFY(load("LobbyFixture.qml"));
        QObject* multipeer = root()->property("multipeer").value<QObject*>();
        multipeer->setProperty("discoveredPeers",
                               peers({{"a", "Ada ~1f2e"}, {"b", "Bo"}, {"c", "<b>Cy</b> ~x ~y"}}));
        // Bo is now in both lists. The invitation wins: he has a challenger row and no nearby row,
        // so he is not offered twice.
        multipeer->setProperty("pendingInvitations", peers({{"b", "Bo"}}));
        QTRY_VERIFY(item(QStringLiteral("challengersHeader"))->isVisible());
        QVERIFY(item(QStringLiteral("challenger:b")));
        QVERIFY(!item(QStringLiteral("nearbyPeer:b")));
        QVERIFY(!item(QStringLiteral("searchingLine"))->isVisible());
        QQuickItem* ada = item(QStringLiteral("nearbyPeer:a"));
        QCOMPARE(ada->property("title").toString(), QStringLiteral("Ada"));
        // Both tags are gone from "<b>Cy</b> ~x ~y", so the name is cut at the first tag and not
        // at the last. The angle brackets stay as part of the name.
        QCOMPARE(item(QStringLiteral("nearbyPeer:c"))->property("title").toString(),
                 QStringLiteral("<b>Cy</b>"));
        m_view->grabAndKeep(QStringLiteral("duel-lobby-nearby"));
        m_view->click(ada);
        // An invitation is accepted by the button inside its row, whereas a nearby player is
        // invited by a click on the row itself.
        m_view->click(item(QStringLiteral("challenger:b"))
                          ->findChild<QQuickItem*>(QStringLiteral("acceptButton")));
        QCOMPARE(multipeer->property("calls").toStringList(),
                 (QStringList{"start(connect)", "invite(a)", "accept(b)"}));
        // Only invitations, nobody else found: no rows and no searching line under NEARBY.
        multipeer->setProperty("discoveredPeers", peers({{"b", "Bo"}}));
        QTRY_VERIFY(!item(QStringLiteral("nearbyPeer:a")));
        // Bo is still discovered, though he is listed under the challengers, so the search did
        // find somebody and the line stays hidden even with no nearby rows.
        QVERIFY(!item(QStringLiteral("searchingLine"))->isVisible());
        // Connected without a name yet: the lists stay; with a name, the matched line.
        multipeer->setProperty("pendingInvitations", QVariantList{});
        multipeer->setProperty("isConnected", true);
        // With his invitation withdrawn, Bo returns to the nearby rows. Being connected does not
        // hide them until the remote name is known.
        QTRY_VERIFY(item(QStringLiteral("nearbyPeer:b")));
        multipeer->setProperty("remotePlayerName", QStringLiteral("Bo ~77aa"));
        QTRY_VERIFY(item(QStringLiteral("matchedLine"))->isVisible());
        QVERIFY(!item(QStringLiteral("nearbyPeer:b")));
        // The message carries markup on purpose: the check on the text format below makes sure it
        // is shown as plain text.
        multipeer->setProperty("error", QStringLiteral("<i>Advertising failed</i>"));
        QQuickItem* error = item(QStringLiteral("lobbyError"));
        QTRY_VERIFY(error->isVisible());
        QCOMPARE(error->property("textFormat").toInt(), 0);  // Text.PlainText
    }

    // A peer named with markup: the lobby's lists and matched line, the heads-up bar, the boards
    // in both layouts and the result card draw the name as it stands and fetch nothing.
    void aMarkupNameIsDrawnAsItStands() {
        MarkupName peer;
        // Each screen shows the name at least `atLeast` times, never as markup, fetching nothing.
        const auto drawnAsItStands = [&](const char* screen, int atLeast) {
            const MarkupName::Shown shown = peer.shownUnder(m_view->window()->contentItem());
            // Lets some frames pass before it answers, so that a request started by drawing the
            // name has a chance to show up. The helper returns true for no request, hence the
            // negation.
            const bool fetched = !peer.noRequestAfterFrames(*m_view);
            // The minimum count matters as much as the other two conditions: without it a screen
            // that does not show the name at all would pass.
            if (shown.items.size() >= atLeast && shown.asMarkup == 0 && !fetched) {
                return true;
            }
            qWarning().noquote() << screen << shown.items.join(QStringLiteral(", "))
                                 << (fetched ? "fetched" : "");
            return false;
        };

        QVERIFY(load("LobbyFixture.qml"));
        QObject* multipeer = root()->property("multipeer").value<QObject*>();
        multipeer->setProperty("discoveredPeers",
                               peers({{"a", qPrintable(peer.name() + " ~1f2e")}}));
        multipeer->setProperty("pendingInvitations", peers({{"b", qPrintable(peer.name())}}));
        QTRY_VERIFY(item(QStringLiteral("challenger:b")) && item(QStringLiteral("nearbyPeer:a")));
        // At least two, one row among the challengers and one among the nearby players. They have
        // different ids, so neither row replaces the other.
        QVERIFY(drawnAsItStands("lobby lists", 2));
        multipeer->setProperty("pendingInvitations", QVariantList{});
        multipeer->setProperty("isConnected", true);
        multipeer->setProperty("remotePlayerName", peer.name() + QStringLiteral(" ~77aa"));
        QTRY_VERIFY(item(QStringLiteral("matchedLine"))->isVisible());
        QVERIFY(drawnAsItStands("lobby matched", 1));

        // Replaces the lobby's view with the race screen; the multipeer pointer above belongs to
        // the old root and must not be used from here on.
        QVERIFY(loadRace());
        duel()->setProperty("duelModeName", QStringLiteral("online"));
        duel()->setProperty("opponentLabel", peer.name());
        QTRY_COMPARE(item(QStringLiteral("opponentName"))->property("text").toString(),
                     peer.name());
        QVERIFY(drawnAsItStands("heads-up bar and boards", 1));
        duel()->setProperty("usePiPLayout", true);
        QTRY_VERIFY(item(QStringLiteral("pipName")) &&
                    item(QStringLiteral("pipName"))->isVisible());
        QVERIFY(drawnAsItStands("picture in picture", 2));
        // Both outcomes are drawn in turn, since the card's wording depends on the winner. The
        // second pass changes the winner while the state is already finished.
        for (const char* winner : {"opponent", "localPlayer"}) {
            setState("finished", winner);
            QTRY_VERIFY(item(QStringLiteral("duelResult")));
            QVERIFY2(drawnAsItStands("result card", 1), winner);
        }
        QCOMPARE(peer.requests(), 0);
    }

    // Cancel stops matchmaking, disconnects and closes; hiding the lobby stops discovery unless
    // a session is open.
    void cancelAndHide() {
        QVERIFY(load("LobbyFixture.qml"));
        QObject* multipeer = root()->property("multipeer").value<QObject*>();
        m_view->click(item(QStringLiteral("lobbyCancel")));
        QCOMPARE(actions(), (QStringList{"cancelMatchmaking", "cancel"}));
        // The first entry comes from loading the lobby; the click itself adds one disconnect.
        QCOMPARE(multipeer->property("calls").toStringList(),
                 (QStringList{"start(connect)", "disconnect"}));
        multipeer->setProperty("calls", QVariantList{});
        root()->setProperty("shown", false);
        QCOMPARE(multipeer->property("calls").toStringList(), QStringList{"disconnect"});
        root()->setProperty("shown", true);
        multipeer->setProperty("isConnected", true);
        root()->setProperty("shown", false);
        // The second hiding adds nothing. The log holds the disconnect from the first, without a
        // session, and the start from showing the lobby again. A further disconnect would mean
        // that hiding had closed the open session.
        QCOMPARE(multipeer->property("calls").toStringList(),
                 (QStringList{"disconnect", "start(connect)"}));
    }

    // --- The result card's own lines

    void theSidesLines() {
        QFETCH(QVariantMap, inputs);
        QFETCH(QStringList, rows);
        QVERIFY(load("ResultCardFixture.qml"));
        QObject* card = root()->property("card").value<QObject*>();
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            // Overrides the properties named in the row and leaves the others as the fixture set
            // them. They are written one at a time in key order, so the card passes through mixed
            // states; the sections are read after the last write.
            card->setProperty(it.key().toUtf8().constData(), it.value());
        }
        QStringList shown;
        // Flattens the sections into lines that are easy to compare: a header becomes "# " and its
        // text, a row becomes "label = value", and a section without a header adds just its rows.
        for (const QVariant& section : card->property("sections").toList()) {
            const QVariantMap map = section.toMap();
            if (!map.value(QStringLiteral("header")).toString().isEmpty()) {
                shown.append(QStringLiteral("# ") + map.value(QStringLiteral("header")).toString());
            }
            for (const QVariant& row : map.value(QStringLiteral("rows")).toList()) {
                const QVariantMap r = row.toMap();
                shown.append(r.value(QStringLiteral("label")).toString() + QStringLiteral(" = ") +
                             r.value(QStringLiteral("value")).toString());
            }
        }
        QCOMPARE(shown, rows);
        QTest::qWait(100);
        // Turns the row's tag into a file name. "overlay, tie" has its comma replaced by a space,
        // the double space folded to one, and the rest joined by a dash: "overlay-tie".
        m_view->grabAndKeep(QStringLiteral("duel-card-%1")
                                .arg(QString::fromLatin1(QTest::currentDataTag())
                                         .replace(u',', u' ')
                                         .simplified()
                                         .replace(u' ', u'-')));
    }
    void theSidesLines_data() {
        QTest::addColumn<QVariantMap>("inputs");
        QTest::addColumn<QStringList>("rows");
        const QVariantList hand{QVariantMap{{"label", "All Pungs"}, {"value", "3 faan"}}};
        // Times are minutes and seconds with no hours: 125 s is 2:05 and 3600 s is 60:00.
        QTest::newRow("times and points")
            << QVariantMap{{"playerTime", 125},
                           {"playerScore", 340},
                           {"botTime", 3600},
                           {"botScore", 10}}
            << QStringList{"YOU = 2:05 · 340 pts", "BOT Lv.5 = 60:00 · 10 pts"};
        // Without times the rows hold the bare score, and a side that did not finish reads "no
        // win" in place of "did not finish".
        QTest::newRow("classic") << QVariantMap{{"showTime", false},
                                                {"playerScore", 1280},
                                                {"opponentFinished", false}}
                                 << QStringList{"YOU = 1280", "BOT Lv.5 = no win"};
        QTest::newRow("did not finish")
            << QVariantMap{{"playerFinished", false}}
            << QStringList{"YOU = did not finish", "BOT Lv.5 = 0:00 · 0 pts"};
        // In the overlay style a tie without a hand has no lines at all, where the card's usual
        // style lists both sides.
        QTest::newRow("overlay, tie")
            << QVariantMap{{"overlayStyle", true}, {"winner", "tie"}} << QStringList{};
        // The overlay lists the winner's side alone. It shows time and points even with
        // playerFinished false: 61 s reads as 1:01.
        QTest::newRow("overlay, win unfinished")
            << QVariantMap{{"overlayStyle", true}, {"playerFinished", false}, {"playerTime", 61}}
            << QStringList{"YOU = 1:01 · 0 pts"};
        // In a tie the hand is credited to the opponent, so the header carries the opponent's name
        // and not "YOUR".
        QTest::newRow("overlay, tie with hand")
            << QVariantMap{{"overlayStyle", true}, {"winner", "tie"}, {"scoreCard", hand}}
            << QStringList{"# BOT LV.5'S HAND", "All Pungs = 3 faan"};
        // The opponent's name is upper-cased with the rest of the caption.
        QTest::newRow("their hand, a name in lower case")
            << QVariantMap{{"winner", "opponent"},
                           {"playerFinished", false},
                           {"opponentName", "vm"},
                           {"scoreCard", hand},
                           {"showTime", false}}
            << QStringList{"YOU = no win", "vm = 0", "# VM'S HAND", "All Pungs = 3 faan"};
        // An empty list gives no header either, so a caller may pass a hand with no entries.
        QTest::newRow("empty hand")
            << QVariantMap{{"scoreCard", QVariantList{}}, {"showTime", false}}
            << QStringList{"YOU = 0", "BOT Lv.5 = 0"};
        QTest::newRow("our hand") << QVariantMap{{"scoreCard", hand}, {"showTime", false}}
                                  << QStringList{"YOU = 0", "BOT Lv.5 = 0", "# YOUR HAND",
                                                 "All Pungs = 3 faan"};
    }

    void subtitlesAndTitles() {
        QVERIFY(load("ResultCardFixture.qml"));
        QObject* card = root()->property("card").value<QObject*>();
        // Kept for the whole test: the card stays loaded, and the changes below must reach the
        // same item through its bindings.
        QQuickItem* subtitle = item(QStringLiteral("resultSubtitle"));
        QCOMPARE(subtitle->property("text").toString(),
                 QStringLiteral("You cleared the board first!"));
        card->setProperty("winner", QStringLiteral("opponent"));
        QCOMPARE(subtitle->property("text").toString(),
                 QStringLiteral("The bot was faster this time."));
        card->setProperty("isOnline", true);
        QCOMPARE(subtitle->property("text").toString(),
                 QStringLiteral("Your opponent was faster this time."));
        card->setProperty("winner", QStringLiteral("tie"));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("DRAW"));
        // An empty custom subtitle is still a custom one: the line goes blank and does not fall
        // back to the text for a draw.
        card->setProperty("customSubtitle", QString());
        QCOMPARE(subtitle->property("text").toString(), QString());
        QVERIFY(!item(QStringLiteral("reviewTableButton")));
    }

    // Two changes of the rematch state 1.0 s apart: the buttons respond again 1.5 s after the
    // first, 0.5 s after the second.
    void overlappingDisarms() {
        QVERIFY(load("ResultCardFixture.qml"));
        QObject* card = root()->property("card").value<QObject*>();
        // Lets the disarm from the card's first appearance run out, so that its wait cannot be
        // taken for one of the two measured below.
        QVERIFY(QTest::qWaitFor([&] { return card->property("armed").toBool(); }, kStateWaitMs));
        QElapsedTimer since;
        card->setProperty("rematchState", QStringLiteral("waiting"));
        since.start();
        QVERIFY(!card->property("armed").toBool());
        // Shorter than the 1.5 s disarm, so the first wait is still pending when the second change
        // arrives.
        QTest::qWait(1000);  // the card's waits run on the clock
        card->setProperty("rematchState", QStringLiteral("received"));
        const qint64 second = since.elapsed();
        QVERIFY(!card->property("armed").toBool());
        QVERIFY(QTest::qWaitFor([&] { return card->property("armed").toBool(); }, kStateWaitMs));
        // Armed by the first wait: 1.5 s after the first change, before the second's would end.
        const qint64 elapsed = since.elapsed();
        // The bounds allow 50 ms of slack on 1500. If the second change came at 1003 ms, arming at
        // about 1500 lies between 1450 and 2453 and passes, while a wait counted from the second
        // change would end near 2503 and fail.
        QVERIFY2(
            elapsed >= 1450 && elapsed < second + 1450,
            qPrintable(QStringLiteral("%1 ms, second change at %2 ms").arg(elapsed).arg(second)));
        // Accept without an action does nothing; with REVIEW TABLE given, it leads the row.
        card->setProperty("acceptRematchHandler", QVariant());
        // The card is armed and in the received state, so this click does reach Accept; the empty
        // log is due to the missing handler and not to the disarm.
        m_view->click(item(QStringLiteral("acceptRematchButton")));
        QVERIFY(actions().isEmpty());
    }
};

DIVOZIZ_VIEWTEST_MAIN(DuelScreensTest)
#include "tst_DuelScreens.moc"
