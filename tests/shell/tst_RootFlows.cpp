// The root view's flows and router over stand-in modes: which screen shows, what a menu entry
// opens, the fee checked at the menu and paid when an opponent is found, the lobby whose
// starters the transports run, Watch Bot Play, and the requested settings tab.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "foundation/EconomyManager.h"
#include "online/GameCenterManager.h"
#include "online/LoopbackMatch.h"
#include "shell/ModeRegistry.h"
#include "shell/RootFlows.h"
#include "shell/ScreenRouter.h"
#include "support/TestSupport.h"

namespace {

// One row of the table that init() turns into a ModeEntry. The key doubles as the title, and the
// two flags choose between the shared component and null. The fee also decides whether the entry
// plays online: "duel" with 5 does, while "soloFour" has a lobby but a fee of 0 and does not.
struct StandIn {
    const char* key;
    bool screen;
    bool lobby;
    int fee;
    const char* settingsTab;
};

// The game's keys, each with a screen, Connect on the root view's own screens, a paid duel
// with a lobby, and one mode this build does not have.
const StandIn kModes[] = {
    {"connect", false, false, 0, "Connect"},
    {"solo", true, false, 0, "Classic"},
    {"duel", true, true, 5, ""},
    {"soloDuel", true, true, 5, ""},
    {"bump", true, false, 0, ""},
    {"soloFour", true, true, 0, ""},
    {"match", true, false, 0, "Match"},
    {"standIn", true, false, 0, ""},
    {"unbuilt", false, false, 0, ""},
};

}  // namespace

// Each test function, and each data row, gets a fresh economy, registry, flows and router from
// init(), so open screens and lobbies cannot leak from one test to the next. Only the defaults and
// the QML engine live as long as the class. The tests drive RootFlows and read the outcome from
// its properties, its signals and the router's route.
class RootFlowsTest : public QObject {
    Q_OBJECT

private:
    // Declared first, so it is constructed before everything below and destroyed after it. It is
    // not renewed between tests, so the tests that check a balance set one first.
    TemporaryDefaults m_defaults;
    // Must stay above m_component, which is built on this engine: members are destroyed in reverse
    // order, so the component goes first.
    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<EconomyManager> m_economy;
    std::unique_ptr<ModeRegistry> m_modes;
    // Borrowed pointers: the registry is the parent of every entry and deletes them with itself.
    // They dangle from cleanup() until the next init() clears the map.
    std::map<QString, ModeEntry*> m_entries;
    std::unique_ptr<RootFlows> m_flows;
    std::unique_ptr<ScreenRouter> m_router;

    void setBalance(qint64 balance) { setOrbBalance(*m_economy, balance); }
    // at() throws for a key that is not in kModes, where operator[] would quietly insert a null
    // entry.
    ModeEntry* entry(const char* key) { return m_entries.at(QString::fromLatin1(key)); }

private Q_SLOTS:
    // Builds from the bottom up, because each object is handed raw pointers to those before it:
    // entries need the component and the registry, the flows need the economy and the registry,
    // and the router needs the flows.
    void init() {
        m_component = std::make_unique<QQmlComponent>(&m_engine);
        // One minimal component serves as the screen and the lobby of every mode that has them.
        // The tests only depend on whether an entry's component is null, so a plain QtObject
        // without visuals is enough.
        m_component->setData("import QtQml\nQtObject {}", QUrl());
        m_economy = std::make_unique<EconomyManager>();
        m_modes = std::make_unique<ModeRegistry>();
        m_entries.clear();
        for (const StandIn& mode : kModes) {
            // The registry is the QObject parent, so resetting m_modes also deletes the entries.
            auto* entry = new ModeEntry(m_modes.get());
            entry->setKey(QString::fromLatin1(mode.key));
            entry->setTitle(QString::fromLatin1(mode.key));
            entry->setMenuGroup(QStringLiteral("main"));
            entry->setFee(mode.fee);
            entry->setSettingsTab(QString::fromLatin1(mode.settingsTab));
            entry->setScreen(mode.screen ? m_component.get() : nullptr);
            entry->setLobby(mode.lobby ? m_component.get() : nullptr);
            // True for "duel" and "soloDuel" alone. A test that needs a paid mode which cannot
            // play online switches this off for itself.
            entry->setPlaysOnline(mode.fee > 0);
            // Connect has no screen component, yet the build does offer it, so it is marked
            // available by hand. "unbuilt" also has no screen but gets no such mark, which is the
            // difference the registry test relies on.
            if (entry->key() == u"connect") {
                entry->setAvailable(true);
            }
            // add() returns false for a key already taken, so a duplicate row in kModes stops
            // here, and the test function is not run on a half-filled registry.
            QVERIFY(m_modes->add(entry));
            m_entries[entry->key()] = entry;
        }
        // These two flags give theChromeFollowsTheRoute something to tell apart: "duel" shows
        // weather, "bump" has a still backdrop, and "solo" keeps the defaults and is expected to
        // show neither.
        entry("duel")->setShowsWeather(true);
        entry("bump")->setStillBackdrop(true);
        m_flows = std::make_unique<RootFlows>();
        m_flows->setEconomy(m_economy.get());
        m_flows->setModes(m_modes.get());
        m_router = std::make_unique<ScreenRouter>();
        m_router->setFlows(m_flows.get());
    }
    // Takes things down in the reverse of init(), users before what they point to. The component
    // is left for the next init() to replace; by then the entries that referred to it are gone.
    void cleanup() {
        m_router.reset();
        m_flows.reset();
        m_modes.reset();
        m_economy.reset();
    }

    // ------------------------------------------------------------------ routing

    void theFirstOpenScreenInTheFixedOrderIsShown_data() {
        // The keys are opened in the order listed. The rows settle the fixed order pair by pair:
        // "soloDuel" before "match", "match" before "solo", "solo" before "bump", "bump" before
        // "duel", "duel" before "standIn". "soloFour" is compared with "solo" only.
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("gameState");
        QTest::addColumn<QString>("route");
        QTest::newRow("four players over Classic Solo") << QStringList{"solo", "soloFour"} << "menu"
                                                        << "soloFour";
        QTest::newRow("the Classic duel over Match") << QStringList{"match", "soloDuel"} << "menu"
                                                     << "soloDuel";
        QTest::newRow("Match over Classic Solo") << QStringList{"solo", "match"} << "menu"
                                                 << "match";
        QTest::newRow("Classic Solo over Bump") << QStringList{"bump", "solo"} << "menu"
                                                << "solo";
        QTest::newRow("Bump over the Connect duel") << QStringList{"duel", "bump"} << "menu"
                                                    << "bump";
        QTest::newRow("the Connect duel whatever the board says") << QStringList{"duel"} << "won"
                                                                  << "duel";
        QTest::newRow("a mode of its own after the known ones")
            << QStringList{"standIn", "duel"} << "playing"
            << "duel";
        QTest::newRow("a mode of its own") << QStringList{"standIn"} << "playing"
                                           << "standIn";
        QTest::newRow("no mode, a board in play") << QStringList{} << "playing"
                                                  << "connect";
        QTest::newRow("no mode, a board won") << QStringList{} << "won"
                                              << "victory";
        QTest::newRow("no mode, the menu") << QStringList{} << "menu"
                                           << "menu";
    }
    void theFirstOpenScreenInTheFixedOrderIsShown() {
        QFETCH(QStringList, open);
        QFETCH(QString, gameState);
        QFETCH(QString, route);
        m_router->setGameState(gameState);
        for (const QString& key : open) {
            m_flows->showScreen(key);
        }
        // Compared as an ordered list: openScreens() keeps the order of opening, whichever of the
        // screens is routed.
        QCOMPARE(m_flows->openScreens(), open);
        QCOMPARE(m_router->route(), route);
        // Closing every screen gives the window back to the Connect model's state.
        for (const QString& key : open) {
            m_flows->closeScreen(key);
        }
        // With nothing left open, the game state alone decides. For the rows that opened nothing,
        // this repeats the check above.
        QCOMPARE(m_router->route(), gameState == u"playing" ? QStringLiteral("connect")
                                    : gameState == u"won"   ? QStringLiteral("victory")
                                                            : QStringLiteral("menu"));
    }

    void theChromeFollowsTheRoute() {
        struct Case {
            const char* open;  // "" for none
            const char* gameState;
            bool hud, weather, still;
            const char* tab;
        };
        // The Connect tab is offered only while a board is in play, so "menu" and "won" give an
        // empty tab. An open screen outranks the game state: "bump" over "playing" takes Bump's
        // flags and loses the Connect HUD and tab.
        const Case cases[] = {
            {"", "menu", true, true, false, ""},
            {"", "playing", true, true, false, "Connect"},
            {"", "won", true, true, false, ""},
            {"duel", "menu", false, true, false, ""},
            {"bump", "playing", false, false, true, ""},
            {"solo", "menu", false, false, false, "Classic"},
        };
        // All cases share one router. That works because each pass overwrites the game state and
        // closes the screen it opened.
        for (const Case& c : cases) {
            const QString open = QString::fromLatin1(c.open);
            m_router->setGameState(QString::fromLatin1(c.gameState));
            if (!open.isEmpty()) {
                m_flows->showScreen(open);
            }
            const QString name = QStringLiteral("%1 over %2").arg(open, c.gameState);
            QVERIFY2(m_router->connectHud() == c.hud, qPrintable(name));
            QVERIFY2(m_router->weather() == c.weather, qPrintable(name));
            QVERIFY2(m_router->stillBackdrop() == c.still, qPrintable(name));
            QCOMPARE(m_router->settingsTab(), QString::fromLatin1(c.tab));
            if (!open.isEmpty()) {
                m_flows->closeScreen(open);
            }
        }
    }

    void aModeThisBuildLacksIsNeitherOpenedNorRouted() {
        // Has to be registered before the call that logs. The text must match exactly, and the
        // test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "[Flows] no mode unbuilt in this build");
        m_flows->choose(QStringLiteral("unbuilt"));
        QVERIFY(m_flows->openScreens().isEmpty());
        // A screen that loses its mode's screen is no longer routed.
        m_flows->showScreen(QStringLiteral("standIn"));
        QCOMPARE(m_router->route(), QStringLiteral("standIn"));
        // The screen is still open when its component is taken away, so the router has to look at
        // the entry again. No game state was set in this test, and the route falls back to the
        // menu.
        entry("standIn")->setScreen(nullptr);
        QCOMPARE(m_router->route(), QStringLiteral("menu"));
    }

    // ------------------------------------------------------------------ menu entries and fees

    void aMenuEntryOpensItsScreenOrItsLobby() {
        m_flows->choose(QStringLiteral("bump"));
        QCOMPARE(m_flows->openScreens(), QStringList{"bump"});
        m_flows->closeScreen(QStringLiteral("bump"));
        // A mode with both a lobby and a screen opens the lobby first; the screen comes only
        // through enterFromLobby().
        m_flows->choose(QStringLiteral("soloFour"));
        QCOMPARE(m_flows->openLobbies(), QStringList{"soloFour"});
        QVERIFY(m_flows->openScreens().isEmpty());
        QVERIFY(m_flows->onlineMode().isEmpty());  // a free lobby hooks no starters
        m_flows->enterFromLobby(QStringLiteral("soloFour"));
        QVERIFY(m_flows->openLobbies().isEmpty());
        QCOMPARE(m_router->route(), QStringLiteral("soloFour"));
        m_flows->backToLobby(QStringLiteral("soloFour"));
        QCOMPARE(m_flows->openLobbies(), QStringList{"soloFour"});
        // A lobby is not a route of its own: while it is open, the router still reports the menu.
        QCOMPARE(m_router->route(), QStringLiteral("menu"));
    }

    // The two rows sit on either side of the fee of 5, so they pin the comparison: a balance equal
    // to the fee is enough.
    void aPaidModeIsRefusedShortOfItsFee_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<bool>("opens");
        QTest::newRow("4 Orbs") << qint64{4} << false;
        QTest::newRow("5 Orbs") << qint64{5} << true;
    }
    void aPaidModeIsRefusedShortOfItsFee() {
        QFETCH(qint64, balance);
        QFETCH(bool, opens);
        setBalance(balance);
        m_flows->choose(QStringLiteral("duel"));
        // Nothing is charged at the menu.
        QCOMPARE(m_economy->orbBalance(), balance);
        QCOMPARE(m_flows->openLobbies(), opens ? QStringList{"duel"} : QStringList{});
        QCOMPARE(m_flows->showOrbsNeeded(), !opens);
        QCOMPARE(m_flows->orbsNeededFor(), opens ? QString() : QStringLiteral("duel"));
        QCOMPARE(m_flows->onlineMode(), opens ? QStringLiteral("duel") : QString());
        // The notice lowers the refusal when it closes.
        m_flows->setShowOrbsNeeded(false);
        QVERIFY(!m_flows->showOrbsNeeded());
    }

    void aFoundOpponentPaysTheFeeOrIsDropped_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<bool>("starts");
        QTest::newRow("exactly the fee") << qint64{5} << true;
        QTest::newRow("one Orb short") << qint64{4} << false;
    }
    void aFoundOpponentPaysTheFeeOrIsDropped() {
        QFETCH(qint64, balance);
        QFETCH(bool, starts);
        // Exactly the fee, so that choose() opens the lobby in both rows. Only then is the balance
        // set to the row's value, which makes beginOnline() check the fee a second time.
        setBalance(5);
        m_flows->choose(QStringLiteral("duel"));
        setBalance(balance);  // the balance may have fallen while the lobby waited
        // Both spies are made after the lobby has opened, so they count only what beginOnline()
        // emits.
        QSignalSpy started(entry("duel"), &ModeEntry::onlineStarted);
        QSignalSpy refused(m_flows.get(), &RootFlows::connectionRefused);
        m_flows->beginOnline(QStringLiteral("nearby"));
        QCOMPARE(started.count(), starts ? 1 : 0);
        QCOMPARE(refused.count(), starts ? 0 : 1);
        if (starts) {
            QCOMPARE(started.first().first().toString(), QStringLiteral("nearby"));
            // The whole fee is taken at this moment: 5 − 5 = 0.
            QCOMPARE(m_economy->orbBalance(), 0);
            QVERIFY(m_flows->openLobbies().isEmpty());
            QCOMPARE(m_router->route(), QStringLiteral("duel"));
        } else {
            // A refusal names the transport whose peer is to be dropped, takes nothing from the 4
            // Orbs and leaves the lobby open behind the notice.
            QCOMPARE(refused.first().first().toString(), QStringLiteral("nearby"));
            QCOMPARE(m_economy->orbBalance(), 4);
            QCOMPARE(m_flows->openLobbies(), QStringList{"duel"});
            QVERIFY(m_flows->showOrbsNeeded());
            QCOMPARE(m_flows->orbsNeededFor(), QStringLiteral("duel"));
        }
    }

    void theLobbyOpenedLastOwnsTheTransports() {
        // Enough for both duels, so the final 15 shows that two open lobbies still cost one fee,
        // paid by the mode that starts.
        setBalance(20);
        QSignalSpy connectDuel(entry("duel"), &ModeEntry::onlineStarted);
        QSignalSpy classicDuel(entry("soloDuel"), &ModeEntry::onlineStarted);
        QSignalSpy refused(m_flows.get(), &RootFlows::connectionRefused);
        // Nothing is hooked before a paid lobby opens: a connection is dropped for nothing.
        m_flows->beginOnline(QStringLiteral("gameCenter"));
        QCOMPARE(m_economy->orbBalance(), 20);
        QCOMPARE(refused.count(), 1);
        m_flows->choose(QStringLiteral("duel"));
        m_flows->choose(QStringLiteral("soloDuel"));
        QCOMPARE(m_flows->onlineMode(), QStringLiteral("soloDuel"));
        m_flows->closeLobby(QStringLiteral("soloDuel"));
        // The lobby still open takes the transports back.
        QCOMPARE(m_flows->onlineMode(), QStringLiteral("duel"));
        m_flows->beginOnline(QStringLiteral("gameCenter"));
        QCOMPARE(connectDuel.count(), 1);
        QCOMPARE(classicDuel.count(), 0);
        QCOMPARE(m_economy->orbBalance(), 15);
        QCOMPARE(m_router->route(), QStringLiteral("duel"));
    }

    // A peer that connects after its lobby closed, while another screen shows, charges nothing
    // and starts nothing: the starters went with the lobby. Back in the lobby they are hooked
    // again.
    void aLatePeerStartsNothingBehindAnotherScreen() {
        GameCenterManager gameCenter;
        m_flows->setGameCenter(&gameCenter);
        setBalance(20);
        QSignalSpy started(entry("duel"), &ModeEntry::onlineStarted);
        QSignalSpy refused(m_flows.get(), &RootFlows::connectionRefused);
        // The two ends of the pair serve as two separate finds: one arrives after the lobby has
        // closed, the other once it is open again. Both stay owned here, and the manager receives
        // plain pointers.
        auto [match, other] = LoopbackMatch::pair({QStringLiteral("a"), QStringLiteral("A")},
                                                  {QStringLiteral("b"), QStringLiteral("B")});
        m_flows->choose(QStringLiteral("duel"));
        m_flows->closeLobby(QStringLiteral("duel"));
        m_flows->showScreen(QStringLiteral("bump"));
        QVERIFY(m_flows->onlineMode().isEmpty());
        gameCenter.matchmakerDidFindMatch(match.get());
        QCOMPARE(started.count(), 0);
        // Not even a refusal: with no lobby open, the find never gets as far as beginOnline(),
        // which would have emitted one, as it does in theLobbyOpenedLastOwnsTheTransports.
        QCOMPARE(refused.count(), 0);
        QCOMPARE(m_economy->orbBalance(), 20);
        QCOMPARE(m_router->route(), QStringLiteral("bump"));
        m_flows->closeScreen(QStringLiteral("bump"));
        m_flows->backToLobby(QStringLiteral("duel"));
        QCOMPARE(m_flows->onlineMode(), QStringLiteral("duel"));
        gameCenter.matchmakerDidFindMatch(other.get());
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toString(), QStringLiteral("gameCenter"));
        // One fee for both finds, 20 − 5 = 15; the late one and the return to the lobby cost
        // nothing.
        QCOMPARE(m_economy->orbBalance(), 15);
        QCOMPARE(m_router->route(), QStringLiteral("duel"));
        // The game began: its lobby closed, and the starters with it.
        QVERIFY(m_flows->onlineMode().isEmpty());
        // The flows outlive this function's local manager until cleanup(), so they must let go of
        // it first.
        m_flows->setGameCenter(nullptr);
    }

    // A mode whose games cannot start over a transport yet drops a found peer without a fee.
    void aModeThatDoesNotPlayOnlineDropsThePeer() {
        entry("duel")->setPlaysOnline(false);
        // Well above the fee, so the refusal below can only come from the mode not playing online.
        // That is also why no notice about Orbs is expected.
        setBalance(20);
        QSignalSpy started(entry("duel"), &ModeEntry::onlineStarted);
        QSignalSpy refused(m_flows.get(), &RootFlows::connectionRefused);
        m_flows->choose(QStringLiteral("duel"));
        m_flows->beginOnline(QStringLiteral("nearby"));
        QCOMPARE(started.count(), 0);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(m_economy->orbBalance(), 20);
        QVERIFY(!m_flows->showOrbsNeeded());
        QCOMPARE(m_flows->openLobbies(), QStringList{"duel"});
    }

    // ------------------------------------------------------------------ Watch Bot Play

    void aWatchedModeOpensWithItsBot() {
        QSignalSpy soloWatch(entry("solo"), &ModeEntry::watchChosen);
        QSignalSpy connectWatch(entry("connect"), &ModeEntry::watchChosen);
        QSignalSpy autoStarts(m_flows.get(), &RootFlows::autoStartsChanged);
        QSignalSpy screens(m_flows.get(), &RootFlows::openScreensChanged);
        m_flows->watch(QStringLiteral("solo"));
        QCOMPARE(soloWatch.count(), 1);
        QVERIFY(m_flows->autoStartsBot(QStringLiteral("solo")));
        // The screen sees its bot asked for when it is made.
        QCOMPARE(autoStarts.count(), 1);
        QCOMPARE(screens.count(), 1);
        QCOMPARE(m_router->route(), QStringLiteral("solo"));
        m_flows->closeScreen(QStringLiteral("solo"));
        // The request for a bot lasts only as long as the screen; a later ordinary opening does
        // not inherit it.
        QVERIFY(!m_flows->autoStartsBot(QStringLiteral("solo")));
        // Connect's bot plays on the root view's own board: no screen opens.
        m_flows->watch(QStringLiteral("connect"));
        QCOMPARE(connectWatch.count(), 1);
        QVERIFY(m_flows->openScreens().isEmpty());
        // A watched Classic duel leaves its lobby for its table.
        m_flows->openLobby(QStringLiteral("soloDuel"));
        m_flows->watch(QStringLiteral("soloDuel"));
        QVERIFY(m_flows->openLobbies().isEmpty());
        QCOMPARE(m_router->route(), QStringLiteral("soloDuel"));
    }

    // ------------------------------------------------------------------ settings

    void aRequestedTabLastsUntilTheSheetCloses() {
        QSignalSpy shown(m_flows.get(), &RootFlows::showSettingsChanged);
        m_flows->openGameSettings(QStringLiteral("Match"));
        QVERIFY(m_flows->showSettings());
        QCOMPARE(m_flows->settingsTab(), QStringLiteral("Match"));
        m_flows->dismissSettings();
        QVERIFY(!m_flows->showSettings());
        QCOMPARE(m_flows->settingsTab(), QString());
        m_flows->openGameSettings(QString());
        QCOMPARE(m_flows->settingsTab(), QString());
        // Opened, dismissed, opened again. The third change shows that a request without a tab
        // still opens the sheet.
        QCOMPARE(shown.count(), 3);
    }

    // ------------------------------------------------------------------ the registry

    void theRegistryListsWhatThisBuildOffers() {
        QTest::ignoreMessage(QtWarningMsg, "[Modes] a mode needs a key of its own: solo");
        // Lives on the stack without a parent, so the registry must not keep it. The key is
        // already taken by the "solo" entry from init(), and add() turns it away.
        ModeEntry twin;
        twin.setKey(QStringLiteral("solo"));
        QVERIFY(!m_modes->add(&twin));
        QCOMPARE(m_modes->settingsTabs(), QStringList{});  // no entry has a settings page
        // entry() finds everything registered, while availableEntry() leaves out what this build
        // cannot open. "unbuilt" is known to the first and null to the second.
        QVERIFY(!m_modes->availableEntry(QStringLiteral("unbuilt")));
        QVERIFY(m_modes->entry(QStringLiteral("unbuilt")));
        QStringList watched;
        for (const QVariant& row : m_modes->watchEntries()) {
            watched << row.value<ModeEntry*>()->key();
        }
        QVERIFY(watched.isEmpty());  // no Watch Bot rows yet
        entry("bump")->setWatchTitle(QStringLiteral("Bump"));
        entry("unbuilt")->setWatchTitle(QStringLiteral("Not yet"));
        // Two entries now have a watch title, but only one is listed: "unbuilt" is not available.
        QCOMPARE(m_modes->watchEntries().size(), 1);
        // The menu, unlike the watch list, keeps unavailable modes too, so all the rows of kModes
        // are expected. Taking the count from the table lets a new row be added without touching
        // this line.
        QCOMPARE(m_modes->menuEntries().size(), static_cast<qsizetype>(std::size(kModes)));
    }
};

// Runs without a GUI application, which suffices because nothing here creates a window or a visual
// item.
QTEST_GUILESS_MAIN(RootFlowsTest)
#include "tst_RootFlows.moc"
