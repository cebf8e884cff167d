// A mode plugs in with one registry entry: a stand-in registered at run time is offered by the
// main menu (with its fee), routed to its screen, listed by the Watch Bot chooser, given its
// settings tab and its help topic, all without a change to the root view. The settings sheet
// refuses a tab the build does not have, aloud.
#include <QtQuickTest/quicktest.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "MainWindowFixture.h"
#include "foundation/EconomyManager.h"
#include "shell/ModeRegistry.h"
#include "shell/RootFlows.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

// Writes a whole mode as QML text, registers it while the main window is running, and follows it
// through the places that should pick it up: menu, fee notice, screen, Watch Bot chooser, settings
// and help. initTestCase first checks that the mode is absent, then builds the entry and hands it
// to the registry, on which the later slots depend. The slots share one window and run in declared
// order, each closing the screen, sheet or window it opened so that the next starts from the menu.
const char* const kStandIn =
    "import QtQuick\n"
    "import Divoziz.Shell\n"
    "ModeEntry {\n"
    "    key: \"standIn\"\n"
    "    title: \"Stand-in\"\n"
    "    menuGroup: \"classic\"\n"
    "    fee: 3\n"
    "    settingsTab: \"Stand-in\"\n"
    "    settingsPage: Component { Text { objectName: \"standInSettings\"; text: \"stand-in "
    "settings\" } }\n"
    "    helpTopic: \"Stand-in\"\n"
    "    helpPage: Component { Text { objectName: \"standInHelp\"; text: \"stand-in rules\" } }\n"
    "    watchTitle: \"Stand-in\"\n"
    "    watchSubtitle: \"The stand-in's bot\"\n"
    "    screen: Component { Rectangle { objectName: \"standInScreen\"; color: \"teal\" } }\n"
    "}\n";

}  // namespace

class StandInModeTest : public MainWindowFixture {
    Q_OBJECT

private:
    // Both pointers are borrowed from the content view's properties and stay null until
    // initTestCase has filled them.
    ModeRegistry* m_modes = nullptr;
    RootFlows* m_flows = nullptr;

    void setBalance(qint64 balance) { setSharedOrbBalance(balance); }
    // Gives null while there is no such window, so callers test the pointer before asking whether
    // it is visible.
    QWindow* helpWindow() { return ViewHarness::topLevelWindow(QStringLiteral("helpWindow")); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(openMainWindow());
        QObject* content = item("contentView");
        m_modes = content->property("modes").value<ModeRegistry*>();
        m_flows = content->property("flows").value<RootFlows*>();
        QVERIFY(m_modes && m_flows);
        // Before the stand-in registers, nothing of it is offered: the Classic flyout holds
        // Classic Solo only.
        m_view->click(item("classicButton"));
        QQuickItem* flyout = item("classicFlyout");
        QTRY_VERIFY(flyout->isVisible());
        QVERIFY(ViewHarness::item(flyout, QStringLiteral("flyout:Solo")));
        QVERIFY(!ViewHarness::item(flyout, QStringLiteral("flyout:Stand-in")));
        // Closed again and waited for, so that the next slot's first click on this button opens
        // the flyout instead of closing it.
        m_view->click(item("classicButton"));
        QTRY_VERIFY(!flyout->isVisible());
        QQmlComponent component(&m_view->engine());
        component.setData(kStandIn, QUrl());
        // The cast gives null both when the text fails to compile and when its root is not a
        // ModeEntry. The check below then leaves the function before the pointer is used, showing
        // the component's errors.
        auto* standIn = qobject_cast<ModeEntry*>(component.create());
        QVERIFY2(standIn, qPrintable(component.errorString()));
        // An object made by create() belongs to the caller; with the registry as its parent it
        // lives as long as the registry and is deleted with it.
        standIn->setParent(m_modes);
        QVERIFY(m_modes->add(standIn));
        EconomyManager::shared().setShowDailyReward(false);
    }

    void theMenuOffersItWithItsFee() {
        QTRY_VERIFY(visible("classicButton"));
        m_view->click(item("classicButton"));
        QQuickItem* entry = nullptr;
        // The macro evaluates its condition again on each try, so the assignment inside it looks
        // the entry up afresh until it exists and shows, and entry then holds the item that
        // passed.
        QTRY_VERIFY((entry = item("flyout:Stand-in")) && entry->isVisible());
        QQuickItem* badge = nullptr;
        // The fee label is found by its text, "3", among all the descendants of the entry; if
        // several matched, the last would be kept.
        for (QQuickItem* text : entry->findChildren<QQuickItem*>()) {
            if (text->property("text").toString() == u"3") {
                badge = text;
            }
        }
        QVERIFY(badge && badge->isVisible());
        m_view->grabAndKeep(QStringLiteral("stand-in-menu"));

        // Short of its fee: the notice, and no screen.
        setBalance(2);
        m_view->click(entry);
        QTRY_VERIFY(visible("orbsNeededText"));
        // The flag in the flows is checked beside the visible text, here and after closing, so the
        // two cannot drift apart unnoticed.
        QVERIFY(m_flows->showOrbsNeeded());
        QCOMPARE(item("orbsNeededText")->property("text").toString(),
                 QStringLiteral("A Duel costs 3 Orbs. You have 2."));
        QVERIFY(!item("standInScreen"));
        m_view->grabAndKeep(QStringLiteral("stand-in-orbs-needed"));
        m_view->click(item("orbsNeededClose"));
        QTRY_VERIFY(!visible("orbsNeededText"));
        QVERIFY(!m_flows->showOrbsNeeded());

        // With the fee in hand, its screen replaces the menu and the Connect chrome goes.
        setBalance(3);
        // The balance now equals the fee, which is the boundary: 2 is refused and 3 is let in.
        m_view->click(entry);
        QTRY_VERIFY(visible("standInScreen"));
        // The menu is gone altogether, not just hidden, so the slots after this one look its items
        // up again. The control bar's layer is only required not to be visible.
        QVERIFY(!item("menuTitle"));
        QVERIFY(!visible("hudLayer"));
        QCOMPARE(EconomyManager::shared().orbBalance(), 3);  // taken only by a started match
        m_view->grabAndKeep(QStringLiteral("stand-in-screen"));
        // Screens are closed by the mode's key, not by its title.
        m_flows->closeScreen(QStringLiteral("standIn"));
        QTRY_VERIFY(item("menuTitle"));
        QVERIFY(visible("hudLayer"));
    }

    void theChooserWatchesIt() {
        m_view->click(item("watchBotButton"));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = item("chooserRow:standIn")) && row->isVisible());
        // The built-in mode must still be listed beside the new one.
        QVERIFY(visible("chooserRow:connect"));
        m_view->grabAndKeep(QStringLiteral("stand-in-chooser"));
        m_view->click(row);
        QTRY_VERIFY(visible("standInScreen"));
        QVERIFY(!m_flows->showWatchChooser());
        // This is what sets watching apart from playing: the same screen opens, but the flows mark
        // it to start with the bot.
        QVERIFY(m_flows->autoStartsBot(QStringLiteral("standIn")));
        m_flows->closeScreen(QStringLiteral("standIn"));
        QTRY_VERIFY(item("menuTitle"));
    }

    void theSettingsSheetHasItsTab() {
        m_view->click(item("openSettings"));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item("settingsSheet")) && sheet->isVisible());
        QQuickItem* tab = ViewHarness::item(item("tabBar"), QStringLiteral("segment:Stand-in"));
        QVERIFY(tab);
        m_view->click(tab);
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Stand-in"));
        // This text comes from the entry's own settingsPage, so the sheet has loaded the page and
        // not merely added a tab for it.
        QTRY_VERIFY(visible("standInSettings"));
        m_view->grabAndKeep(QStringLiteral("stand-in-settings"));
        m_view->click(item("doneButton"));
        // Waits until the sheet no longer exists, so that the next slot cannot find this one and
        // take it for its own.
        QTRY_VERIFY(!item("settingsSheet"));
    }

    void anUnknownTabIsRefusedAloud() {
        // Called on the flows directly, as the sheet has no tab of this name to click.
        m_flows->openGameSettings(QStringLiteral("Nonsense"));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item("settingsSheet")) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Connect"));
        const QStringList warnings = m_warnings.warnings();
        // Exactly one, so this also fails if an earlier slot caused a warning.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(u"[Settings] no tab \"Nonsense\" in this build"),
                 qPrintable(warnings.first()));
        // The expected warning is taken out once it has been checked; left in, it would fail
        // cleanupTestCase.
        m_warnings.clear();
        m_view->click(item("doneButton"));
        QTRY_VERIFY(!item("settingsSheet"));
    }

    void theHelpWindowExplainsIt() {
        // Emits the action's signal through the meta-object, so the test does not have to open a
        // menu to reach it.
        QMetaObject::invokeMethod(m_view->find<QObject>(QStringLiteral("helpAction")), "triggered");
        QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
        auto* window = qobject_cast<QQuickWindow*>(helpWindow());
        QVERIFY(window && QTest::qWaitForWindowExposed(window, kStateWaitMs));
        // Items in a positioner or layout get their places when they are polished, and the click
        // further down is computed from a segment's position, so the row must be settled first.
        QVERIFY(QQuickTest::qWaitForPolish(
            ViewHarness::item(window->contentItem(), QStringLiteral("topicSegments")),
            kStateWaitMs));
        QStringList titles;
        // The segments are numbered from 0 without gaps, so the first missing number ends the
        // loop; with the eight titles expected below it stops at 8.
        for (int i = 0;; ++i) {
            QQuickItem* segment =
                ViewHarness::item(window->contentItem(), QStringLiteral("topicSegment%1").arg(i));
            if (!segment) {
                break;
            }
            titles << segment->property("title").toString();
        }
        QCOMPARE(titles, (QStringList{"Connect", "Classic", "Bump", "Match", "Stand-in",
                                      "Watch Bot Play", "Orbs", "Settings"}));
        // Counting from 0, Connect, Classic, Bump and Match take 0 to 3, so the new topic is
        // number 4, after the other modes and before the general topics.
        QQuickItem* segment =
            ViewHarness::item(window->contentItem(), QStringLiteral("topicSegment4"));
        // Help is a window of its own, so the click is sent to it directly, with the segment's
        // centre converted to that window's coordinates.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          segment->mapToScene(segment->boundingRect().center()).toPoint());
        QQuickItem* page = nullptr;
        QTRY_VERIFY(
            (page = ViewHarness::item(window->contentItem(), QStringLiteral("standInHelp"))) &&
            page->isVisible());
        window->close();
    }

    // Covers the whole run after the registration too: whatever was recorded, apart from the one
    // warning cleared above, fails the test here.
    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(StandInModeTest)
#include "tst_StandInMode.moc"
