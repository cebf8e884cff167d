// The main window as a new user meets it: 16:9 content of at least 1209 x 680, its menus, the
// help window on request, and a language change that redraws the texts at once.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "MainWindowFixture.h"
#include "connect/ConnectQt.h"
#include "connect/DivozizViewModel.h"
#include "foundation/AppLanguageStore.h"
#include "shell/WindowGeometry.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

// Drives one main window, opened once before the first test, through its screens with real clicks,
// keys and menu signals, then reads back properties, texts and pixels. The tests share that window
// through m_view and run in the order they are declared, so those that enter a game or open the
// settings end back at the menu, where the next one starts. The help window opened by one test
// stays open for the resize and language tests after it. Warnings gathered along the way are
// judged at the very end.
class MainWindowTest : public MainWindowFixture {
    Q_OBJECT

private:
    QQuickItem* item(const char* name) { return m_view->find<QQuickItem>(name); }
    // Tries the plain object lookup first and then the view's item lookup, so a single name can
    // reach a menu action as well as a drawn text such as menuTitle. The result can be null, and
    // textOf reads from it directly: a name has to exist before its text is asked for.
    QObject* object(const char* name) {
        QObject* found = m_view->find<QObject>(name);
        return found ? found : m_view->item(QString::fromUtf8(name));
    }
    QString textOf(const char* name) { return object(name)->property("text").toString(); }
    // Invokes the action's signal by name, so its handler runs without a menu being opened and
    // whichever window has the focus.
    void trigger(const char* name) { QMetaObject::invokeMethod(object(name), "triggered"); }

    // Searched anew on each call, and null as long as no such window exists.
    QWindow* helpWindow() { return ViewHarness::topLevelWindow(QStringLiteral("helpWindow")); }

private Q_SLOTS:
    // If this fails, Qt Test runs none of the tests below, so they can use m_view without checking
    // it.
    void initTestCase() { QVERIFY(openMainWindow()); }

    void opensAtSixteenByNineWithTheMinimumContent() {
        QQuickItem* stage = item("stage");
        QQuickItem* letterbox = item("letterbox");
        QVERIFY(stage && letterbox);
        // Retried, because the window system may settle the size only after the window is shown.
        QTRY_VERIFY(stage->width() >= 1209 && stage->height() >= 680);
        // Multiplied crosswise to avoid a division: the letterbox must be 16:9 exactly. The stage
        // gets a tolerance because its smallest size is not: 1209 * 9 is 10881 while 680 * 16 is
        // 10880, a ratio of about 1.7779 against 1.7778.
        QCOMPARE(letterbox->width() * 9, letterbox->height() * 16);
        QVERIFY(qAbs(stage->width() / stage->height() - 16.0 / 9.0) <= 0.01);
    }

    void theDailyBonusToastShowsAndLeavesByItself() {
        QQuickItem* toast = m_view->item(QStringLiteral("dailyBonusToast"));
        QVERIFY(toast);
        // The order of the two waits matters: a toast that has not come up yet is hidden too, so
        // waiting only for it to be hidden could pass before it was ever shown.
        QTRY_VERIFY(toast->isVisible());
        QTRY_VERIFY(!toast->isVisible());
    }

    void everyMenuItemIsThere() {
        // Object names paired with their English texts. The texts hold characters outside ASCII (…
        // and ×), hence the conversion with fromUtf8 below.
        const std::pair<const char*, const char*> items[] = {
            {"checkForUpdatesItem", "Check for Updates…"},
            {"resize1080Item", "Resize Window to 1920 × 1080"},
            {"resize720Item", "Resize Window to 1280 × 720"},
            {"resizeLargestItem", "Resize Window to Largest 16:9"},
            {"helpAction", "Pelavo Divoziz Help"},
            {"supportItem", "Support"},
            {"privacyItem", "Privacy Policy"},
        };
        for (const auto& [name, text] : items) {
            // Comes before textOf, which needs the object, and puts the name of a missing item in
            // the failure message.
            QVERIFY2(object(name), name);
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        }
        QCOMPARE(object("helpAction")->property("shortcut").toString(), QStringLiteral("Ctrl+?"));
        // No update feed is set in this build, so the update check is disabled.
        QCOMPARE(object("checkForUpdatesItem")->property("enabled").toBool(), false);
        QVERIFY(object("supportItem")->property("enabled").toBool());
    }

    void theRootViewOpensOnTheMainMenu() {
        QQuickItem* title = m_view->item(QStringLiteral("menuTitle"));
        QVERIFY(title && title->isVisible());
        const QImage image = m_view->grabAndKeep(QStringLiteral("main-window"));
        QVERIFY(!image.isNull());
        // The title in gold is drawn where the menu puts it.
        const QPointF centre = title->mapToScene(QPointF(title->width() / 2, title->height() / 2));
        bool gold = false;
        const qreal ratio = m_view->window()->devicePixelRatio();
        // The exact centre may fall in a gap between letters, so 81 points along a horizontal line
        // are tried until one is gold. Scene positions are in logical units and the image in
        // device pixels: at a ratio of 2, a centre of (600, 200) with dx = -40 reads pixel (1120,
        // 400).
        for (int dx = -40; dx <= 40 && !gold; ++dx) {
            const QColor pixel = image.pixelColor(((centre + QPointF(dx, 0)) * ratio).toPoint());
            // The limit on blue rules out white and light grey, which would pass on red and green
            // alone.
            gold = pixel.red() > 150 && pixel.green() > 100 && pixel.blue() < 110;
        }
        QVERIFY(gold);
    }

    void connectSoloPlaysAndReturnsToTheMenu() {
        m_view->click(m_view->item(QStringLiteral("connectButton")));
        QQuickItem* solo = nullptr;
        // The lookup sits inside the condition so that it is repeated on each try: the flyout may
        // not exist right after the click, and isVisible is asked only once it does.
        QTRY_VERIFY((solo = m_view->item(QStringLiteral("flyout:Solo"))) && solo->isVisible());
        m_view->click(solo);
        QQuickItem* board = nullptr;
        QTRY_VERIFY((board = m_view->item(QStringLiteral("connectBoard"))) != nullptr);
        QVERIFY(m_view->item(QStringLiteral("hudControlBar"))->isVisible());
        QVERIFY(m_view->item(QStringLiteral("backToMenu"))->isVisible());
        // The board fills the area between the HUD rows: 1209 x (680 - 76 - 124) at the least.
        QVERIFY(board->height() >= 480 - 1);
        // A second after a change of screen the renderer hands back its pooled buffers and
        // pipelines; the board is drawn on as before.
        QObject* release = m_view->find<QObject>(QStringLiteral("releaseAfterScreenChange"));
        QVERIFY(release);
        QTRY_VERIFY(!release->property("running").toBool());
        // The picture has to come from frames drawn after the release, or it would say nothing
        // about drawing on without the old buffers.
        QVERIFY(m_view->waitFrames(2));
        const QImage drawn = m_view->grabAndKeep(QStringLiteral("connect-board"));
        // The board in scene coordinates, cut to the logical size of the picture so that no sample
        // below falls outside the image.
        const QRect area =
            board->mapRectToScene(QRectF(0, 0, board->width(), board->height()))
                .toRect()
                .intersected(QRect(QPoint(0, 0), drawn.deviceIndependentSize().toSize()));
        QSet<QRgb> colours;
        // Samples every seventh logical pixel, scaled to device pixels for the read. A board of
        // 1209 x 480 gives 173 columns and 69 rows, 11937 samples. An empty or plainly filled
        // board would yield few distinct colours.
        for (int y = area.top(); y < area.bottom(); y += 7) {
            for (int x = area.left(); x < area.right(); x += 7) {
                colours.insert(
                    drawn.pixel(x * drawn.devicePixelRatio(), y * drawn.devicePixelRatio()));
            }
        }
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
        m_view->click(m_view->item(QStringLiteral("backToMenu")));
        QTRY_VERIFY(m_view->item(QStringLiteral("menuTitle")) != nullptr);
    }

    // Enters a solo game through the menu, then restarts it on the view model with a fixed seed,
    // so the same board is dealt in every run.
    void aSeededBoardIsPlayedToTheWinByClicks() {
        m_view->click(m_view->item(QStringLiteral("connectButton")));
        QQuickItem* solo = nullptr;
        QTRY_VERIFY((solo = m_view->item(QStringLiteral("flyout:Solo"))) && solo->isVisible());
        m_view->click(solo);
        QTRY_VERIFY(m_view->item(QStringLiteral("connectBoard")) != nullptr);
        auto* vm = qobject_cast<DivozizViewModel*>(
            m_view->item(QStringLiteral("contentView"))->property("vm").value<QObject*>());
        QVERIFY(vm);
        vm->startNewGame(std::uint64_t{20261218}, false, true);
        // The new board's tiles need to be on screen before they are looked up by name and
        // clicked.
        QVERIFY(m_view->waitFrames());
        m_view->grabAndKeep(QStringLiteral("board-seeded"));

        // Every pair as the player finds it: the two tiles clicked on screen.
        for (int step = 0; step < 400 && vm->gameStateName() == u"playing"; ++step) {
            const auto pair = vm->board().findHint();
            if (!pair) {
                // A free reshuffle follows a board without moves.
                QTRY_VERIFY(vm->board().findHint() || vm->gameStateName() != u"playing");
                continue;
            }
            // Taken before the clicks, as the wait after them compares against it.
            const int before = vm->remainingTileCount();
            const auto& tiles = vm->allTiles();
            // The hint comes from the board but its two indices are applied to allTiles, so both
            // must keep the same order. The tile's id then gives the name of the item to click.
            for (std::size_t index : {pair->first, pair->second}) {
                QQuickItem* tile =
                    m_view->item(QStringLiteral("tile_") + connect::tileIdText(tiles[index].id));
                QVERIFY(tile);
                m_view->click(tile);
            }
            // Without this wait the next turn could ask for a hint while the pair is still there
            // and click the same tiles again.
            QTRY_VERIFY(vm->remainingTileCount() < before);
        }
        QTRY_COMPARE(vm->gameStateName(), QStringLiteral("won"));
        QQuickItem* victory = nullptr;
        QTRY_VERIFY((victory = m_view->item(QStringLiteral("victoryContent"))) != nullptr);
        m_view->keepSettled(QStringLiteral("victory-screen"), 400);  // once the card is in
        m_view->click(ViewHarness::item(victory, QStringLiteral("mainMenuButton")));
        QTRY_VERIFY(m_view->item(QStringLiteral("menuTitle")) != nullptr);
    }

    void watchBotPlayRunsTheBotUntilEsc() {
        m_view->click(m_view->item(QStringLiteral("watchBotButton")));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = m_view->item(QStringLiteral("chooserRow:connect"))) && row->isVisible());
        // The games this build has are offered.
        QVERIFY(m_view->item(QStringLiteral("chooserRow:solo")));
        QVERIFY(m_view->item(QStringLiteral("chooserRow:soloDuel")));
        m_view->grabAndKeep(QStringLiteral("watch-chooser"));
        m_view->click(row);
        // The bot's own state, read from the root view, tells when it starts and stops regardless
        // of what is drawn.
        QObject* autoPlay =
            m_view->item(QStringLiteral("contentView"))->property("autoPlay").value<QObject*>();
        QTRY_VERIFY(autoPlay->property("isActive").toBool());
        QTRY_VERIFY(m_view->item(QStringLiteral("spectateBar")) &&
                    m_view->item(QStringLiteral("spectateBar"))->isVisible());
        QQuickItem* board = nullptr;
        QTRY_VERIFY((board = m_view->item(QStringLiteral("connectBoard"))) != nullptr);
        QVERIFY(!board->isEnabled());  // the bot plays; the player's clicks do nothing
        QTest::qWait(1500);            // the bot plays on its clock for a while before the picture
        m_view->grabAndKeep(QStringLiteral("watch-bot-play"));
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        // Escape ends the bot's play but not the game: the usual HUD comes back, and the test
        // leaves through its button.
        QTRY_VERIFY(!autoPlay->property("isActive").toBool());
        QTRY_VERIFY(m_view->item(QStringLiteral("hudControlBar"))->isVisible());
        m_view->click(m_view->item(QStringLiteral("backToMenu")));
        QTRY_VERIFY(m_view->item(QStringLiteral("menuTitle")) != nullptr);
    }

    // No tab is requested here, so the sheet has to choose Connect by itself.
    void settingsOpenOnConnectFromTheHud() {
        m_view->click(m_view->item(QStringLiteral("openSettings")));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = m_view->item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Connect"));
        m_view->grabAndKeep(QStringLiteral("settings-connect"));
        m_view->click(m_view->item(QStringLiteral("doneButton")));
        // Waits until the lookup finds no sheet, or the next test could pick up the one that is
        // closing.
        QTRY_VERIFY(!m_view->item(QStringLiteral("settingsSheet")));
    }

    void aRequestedTabWinsOnceAndIsForgottenOnClose() {
        QQuickItem* root = m_view->item(QStringLiteral("contentView"));
        // The argument is wrapped in a QVariant because a QML function with untyped parameters is
        // invoked that way from C++.
        QMetaObject::invokeMethod(root, "openGameSettings", Q_ARG(QVariant, QStringLiteral("Bot")));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = m_view->item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Bot"));
        m_view->grabAndKeep(QStringLiteral("settings-bot"));
        m_view->click(m_view->item(QStringLiteral("doneButton")));
        QTRY_VERIFY(!m_view->item(QStringLiteral("settingsSheet")));
        QCOMPARE(root->property("settingsTab").toString(), QString());
        // Opened again without a request: the sheet must show Connect, not the Bot tab of the
        // previous opening.
        m_view->click(m_view->item(QStringLiteral("openSettings")));
        QTRY_VERIFY((sheet = m_view->item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Connect"));
        m_view->click(m_view->item(QStringLiteral("doneButton")));
        QTRY_VERIFY(!m_view->item(QStringLiteral("settingsSheet")));
    }

    void helpOpensItsWindowOnRequestOnly() {
        // Either state is fine before the request: no window yet, or one that is hidden.
        QVERIFY(!helpWindow() || !helpWindow()->isVisible());
        trigger("helpAction");
        QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(helpWindow()->size(), QSize(720, 700));
        QCOMPARE(helpWindow()->title(), QStringLiteral("How to Play"));
        // A second request brings the same window forward instead of opening another.
        QWindow* first = helpWindow();
        trigger("helpAction");
        int count = 0;
        // The application's list includes hidden windows, so a duplicate that never came up would
        // be counted too.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            count += window->objectName() == u"helpWindow" ? 1 : 0;
        }
        QCOMPARE(count, 1);
        QCOMPARE(helpWindow(), first);
    }

    // Needs the help window left open by the test before, and stops at the first check when run
    // alone.
    void windowSizeCommandsResizeTheMainWindowEvenWhileHelpHasFocus() {
        QWindow* help = helpWindow();
        QVERIFY(help);
        help->requestActivate();
        const QSize helpSize = help->size();
        QQuickItem* stage = item("stage");
        QQuickWindow* main = stage->window();
        // 1280 x 720 of content needs a screen that holds it with the menu bar and the margin;
        // on a smaller one the window takes the largest 16:9 content that fits instead.
        const QSizeF chrome = QSizeF(main->frameGeometry().size()) - stage->size();
        const QSizeF room = QSizeF(main->screen()->availableGeometry().size()) -
                            QSizeF(kScreenMargin, kScreenMargin) - chrome;
        const bool fits = room.width() >= 1280 && room.height() >= 720;
        trigger("resize720Item");
        if (fits) {
            QTRY_COMPARE(stage->size(), QSizeF(1280, 720));
        } else {
            QTRY_VERIFY(stage->width() <= 1280 && stage->height() <= 720);
            QVERIFY(qAbs(stage->width() / stage->height() - 16.0 / 9.0) <= 0.01);
        }
        // The command must act on the main window and leave the help window as it was.
        QCOMPARE(help->size(), helpSize);
        const qreal requested = stage->width();
        trigger("resizeLargestItem");
        if (fits) {
            QTRY_VERIFY(stage->width() > 1280);
        } else {
            // On a small screen the first command may already have given the largest size, so an
            // equal width passes.
            QTRY_VERIFY(stage->width() >= requested);
        }
        QVERIFY(qAbs(stage->width() / stage->height() - 16.0 / 9.0) <= 0.01);
    }

    void choosingJapaneseRetranslatesAtOnce() {
        QCOMPARE(textOf("menuTitle"), QStringLiteral("Pelavo Divoziz"));
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        // Compared without retrying: the new text must be in place by the time setSelected
        // returns.
        QCOMPARE(textOf("menuTitle"), QStringLiteral("麻雀コネクト"));
        QVERIFY(m_view->waitFrames());
        m_view->grabAndKeep(QStringLiteral("main-window-ja"));
        QCOMPARE(textOf("helpAction"), QStringLiteral("麻雀コネクト ヘルプ"));
        QVERIFY(helpWindow());
        // The help window is still open from the earlier test, so this checks that an existing
        // window's title changes as well.
        QCOMPARE(helpWindow()->title(), QStringLiteral("遊び方"));
        // A translated title is set at 120 points instead of 60.
        QCOMPARE(object("menuTitle")->property("baseSize").toReal(), 120.0);
        // The store is shared by the whole process, so English is put back, which also checks the
        // change in the other direction.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(textOf("menuTitle"), QStringLiteral("Pelavo Divoziz"));
    }

    // Runs after the last test and fails on a warning from any of them; the joined list is the
    // message, since the test that caused it has already finished.
    void cleanupTestCase() {
        const QStringList warnings = m_warnings.warnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
