// Classic Solo in the main window, as a new user meets it: opened from the menu's Classic
// flyout, set to Hard on the settings sheet's Classic tab (the sheet's own choice while the Solo
// screen shows), played by mouse and keys to the score card and back to the menu, and watched
// while the bot plays from the Watch Bot Play chooser, until Esc hands it back.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "MainWindowFixture.h"
#include "classic-solo/SoloAutoPlayController.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-solo/SoloQt.h"
#include "foundation/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "shell/RootFlows.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

class ClassicSoloTest : public MainWindowFixture {
    Q_OBJECT

private:
    SoloGameModel* game() const {
        return content()
            ->property("models")
            .value<QObject*>()
            ->property("soloGame")
            .value<SoloGameModel*>();
    }
    SoloAutoPlayController* bot() const {
        QQuickItem* screen = item(QStringLiteral("soloScreen"));
        return screen ? screen->property("autoPlay").value<SoloAutoPlayController*>() : nullptr;
    }
    // Clicks the tile just drawn, once the hand row has laid it out.
    bool throwDrawn() {
        // The tooltip of the tile thrown last would sit where the drawn tile flies in.
        if (!m_view->restPointer()) {
            return false;
        }
        const QString drawn = game()->lastDrawnIDText();
        QQuickItem* tile = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                for (QQuickItem* candidate :
                     ViewHarness::items(content(), QStringLiteral("handTile"))) {
                    if (candidate->property("tileId").toString() == drawn &&
                        !candidate->property("leaving").toBool()) {
                        tile = candidate;
                        return true;
                    }
                }
                return false;
            },
            kStateWaitMs);
        if (!found) {
            return false;
        }
        m_view->click(ViewHarness::item(tile, QStringLiteral("tileButton")));
        return true;
    }

private Q_SLOTS:
    void initTestCase() {
        auto rng = std::make_shared<MergeRNG>(20);
        SystemRandom::replaceForTests([rng] { return rng->next(); });
        QVERIFY(openMainWindow());
        EconomyManager::shared().setShowDailyReward(false);
    }
    void cleanupTestCase() {
        m_view.reset();
        SystemRandom::replaceForTests({});
    }

    void theMenuOpensClassicSolo() {
        QTRY_VERIFY(shown(QStringLiteral("classicButton")));
        m_view->click(item(QStringLiteral("classicButton")));
        QQuickItem* flyout = item(QStringLiteral("classicFlyout"));
        QTRY_VERIFY(flyout->isVisible());
        QQuickItem* solo = ViewHarness::item(flyout, QStringLiteral("flyout:Solo"));
        QVERIFY(solo);
        QTRY_COMPARE(flyout->opacity(), 1.0);
        m_view->grabAndKeep(QStringLiteral("menu-classic-flyout"));
        m_view->click(solo);
        QTRY_VERIFY(shown(QStringLiteral("soloScreen")));
        QVERIFY(!shown(QStringLiteral("hudLayer")));
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        QCOMPARE(game()->handModel()->rowCount(), 11);  // a Quick hand at first launch
        noWarnings();
    }

    // Opened without a requested tab while the Solo screen shows, the sheet shows Classic; a
    // difficulty pressed there deals a fresh hand at once.
    void theSettingsSheetOpensOnClassic() {
        flows()->openGameSettings(QString());
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Classic"));
        QTRY_VERIFY(shown(QStringLiteral("drawBudgetLine")));
        QCOMPARE(item(QStringLiteral("drawBudgetLine"))->property("text").toString(),
                 QStringLiteral("50 draws · 3 sets + a pair"));
        const QString before = game()->lastDrawnIDText();
        m_view->click(ViewHarness::item(item(QStringLiteral("soloDifficultyBar")),
                                        QStringLiteral("segment:Hard")));
        QCOMPARE(game()->difficultyName(), QStringLiteral("Hard"));
        QVERIFY(game()->lastDrawnIDText() != before);
        QCOMPARE(game()->drawsLeft(), 34);
        QCOMPARE(item(QStringLiteral("drawBudgetLine"))->property("text").toString(),
                 QStringLiteral("35 draws · 3 sets + a pair"));
        m_view->grabAndKeep(QStringLiteral("settings-classic"));
        m_view->click(item(QStringLiteral("doneButton")));
        QTRY_VERIFY(!item(QStringLiteral("settingsSheet")));
        noWarnings();
    }

    // The hand played to the score card with mouse and keys: H buys the hint, Ctrl+E an Extend,
    // and every drawn tile thrown until the wall is spent; the card's SETTINGS opens Classic and
    // MAIN MENU goes back.
    void playedToTheScoreCardByMouseAndKeys() {
        const qint64 orbs = EconomyManager::shared().orbBalance();
        QVERIFY(orbs >= 3);
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        QTRY_VERIFY(shown(QStringLiteral("hintPanel")));
        QCOMPARE(EconomyManager::shared().orbBalance(), orbs - 1);
        m_view->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(EconomyManager::shared().orbBalance(), orbs - 3);
        QCOMPARE(game()->extendsUsed(), 1);
        QCOMPARE(game()->drawsLeft(), 34 + 8);
        for (int i = 0; i < 100 && game()->stateName() == u"playing"; ++i) {
            const int used = game()->drawsUsed();
            QVERIFY(throwDrawn());
            QTRY_VERIFY(game()->drawsUsed() != used || game()->stateName() != u"playing");
        }
        QCOMPARE(game()->stateName(), QStringLiteral("lost"));
        QTRY_VERIFY(shown(QStringLiteral("soloResultCard")));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("OUT OF TILES"));
        m_view->keepSettled(QStringLiteral("solo-lost-in-window"), 500);  // once the card is in

        m_view->click(item(QStringLiteral("settingsButton")));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Classic"));
        m_view->click(item(QStringLiteral("doneButton")));
        QTRY_VERIFY(!item(QStringLiteral("settingsSheet")));

        m_view->click(item(QStringLiteral("mainMenuButton")));
        QTRY_VERIFY(shown(QStringLiteral("menuTitle")));
        QVERIFY(!item(QStringLiteral("soloScreen")));
        noWarnings();
    }

    // The chooser's Classic Solo row opens the screen with its bot playing hand after hand; Esc
    // hands the hand back, the screen's Bot Play hands it over again, Back leaves.
    void watchedWhileTheBotPlays() {
        m_view->click(item(QStringLiteral("watchBotButton")));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = item(QStringLiteral("chooserRow:solo"))) && row->isVisible());
        m_view->click(row);
        QTRY_VERIFY(shown(QStringLiteral("soloScreen")));
        QVERIFY(bot() && bot()->isActive());
        QVERIFY(shown(QStringLiteral("watchBotPanel")));
        // A new hand: the last one was lost.
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        const int used = game()->drawsUsed();
        QTRY_VERIFY(game()->drawsUsed() > used);
        m_view->grabAndKeep(QStringLiteral("solo-watch-bot-in-window"));

        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QVERIFY(!bot()->isActive());
        QTRY_VERIFY(shown(QStringLiteral("actionBar")));
        m_view->click(item(QStringLiteral("botPlayButton")));
        QVERIFY(bot()->isActive());
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QVERIFY(!bot()->isActive());

        m_view->click(item(QStringLiteral("backButton")));
        QTRY_VERIFY(shown(QStringLiteral("menuTitle")));
        QVERIFY(!flows()->autoStartsBot(QStringLiteral("solo")));
        QVERIFY(!game()->isAutoPlaying());
        noWarnings();
    }
    // A sound switch flipped on the Solo screen shows the same state on the Connect heads-up
    // display, and back: both show the sound manager's own switch.
    void theSoundSwitchesAgreeAcrossScreens() {
        m_view->click(item(QStringLiteral("classicButton")));
        QQuickItem* flyout = item(QStringLiteral("classicFlyout"));
        QTRY_VERIFY(flyout->isVisible());
        m_view->click(ViewHarness::item(flyout, QStringLiteral("flyout:Solo")));
        QQuickItem* screen = nullptr;
        QTRY_VERIFY((screen = item(QStringLiteral("soloScreen"))) && screen->isVisible());
        QVERIFY(!SoundManager::shared().isSfxMuted());
        m_view->click(ViewHarness::item(screen, QStringLiteral("effectsSwitch")));
        QVERIFY(SoundManager::shared().isSfxMuted());
        m_view->click(ViewHarness::item(screen, QStringLiteral("backButton")));
        QTRY_VERIFY(shown(QStringLiteral("menuTitle")));
        QQuickItem* hud = item(QStringLiteral("hudRight"));
        QQuickItem* hudSwitch = ViewHarness::item(hud, QStringLiteral("effectsSwitch"));
        QVERIFY(hudSwitch->property("muted").toBool());
        m_view->click(hudSwitch);
        QVERIFY(!SoundManager::shared().isSfxMuted());
        QVERIFY(!hudSwitch->property("muted").toBool());
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ClassicSoloTest)
#include "tst_ClassicSolo.moc"
