// The Connect screens as the player clicks them: menu flyouts and entries, the control bar's
// Orb rules, the victory card, and the settings sheet's one-dropdown rule and re-deals.
#include <QQuickItem>
#include <QTest>

#include "foundation/AppLanguageStore.h"
#include "foundation/AutoPlaySettings.h"
#include "foundation/EconomyManager.h"
#include "platform/Defaults.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Drives the Connect screens in a QML fixture through real clicks and key presses, then reads back
// what they did. The fixture's root exposes a board object whose "calls" list logs each request as
// text, so a slot clears the list, clicks, and compares the log with the exact calls expected.
// Board properties such as gameStateName or undoCount are set directly to put a screen in the
// situation under test. Qt Test runs the slots in the order they are declared, and they share one
// view and one board, so state left by one slot is still there for the next.
class ScreensTest : public QObject {
    Q_OBJECT

private:
    // Declared first, so it is constructed before the recorder and the view and destroyed after
    // both.
    TemporaryDefaults m_defaults;
    // Exists before the view is created, so it spans the loading of the fixture as well as the
    // clicks.
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    // Gives null when no item has the name. The slots rely on the difference: !item(x) means the
    // entry was not created, while !item(x)->isVisible() means it exists but is hidden.
    QQuickItem* item(const QString& name) { return m_view->item(name); }
    QObject* board() { return m_view->root()->property("board").value<QObject*>(); }
    QStringList calls() { return board()->property("calls").toStringList(); }
    // Must come just before the action under test, since the log otherwise still holds the calls
    // of earlier slots.
    void clearCalls() { board()->setProperty("calls", QVariantList{}); }
    void show(const char* screen) {
        m_view->root()->setProperty("shown", QString::fromUtf8(screen));
    }
    void setBalance(qint64 balance) {
        // A ledger loaded from the defaults with this balance.
        Defaults::shared().set(EconomyManager::kStorageKey, balance);
        setSharedOrbBalance(balance);
    }

private Q_SLOTS:
    // A failure here makes Qt Test skip the test slots, so they can use m_view without checking
    // it.
    void initTestCase() {
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(m_view->load(QUrl::fromLocalFile(
            QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/shell/qml/ScreensFixture.qml"))));
        QVERIFY(m_view->waitExposed());
    }

    void flyoutsOpenOneAtATime() {
        QObject* menu = m_view->root()->property("menu").value<QObject*>();
        QQuickItem* connect = item("connectButton");
        m_view->click(connect);
        QCOMPARE(menu->property("submenu").toString(), QStringLiteral("connect"));
        // Retried because the scale may take time to settle, whereas the submenu name is compared
        // at once after the click.
        QTRY_COMPARE(connect->scale(), 0.95);  // held while its flyout is open
        m_view->click(connect);
        QCOMPARE(menu->property("submenu").toString(), QString());
        // The second click closed the flyout, so this third one opens it again for the picture and
        // the entry checks; the fourth, at the end, leaves it closed for the next slots.
        m_view->click(connect);
        m_view->grabAndKeep(QStringLiteral("menu-connect-flyout"));
        // Only Connect's Solo is offered: the duel is not part of this build.
        QVERIFY(item("flyout:Solo"));
        QVERIFY(!item("flyout:Duel"));
        m_view->click(connect);
    }

    void entriesWithoutAModeAreHidden() {
        QVERIFY(!item("classicButton")->isVisible());
        QVERIFY(!item("matchButton")->isVisible());
        QVERIFY(!item("watchBotButton")->isVisible());
        QQuickItem* bump = item("bumpButton");
        QVERIFY(bump->isVisible());
        m_view->click(bump);
        // The list of actions is not cleared first, so this also shows that no earlier click in
        // the run added an action.
        QCOMPARE(m_view->root()->property("actions").toStringList(), QStringList{"bump"});
    }

    void connectSoloStartsAClockedBoardWithoutSound() {
        clearCalls();
        QObject* menu = m_view->root()->property("menu").value<QObject*>();
        m_view->click(item("connectButton"));
        QCOMPARE(menu->property("submenu").toString(), QStringLiteral("connect"));
        QTRY_VERIFY(item("flyout:Solo")->isVisible());
        m_view->click(item("flyout:Solo"));
        // The first argument is the sound and the second the clock: a game from the menu is
        // (false,true), while a re-deal from the settings is (false,false). The order counts too:
        // the deal comes before entering play.
        QCOMPARE(calls(), (QStringList{"startNewGame(false,true)", "enterPlaying"}));
        // Puts the state back so that the slots after this one do not start inside a game.
        board()->setProperty("gameStateName", QStringLiteral("menu"));
    }

    void controlBarFollowsTheBalance() {
        show("board");
        board()->setProperty("gameStateName", QStringLiteral("playing"));
        // Looks the cell up again on each call and reads its present state, so the same name can
        // be asked before and after a balance change.
        const auto enabled = [this](const char* cell) { return item(cell)->isEnabled(); };
        // Two Orbs are enough for a hint but not for a shuffle. Undo has a second condition: it
        // stays off at this balance until undoCount becomes 1.
        setBalance(2);
        QVERIFY(!enabled("shuffleCell"));
        QVERIFY(!enabled("undoCell"));  // no move to undo yet
        QVERIFY(enabled("hintCell"));
        board()->setProperty("undoCount", 1);
        QVERIFY(enabled("undoCell"));
        m_view->grabAndKeep(QStringLiteral("hud-board"));
        setBalance(0);
        QVERIFY(!enabled("shuffleCell") && !enabled("undoCell") && !enabled("hintCell"));
        // The keys do nothing without Orbs either.
        clearCalls();
        m_view->pressKeys(QKeySequence(QStringLiteral("H")));
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(calls(), QStringList());
        // The same two keys again, now with 5 Orbs, so the empty log above is due to the balance
        // and not to keys that never arrive.
        setBalance(5);
        m_view->pressKeys(QKeySequence(QStringLiteral("H")));
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+R")));
        QCOMPARE(calls(), (QStringList{"showHint", "shuffleBoard(false)"}));
        // While playing the right section offers Restart Level instead of the settings.
        QVERIFY(item("restartLevel")->isVisible());
        QVERIFY(!item("openSettings")->isVisible());
        QVERIFY(item("backToMenu")->isVisible());
    }

    void victoryShowsTheBoardsFigures() {
        show("victory");
        board()->setProperty("gameStateName", QStringLiteral("won"));
        QQuickItem* victory = item("victory");
        // Checked before the record flag is set, so the badge is seen to follow isNewRecord and
        // not to be there for each win.
        QVERIFY(!ViewHarness::item(victory, QStringLiteral("resultBadge"))->isVisible());
        board()->setProperty("isNewRecord", true);
        QVERIFY(ViewHarness::item(victory, QStringLiteral("resultBadge"))->isVisible());
        const auto rows = ViewHarness::items(victory, QStringLiteral("resultRow"));
        QCOMPARE(rows.size(), 3);
        m_view->grabAndKeep(QStringLiteral("victory"));
        clearCalls();
        m_view->click(ViewHarness::item(victory, QStringLiteral("mainMenuButton")));
        QCOMPARE(calls(), QStringList{"returnToMenu"});
        // The other half of the rule checked during play: outside it the way back to the menu goes
        // and the settings button returns.
        QVERIFY(!item("backToMenu")->isVisible());
        QVERIFY(item("openSettings")->isVisible());
    }

    void settingsRedealOnlyOnRealChanges() {
        show("settings");
        QQuickItem* sheet = item("settings");
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Connect"));
        // Cleared once for the whole slot, so the later comparisons count everything since the
        // sheet was opened.
        clearCalls();
        QQuickItem* level = item("dropdown:Level");
        m_view->click(ViewHarness::item(level, QStringLiteral("dropdownHeader")));
        QCOMPARE(board()->property("activeDropdownID").toString(), QStringLiteral("Level"));
        m_view->grabAndKeep(QStringLiteral("settings-level-open"));
        // With the list open, the 2D/3D picker ignores clicks; a click outside closes the list.
        m_view->click(ViewHarness::item(item("modePicker"), QStringLiteral("segment3D")));
        // One click outside has two results to check: the list closes, and the segment under the
        // pointer is not chosen.
        QCOMPARE(board()->property("is3DMode").toBool(), false);
        QCOMPARE(board()->property("activeDropdownID").toString(), QString());
        // The current level again: no deal.
        m_view->click(ViewHarness::item(level, QStringLiteral("dropdownHeader")));
        QTRY_VERIFY(ViewHarness::item(level, QStringLiteral("dropdownList"))->isVisible());
        m_view->click(ViewHarness::items(level, QStringLiteral("dropdownOption")).at(0));
        // Still empty, which covers the swallowed 3D click as well as choosing the current level.
        QCOMPARE(calls(), QStringList());
        // Another level re-deals silently with the clock stopped.
        m_view->click(ViewHarness::item(level, QStringLiteral("dropdownHeader")));
        QTRY_VERIFY(ViewHarness::item(level, QStringLiteral("dropdownList"))->isVisible());
        // The options stand in the order of the difficulty values, so index 2 gives difficulty 2.
        m_view->click(ViewHarness::items(level, QStringLiteral("dropdownOption")).at(2));
        QCOMPARE(board()->property("difficulty").toInt(), 2);
        QCOMPARE(calls(), QStringList{"startNewGame(false,false)"});
    }

    // Does not open the settings itself: it works on the sheet that the slot before it left
    // showing.
    void threeDTurnsGravityOffAndRedeals() {
        // Switched on first so that the 3D choice has something to turn off, and before the log is
        // cleared so that only the click's own calls are compared.
        board()->setProperty("isHardMode", true);
        clearCalls();
        // The previous slot chose from this list. While it is open a click on the picker only
        // closes it, so the 3D click has to wait until it is gone.
        QTRY_VERIFY(!ViewHarness::item(item("dropdown:Level"), QStringLiteral("dropdownList"))
                         ->isVisible());
        m_view->click(ViewHarness::item(item("modePicker"), QStringLiteral("segment3D")));
        QCOMPARE(board()->property("is3DMode").toBool(), true);
        QCOMPARE(board()->property("isHardMode").toBool(), false);
        QCOMPARE(calls(), QStringList{"startNewGame(false,false)"});
        QVERIFY(!item("gravityToggle")->isEnabled());
    }

    void everyTabChangesItsSetting() {
        show("settings");
        QQuickItem* sheet = item("settings");
        QQuickItem* tabs = item("tabBar");
        // The tabs of this build: the Classic and Match tabs wait for their modes.
        QVERIFY(ViewHarness::item(tabs, QStringLiteral("segment:General")));
        QVERIFY(!ViewHarness::item(tabs, QStringLiteral("segment:Classic")));
        QVERIFY(!ViewHarness::item(tabs, QStringLiteral("segment:Match")));

        m_view->click(ViewHarness::item(tabs, QStringLiteral("segment:General")));
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("General"));
        QQuickItem* language = item("languageDropdown");
        QVERIFY(language);
        m_view->click(ViewHarness::item(language, QStringLiteral("dropdownHeader")));
        QTRY_VERIFY(ViewHarness::item(language, QStringLiteral("dropdownList"))->isVisible());
        // The option at index 3 is Simplified Chinese; the store is asked directly, so the check
        // does not depend on translated text.
        m_view->click(ViewHarness::items(language, QStringLiteral("dropdownOption")).at(3));
        QCOMPARE(AppLanguageStore::shared().selected(), AppLanguage::zhHans);
        m_view->grabAndKeep(QStringLiteral("settings-general-zh"));
        // The language store is shared by the whole process, so English is put back before the
        // other tabs are tried.
        AppLanguageStore::shared().setSelected(AppLanguage::en);

        m_view->click(ViewHarness::item(tabs, QStringLiteral("segment:Bot")));
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Bot"));
        // Read beforehand so that the test holds whichever way the setting starts.
        const bool chained = AutoPlaySettings::shared().chainBoards();
        QQuickItem* chain = item("chainToggle");
        m_view->click(ViewHarness::item(chain, QStringLiteral("toggleSwitch")));
        QCOMPARE(AutoPlaySettings::shared().chainBoards(), !chained);
        // The old value is passed as the fallback. If the toggle had not written the key,
        // boolValue would return chained and the comparison would fail, so this proves the change
        // was stored and not only held in memory.
        QCOMPARE(Defaults::shared().boolValue(AutoPlaySettings::kChainBoardsKey, chained),
                 !chained);
        m_view->click(ViewHarness::item(item("speedBar"), QStringLiteral("segment:Fast")));
        QCOMPARE(AutoPlaySettings::shared().speed(), AutoPlaySettings::Speed::fast);
        m_view->click(ViewHarness::item(tabs, QStringLiteral("segment:Connect")));
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Connect"));
    }

    // Runs after the last slot, so a QML warning recorded at any point of the run fails the test,
    // with the texts joined in the message.
    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(ScreensTest)
#include "tst_Screens.moc"
