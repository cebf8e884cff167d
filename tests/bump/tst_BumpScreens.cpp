// Bump as a new player meets it: the home screen with its cards and Journey map, the tutorial
// before the first game, Classic games played by keys to a win and to a loss, a Journey level won
// and the next one opened, Zen rescued, the bot started and stopped, and the play screen's three
// layouts. Every screen is shown without a QML warning.
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "bump/BumpModelFixture.h"
#include "bump/MergeAutoPlayController.h"
#include "bump/MergeGameModel.h"
#include "bump/MergeProgress.h"
#include "bump/MergeTileCache.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/SoundManager.h"
#include "platform/Defaults.h"
#include "support/ViewTest.h"

using namespace bumptest;

namespace {

// Two 4 Wan side by side: one move left makes 8 Wan.
const std::vector<std::int64_t> kOneFromEightWan{11, 11, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// A full board without a merge but in its last row, where a move to the right fills the hole
// with a tile that matches none of its neighbours: the game is lost on that move.
const std::vector<std::int64_t> kLastMoveLoses{3, 4, 3, 4, 4, 3, 4, 3, 3, 4, 3, 4, 3, 4, 3, 0};
// Two 8 Bing: one move makes 1 Bamboo, the goal of Journey level 1.
const std::vector<std::int64_t> kOneFromBamboo{4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The same stuck pattern on the Zen board: its move to the right leaves no move at all.
std::vector<std::int64_t> zenStuckAfterRight() {
    std::vector<std::int64_t> cells;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            const bool last = row == 5;
            const int shifted = last ? column + 1 : column;
            cells.push_back((row + shifted) % 2 == 0 ? 3 : 4);
        }
    }
    cells[35] = 0;
    return cells;
}

}  // namespace

class BumpScreensTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem* item(const QString& name) { return m_view->item(name); }
    QQuickItem* item(const char* name) { return item(QString::fromUtf8(name)); }
    // Shown on screen: visible, not faded out.
    bool shown(const char* name) {
        QQuickItem* found = item(name);
        return found && found->isVisible() && found->opacity() > 0;
    }
    QQuickItem* root() { return qobject_cast<QQuickItem*>(m_view->root()); }
    MergeGameModel* model() { return root()->property("model").value<MergeGameModel*>(); }
    MergeAutoPlayController* bot() {
        return root()->property("autoPlay").value<MergeAutoPlayController*>();
    }
    QString text(const char* name) {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    void click(const char* name) {
        QQuickItem* found = item(name);
        QVERIFY2(found && found->isVisible(), name);
        m_view->click(found);
    }
    // A key press played out: the move slides and settles. The board hears the window's keys
    // whether or not the window is the active one.
    void press(Qt::Key key) {
        QTest::keyClick(m_view->window(), key);
        m_env->clock().advance(MergeGameModel::kSlide);
        QCoreApplication::processEvents();
    }
    QVariantMap button(const char* name) {
        QQuickItem* found = item(name);
        return found ? found->property("modelData").toMap() : QVariantMap();
    }
    QString buttonTitle(const char* name) { return button(name).value("title").toString(); }
    bool buttonIsPrimary(const char* name) { return button(name).value("primary").toBool(); }
    // Runs the virtual clock (the bot's pauses, the slides) in small steps until the condition
    // holds; the search worker answers meanwhile.
    template <class Condition>
    bool runUntil(Condition condition, int limitMs = 20000) {
        for (int waited = 0; waited < limitMs; waited += 20) {
            if (condition()) {
                return true;
            }
            m_env->clock().advance(Scheduler::Duration(20));
            QTest::qWait(5);
        }
        return condition();
    }
    static bool ladderOpen() {
        return Defaults::shared().boolValue(QStringLiteral("merge.ladderOpen"), false);
    }
    void resize(int width, int height) {
        QVERIFY(m_view->resize(QSize(width, height)));
        root()->setSize(QSizeF(width, height));
    }
    qreal boardSide() {
        QQuickItem* board = item("bumpBoard");
        return board ? board->width() : -1;
    }
    void backHome() {
        click("bumpBackButton");
        QTRY_VERIFY(shown("bumpHome"));
    }
    // Keeps a picture of the screen for the developer once what came on screen has faded in.
    void keep(const QString& name) { m_view->keepSettled(name, 400); }

private Q_SLOTS:
    void initTestCase() {
        m_env = std::make_unique<ModelEnvironment>();
        AppLanguageStore::shared().setSelectedRaw(QStringLiteral("en"));
        m_view = std::make_unique<ViewHarness>();
        QVERIFY(
            m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Divoziz/Bump/qml/MergeRootView.qml"))));
        QVERIFY(m_view->waitExposed());
        resize(1280, 720);
    }

    void theHomeScreenOffersTheModesAndTheMap() {
        QTRY_VERIFY(shown("bumpHome"));
        // Coming on screen prepared the notes of the ladder and its pictures.
        QTRY_COMPARE(m_env->engine().setUps, 1);
        QTRY_VERIFY(MergeTileCache::shared().ready());
        QVERIFY(shown("classicCard4") && shown("classicCard5") && shown("zenCard"));
        QVERIFY(!shown("cardWonSeal"));
        QCOMPARE(text("cardBest"), QStringLiteral("Best 0"));
        QCOMPARE(text("chapterTitle"), QStringLiteral("初试  ·  First Steps"));
        // Level 1 is open; the others wait for the star of the one before.
        QQuickItem* first = item("levelButton1");
        QQuickItem* second = item("levelButton2");
        QVERIFY(first->property("unlocked").toBool());
        QCOMPARE(first->property("tooltip").toString(), QStringLiteral("Make 1 Bamboo"));
        QVERIFY(!second->property("unlocked").toBool());
        QVERIFY(ViewHarness::item(second, QStringLiteral("levelLock"))->isVisible());
        QCOMPARE(second->property("tooltip").toString(),
                 QStringLiteral("Finish the level before it to unlock"));
        QCOMPARE(ViewHarness::item(item("levelButton3"), QStringLiteral("levelAllowance"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("150 moves"));
        m_view->click(second);
        QVERIFY(shown("bumpHome"));
        keep(QStringLiteral("bump-home"));
    }

    void theTutorialComesBeforeTheFirstGame() {
        click("classicCard4");
        QTRY_VERIFY(shown("bumpPlay"));
        QTRY_VERIFY(shown("bumpTutorial"));
        QCOMPARE(text("tutorialTitle"), QStringLiteral("Slide the tiles"));
        QCOMPARE(text("tutorialForwardText"), QStringLiteral("Next"));
        m_view->grabAndKeep(QStringLiteral("bump-tutorial"));
        // Return turns the page; the gold dot follows.
        m_view->pressKeys(QKeySequence(Qt::Key_Return));
        QTRY_COMPARE(text("tutorialTitle"), QStringLiteral("Two of a kind become one"));
        m_view->pressKeys(QKeySequence(Qt::Key_Return));
        QTRY_COMPARE(text("tutorialForwardText"), QStringLiteral("Play"));
        m_view->pressKeys(QKeySequence(Qt::Key_Return));
        QTRY_VERIFY(!item("bumpTutorial"));
        QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.tutorialSeen"), false));
        // Once seen, a new game goes straight to the board; help brings it back.
        backHome();
        click("classicCard4");
        QTRY_VERIFY(shown("bumpPlay"));
        QVERIFY(!item("bumpTutorial"));
        click("bumpHelpButton");
        QTRY_VERIFY(shown("bumpTutorial"));
        click("tutorialSkip");
        QTRY_VERIFY(!item("bumpTutorial"));
    }

    void aSeededClassicGameIsWonByKeys() {
        model()->newGame(MergeMode::classic(4), 2024);
        QVERIFY(model()->loadPosition(position(kOneFromEightWan)));
        QCOMPARE(text("bumpModeSubtitle"), QStringLiteral("Classic 4×4"));
        QCOMPARE(text("panelGoalCaption"), QStringLiteral("WIN WITH"));
        QCOMPARE(text("panelGoalName"), QStringLiteral("8 Wan"));
        QCOMPARE(text("panelGoalValue"), QStringLiteral("= 2048"));
        press(Qt::Key_Left);
        QTRY_VERIFY(shown("bumpWinBanner"));
        QCOMPARE(model()->bestLevel(), 12);
        QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.won.4"), false));
        keep(QStringLiteral("bump-win"));
        click("endButton:keepGoing");
        QTRY_VERIFY(!item("bumpWinBanner"));
        QVERIFY(!model()->showWinBanner());
        // Play goes on, by W A S D as well.
        const qint64 moves = model()->moves();
        press(Qt::Key_S);
        QCOMPARE(model()->moves(), moves + 1);
    }

    void aClassicGameIsLostAndAnOrbTakesTheLastMoveBack() {
        EconomyManager& ledger = EconomyManager::shared();
        m_env->setOrbs(1);
        model()->newGame(MergeMode::classic(4), 7);
        QVERIFY(model()->loadPosition(position(kLastMoveLoses)));
        press(Qt::Key_Right);
        QTRY_VERIFY(shown("bumpLossPanel"));
        QCOMPARE(text("lossTitle"), QStringLiteral("No moves left"));
        QCOMPARE(buttonTitle("endButton:undo"), QStringLiteral("Undo last move (1 Orb)"));
        QVERIFY(buttonIsPrimary("endButton:undo"));
        QVERIFY(!buttonIsPrimary("endButton:retry"));
        m_view->grabAndKeep(QStringLiteral("bump-loss"));
        click("endButton:undo");
        QTRY_VERIFY(!item("bumpLossPanel"));
        QCOMPARE(ledger.orbBalance(), 0);
        // Lost again with no Orb: no Undo, and New game leads.
        press(Qt::Key_Right);
        QTRY_VERIFY(shown("bumpLossPanel"));
        QVERIFY(!item("endButton:undo"));
        QCOMPARE(buttonTitle("endButton:retry"), QStringLiteral("New game"));
        QVERIFY(buttonIsPrimary("endButton:retry"));
        click("endButton:retry");
        QTRY_VERIFY(!item("bumpLossPanel"));
        QCOMPARE(model()->moves(), 0);
        QCOMPARE(model()->outcomeValue(), MergeGameModel::Outcome::playing);
    }

    void aJourneyLevelIsWonAndTheNextOneOpens() {
        backHome();
        click("levelButton1");
        QTRY_VERIFY(shown("bumpPlay"));
        QCOMPARE(model()->levelId(), 1);
        QCOMPARE(text("bumpModeSubtitle"), QStringLiteral("Level 1 · First Steps"));
        QCOMPARE(text("panelGoalCaption"), QStringLiteral("GOAL"));
        QVERIFY(!item("panelGoalValue")->isVisible());
        QVERIFY(model()->loadPosition(position(kOneFromBamboo)));
        press(Qt::Key_Left);
        QTRY_VERIFY(shown("bumpJourneyResult"));
        QCOMPARE(text("journeyResultTitle"), QStringLiteral("Level 1 cleared"));
        QCOMPARE(ViewHarness::items(item("bumpJourneyResult"), QStringLiteral("starEarned")).size(),
                 3);
        QCOMPARE(text("journeyAdvice"),
                 QStringLiteral("Clean and quick: no undo or hint, and under 12 moves."));
        keep(QStringLiteral("bump-journey-result"));
        click("endButton:next");
        QTRY_VERIFY(!item("bumpJourneyResult"));
        QCOMPARE(model()->levelId(), 2);
        // The map shows the stars and the opened level.
        backHome();
        QQuickItem* first = item("levelButton1");
        QCOMPARE(ViewHarness::items(first, QStringLiteral("levelStarEarned")).size(), 3);
        QVERIFY(item("levelButton2")->property("unlocked").toBool());
        QVERIFY(!ViewHarness::item(item("levelButton2"), QStringLiteral("levelLock"))->isVisible());
        QVERIFY(!item("levelButton3")->property("unlocked").toBool());
        item("bumpHomeScroller")->setProperty("contentY", 380);
        keep(QStringLiteral("bump-journey-map"));
        item("bumpHomeScroller")->setProperty("contentY", 0);
    }

    // Level 3 counts its 150 moves down and is lost on the last; Retry plays it again.
    void aJourneyLevelRunsOutOfMoves() {
        click("classicCard4");
        QTRY_VERIFY(shown("bumpPlay"));
        model()->newJourney(3);
        QCOMPARE(ViewHarness::item(item("panelMoves"), QStringLiteral("counterValue"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("0 / 150  (150 left)"));
        QVERIFY(
            model()->loadPosition(position({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 149)));
        press(Qt::Key_Left);
        QTRY_VERIFY(shown("bumpLossPanel"));
        QCOMPARE(text("lossTitle"), QStringLiteral("Out of moves"));
        QCOMPARE(buttonTitle("endButton:retry"), QStringLiteral("Retry"));
        click("endButton:retry");
        QTRY_VERIFY(!item("bumpLossPanel"));
        QCOMPARE(model()->levelId(), 3);
        QCOMPARE(model()->moves(), 0);
    }

    // The last level has no level after it: Replay and Map only. A narrow space stacks the
    // buttons.
    void theLastLevelOffersReplayAndMap() {
        model()->newJourney(15);
        QVERIFY(model()->loadPosition(position(
            {12, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
        press(Qt::Key_Left);
        QTRY_VERIFY(shown("bumpJourneyResult"));
        QVERIFY(!item("endButton:next"));
        QVERIFY(item("endButton:replay") && item("endButton:map"));
        QQuickItem* replay = item("endButton:replay");
        QQuickItem* map = item("endButton:map");
        QCOMPARE(replay->mapToScene({0, 0}).y(), map->mapToScene({0, 0}).y());
        resize(240, 640);
        QTRY_VERIFY(map->mapToScene({0, 0}).y() > replay->mapToScene({0, 0}).y());
        m_view->grabAndKeep(QStringLiteral("bump-narrow-result"));
        resize(1280, 720);
        click("endButton:map");
        QTRY_VERIFY(shown("bumpHome"));
    }

    void zenRescuesAStuckBoard() {
        click("zenCard");
        QTRY_VERIFY(shown("bumpPlay"));
        QCOMPARE(text("bumpModeSubtitle"), QStringLiteral("Zen 6×6"));
        QCOMPARE(text("panelGoalCaption"), QStringLiteral("CLIMB TO"));
        QVERIFY(!item("panelBest")->isVisible());
        QVERIFY(model()->loadPosition(position(zenStuckAfterRight())));
        press(Qt::Key_Right);
        QTRY_VERIFY(shown("bumpZenNote"));
        QVERIFY(model()->zenNoteValue().startsWith(u"No moves left — cleared "));
        QVERIFY(!item("bumpLossPanel"));
        keep(QStringLiteral("bump-zen"));
        m_env->clock().advance(MergeGameModel::kZenNoteTime);
        QTRY_VERIFY(!shown("bumpZenNote"));
    }

    // Home and play cross-fade: the screen coming in fades in over the other, which stays whole
    // under it until it is covered and only then goes.
    void theScreensCrossFade() {
        if (!shown("bumpHome")) {
            backHome();
        }
        QQuickItem* home = item("bumpHomeLayer");
        QQuickItem* play = item("bumpPlayLayer");
        QVERIFY(home && play);
        QTRY_COMPARE(home->opacity(), 1.0);
        QTRY_VERIFY(!item("bumpPlay"));
        auto coverWhole = std::make_shared<bool>(true);
        // Whenever the screen coming in is part way in, the one it covers is there and whole.
        auto watch = [&](QQuickItem* incoming, QQuickItem* outgoing, const char* name) {
            return ValueTrail(incoming, &QQuickItem::opacityChanged, [=, this] {
                if (incoming->opacity() < 1 && (outgoing->opacity() < 1 || !item(name))) {
                    *coverWhole = false;
                }
                return incoming->opacity();
            });
        };
        // One crossing: a click, then the incoming screen whole and the other gone.
        auto cross = [&](QQuickItem* incoming, QQuickItem* outgoing, const char* button,
                         const char* goneName) {
            const ValueTrail fadeIn = watch(incoming, outgoing, goneName);
            click(button);
            QTRY_COMPARE(incoming->opacity(), 1.0);
            QTRY_VERIFY(!item(goneName));
            QVERIFY2(fadeIn.passedBetween(0, 1), "the screen came at once");
            QVERIFY(*coverWhole);
        };
        cross(play, home, "classicCard4", "bumpHome");
        if (QTest::currentTestFailed()) {
            return;
        }
        cross(home, play, "bumpBackButton", "bumpPlay");
        if (QTest::currentTestFailed()) {
            return;
        }
        click("classicCard4");
        QTRY_VERIFY(shown("bumpPlay"));
    }

    // A lost game's panel fades in; after the undo it fades out, taking no more clicks, before
    // it goes.
    void theLossPanelFadesInAndOut() {
        m_env->setOrbs(1);
        model()->newGame(MergeMode::classic(4), 7);
        QVERIFY(model()->loadPosition(position(kLastMoveLoses)));
        QQuickItem* overlay = item("bumpOverlay");
        QVERIFY(overlay);
        const ValueTrail fadeIn = ValueTrail::opacityOf(overlay);
        press(Qt::Key_Right);
        QTRY_VERIFY(shown("bumpLossPanel"));
        QTRY_COMPARE(overlay->opacity(), 1.0);
        QVERIFY2(fadeIn.passedBetween(0, 1), "the panel came at once");
        const ValueTrail fadeOut = ValueTrail::opacityOf(overlay);
        QVERIFY(waitFor([&] { return item("endButton:undo") != nullptr; }));
        click("endButton:undo");
        QCOMPARE(model()->outcomeValue(), MergeGameModel::Outcome::playing);
        QVERIFY(item("bumpLossPanel"));
        QVERIFY(!overlay->isEnabled());
        QTRY_VERIFY(!item("bumpLossPanel"));
        QVERIFY2(fadeOut.passedBetween(0, 1), "the panel went at once");
    }

    // Next turns the tutorial's page by cross-fading from one page to the next.
    void theTutorialTurnsItsPages() {
        click("bumpHelpButton");
        QTRY_VERIFY(shown("bumpTutorial"));
        QCOMPARE(text("tutorialTitle"), QStringLiteral("Slide the tiles"));
        QQuickItem* first = item("tutorialPage");
        QVERIFY(first);
        const ValueTrail firstOut = ValueTrail::opacityOf(first);
        m_view->pressKeys(QKeySequence(Qt::Key_Return));
        QTest::qWait(120);
        m_view->grabAndKeep(QStringLiteral("bump-tutorial-turning"));
        QCOMPARE(text("tutorialTitle"), QStringLiteral("Two of a kind become one"));
        QQuickItem* second = item("tutorialPage");
        QVERIFY(second && second != first);
        const ValueTrail secondIn = ValueTrail::opacityOf(second);
        QTRY_COMPARE(first->opacity(), 0.0);
        QTRY_COMPARE(second->opacity(), 1.0);
        QVERIFY2(firstOut.passedBetween(0, 1), "the first page went at once");
        QVERIFY2(secondIn.passedBetween(0, 1), "the second page came at once");
        click("tutorialSkip");
        QTRY_VERIFY(!item("bumpTutorial"));
    }

    void theBotPlaysAndStops() {
        model()->newGame(MergeMode::classic(4), 99);
        click("panelBotPlay");
        QTRY_VERIFY(bot()->isActive());
        QTRY_VERIFY(shown("bumpSpectateBarWide"));
        QCOMPARE(text("bumpSpectateStatus"), QStringLiteral("BOT PLAYING"));
        QVERIFY(runUntil([this] { return model()->moves() > 1; }));
        // Keys do nothing while the bot plays.
        const qint64 moves = model()->moves();
        QTest::keyClick(m_view->window(), Qt::Key_Up);
        QCOMPARE(model()->moves(), moves);
        m_view->grabAndKeep(QStringLiteral("bump-bot"));
        click("bumpStopBot");
        QTRY_VERIFY(!bot()->isActive());
        QTRY_VERIFY(!shown("bumpSpectateBarWide"));
        // Ctrl+B starts it again and Esc stops it.
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+B")));
        QTRY_VERIFY(bot()->isActive());
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!bot()->isActive());
        // Going home stops it too.
        click("panelBotPlay");
        QTRY_VERIFY(bot()->isActive());
        backHome();
        QVERIFY(!bot()->isActive());
        click("classicCard4");
        QTRY_VERIFY(shown("bumpPlay"));
    }

    // Recording mode hides the chrome only while the bot plays as well.
    void recordingHidesTheChromeWhileTheBotPlays() {
        QQmlExpression lookup(qmlContext(item("bumpPlay")), item("bumpPlay"),
                              QStringLiteral("AppEnvironment"));
        auto* environment = lookup.evaluate().value<QObject*>();
        QVERIFY(environment);
        environment->setProperty("recordingChromeHidden", true);
        // The chrome stays while the player plays: longer than its fade would take.
        QVERIFY(m_view->waitAnimationTime(700));
        QCOMPARE(item("bumpTopBarWide")->opacity(), 1.0);
        click("panelBotPlay");
        QTRY_VERIFY(bot()->isActive());
        QTRY_COMPARE(item("bumpTopBarWide")->opacity(), 0.0);
        QVERIFY(!item("bumpTopBarWide")->isEnabled());
        QVERIFY(!item("bumpSpectateBarWide")->isEnabled());
        QVERIFY(shown("bumpControlPanel") && shown("bumpBoard"));
        environment->setProperty("recordingChromeHidden", false);
        QTRY_COMPARE(item("bumpTopBarWide")->opacity(), 1.0);
        QVERIFY(item("bumpTopBarWide")->isEnabled());
        click("bumpStopBot");
        QTRY_VERIFY(!bot()->isActive());
    }

    // A change of language redraws the screen's texts, numbers filled in.
    void theTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("caption");
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "經典 4×4"
                                 << "勝利牌";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "经典 4×4"
                                 << "胜利牌";
        QTest::newRow("ja") << "ja"
                            << "クラシック 4×4"
                            << "勝利の牌";
        QTest::newRow("en") << "en"
                            << "Classic 4×4"
                            << "WIN WITH";
    }
    void theTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, subtitle);
        QFETCH(QString, caption);
        model()->newClassic(4);
        AppLanguageStore::shared().setSelectedRaw(language);
        QTRY_COMPARE(text("bumpModeSubtitle"), subtitle);
        QCOMPARE(text("panelGoalCaption"), caption);
        m_view->grabAndKeep(QStringLiteral("bump-language-%1").arg(language));
    }

    // The top bar's switches are the sound manager's, stored as every other screen stores them.
    void theTopBarSwitchesTheSharedSound() {
        SoundManager& sound = SoundManager::shared();
        QVERIFY(!sound.isSfxMuted() && !sound.isMusicMuted());
        click("bumpEffectsSwitch");
        QVERIFY(sound.isSfxMuted());
        QVERIFY(Defaults::shared().boolValue(QStringLiteral("audio.sfxMuted"), false));
        click("bumpMusicSwitch");
        QVERIFY(sound.isMusicMuted());
        QVERIFY(Defaults::shared().boolValue(QStringLiteral("audio.musicMuted"), false));
        click("bumpEffectsSwitch");
        click("bumpMusicSwitch");
        QVERIFY(!sound.isSfxMuted() && !sound.isMusicMuted());
    }

    // With no Orb, Undo and Hint are dimmed and deaf, their keys too; Zen's are free.
    void undoAndHintFollowTheBalance() {
        m_env->setOrbs(0);
        model()->newGame(MergeMode::classic(4), 5);
        QVERIFY(model()->loadPosition(position({0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})));
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        QCOMPARE(model()->historySize(), std::size_t{2});
        QVERIFY(!item("panelUndo")->isEnabled());
        QVERIFY(!item("panelHint")->isEnabled());
        const qint64 moves = model()->moves();
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(model()->moves(), moves);
        QCOMPARE(ViewHarness::item(item("panelUndo"), QStringLiteral("chipText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Undo (1)"));
        m_env->setOrbs(1);
        QTRY_VERIFY(item("panelUndo")->isEnabled());
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(model()->moves(), moves - 1);
        QCOMPARE(m_env->orbs(), 0);
        QTRY_VERIFY(!item("panelUndo")->isEnabled());
    }

    // "Numbers on tiles" is stored and reaches the goal tile at once; the effects lab opens and
    // closes on its key.
    void theNumbersSwitchAndTheLabKey() {
        QQuickItem* goal = item("panelGoalTile");
        QVERIFY(goal);
        auto valueShown = [goal] {
            QQuickItem* value = ViewHarness::item(goal, QStringLiteral("tileValue"));
            return value && value->isVisible();
        };
        QVERIFY(valueShown());
        click("toggleSwitch");
        QVERIFY(!Defaults::shared().boolValue(QStringLiteral("merge.showValues"), true));
        QTRY_VERIFY(!valueShown());
        click("toggleSwitch");
        QVERIFY(Defaults::shared().boolValue(QStringLiteral("merge.showValues"), false));
        QTRY_VERIFY(valueShown());
        QVERIFY(!shown("bumpEffectsLab"));
        // Ctrl+Alt+T is the desktop's terminal key, so the lab's is Ctrl+Shift+T.
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Alt+T")));
        QVERIFY(!shown("bumpEffectsLab"));
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        QTRY_VERIFY(shown("bumpEffectsLab"));
        m_view->pressKeys(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        QTRY_VERIFY(!shown("bumpEffectsLab"));
        // So does a long press of a second on the title; a shorter one does nothing.
        QQuickItem* title = item("bumpTitleBlock");
        const QPoint at = title->mapToScene(title->boundingRect().center()).toPoint();
        // A machine that stalls can stretch a short press past the second; such a try is made
        // again.
        bool heldShort = false;
        for (int tries = 0; tries < 3 && !heldShort; ++tries) {
            QElapsedTimer held;
            held.start();
            QTest::mousePress(m_view->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWait(500);  // a press shorter than the second
            QTest::mouseRelease(m_view->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWait(100);  // time for a lab that would open
            heldShort = held.elapsed() < 900;
            if (heldShort) {
                QVERIFY(!shown("bumpEffectsLab"));
            }
            item("bumpPlay")->setProperty("showLab", false);
        }
        QVERIFY(heldShort);
        // A long press flips the lab while it is held.
        for (const bool open : {true, false}) {
            QTest::mousePress(m_view->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_COMPARE(shown("bumpEffectsLab"), open);
            QTest::mouseRelease(m_view->window(), Qt::LeftButton, Qt::NoModifier, at);
        }
    }

    // The narrow layouts' ladder toggle: a tap flips it, a drag of more than 12 points opens
    // or closes it, a shorter one does nothing; the open strip is stored.
    void theLadderToggleOpensTheStrip() {
        resize(1000, 500);
        QQuickItem* area = nullptr;
        QTRY_VERIFY((area = item("bumpLadderToggleArea")) && area->isVisible());
        QVERIFY(!shown("bumpLadderStrip"));
        auto drag = [&](qreal dy) {
            const QPoint from = area->mapToScene(area->boundingRect().center()).toPoint();
            QTest::mousePress(m_view->window(), Qt::LeftButton, Qt::NoModifier, from);
            for (int step = 1; step <= 4; ++step) {
                QTest::mouseMove(m_view->window(), from + QPoint(0, qRound(dy * step / 4)));
            }
            QTest::mouseRelease(m_view->window(), Qt::LeftButton, Qt::NoModifier,
                                from + QPoint(0, qRound(dy)));
        };
        drag(10);
        QVERIFY(!ladderOpen());
        QQuickItem* strip = item("bumpLadderStrip");
        QVERIFY(strip);
        // The strip comes down from above while it fades in.
        const ValueTrail fadeIn = ValueTrail::opacityOf(strip);
        const ValueTrail slideIn(strip, &QQuickItem::yChanged, [strip] { return strip->y(); });
        drag(13);
        QTest::qWait(90);
        m_view->grabAndKeep(QStringLiteral("bump-ladder-opening"));
        QTRY_VERIFY(shown("bumpLadderStrip"));
        QVERIFY(ladderOpen());
        QTRY_COMPARE(strip->opacity(), 1.0);
        QTRY_COMPARE(strip->y(), 0.0);
        QVERIFY2(fadeIn.passedBetween(0, 1), "the strip appeared at once");
        QVERIFY2(slideIn.passedBetween(-strip->height(), 0), "the strip did not slide in");
        m_view->grabAndKeep(QStringLiteral("bump-layout-1000x500-ladder"));
        drag(-13);
        QTRY_VERIFY(!shown("bumpLadderStrip"));
        m_view->click(area);
        QVERIFY(ladderOpen());
        m_view->click(area);
        QVERIFY(!ladderOpen());
        resize(1280, 720);
    }

    // In a narrow panel the goal card's counters shrink together to stay inside the card.
    void theGoalCardsCountersFitTheirCard() {
        resize(1280, 720);
        if (!shown("bumpPlay")) {
            click("classicCard4");
            QTRY_VERIFY(shown("bumpPlay"));
        }
        model()->newGame(MergeMode::classic(4), 3);
        QVERIFY(model()->loadPosition(
            position({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 12345, 1234567)));
        resize(812, 500);  // the compact layout with a 300-point panel
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = item("bumpGoalCard")) && card->isVisible());
        QQuickItem* stats = item("cardStats");
        QVERIFY(stats);
        const auto right = [](QQuickItem* of) {
            return of->mapToScene(QPointF(of->width(), 0)).x();
        };
        QTRY_VERIFY(right(stats) <= right(card) - 12 + 0.5);
        for (QQuickItem* value : ViewHarness::items(card, QStringLiteral("counterValue"))) {
            QVERIFY(value->property("contentWidth").toReal() <= value->width() + 0.5);
        }
        m_view->grabAndKeep(QStringLiteral("bump-goal-card-narrow"));
        resize(1280, 720);
    }

    // The wide layout is the one the main window shows; the other two need smaller spaces.
    void thePlayScreenTakesTheLayoutOfItsSpace_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("visiblePart");
        QTest::addColumn<qreal>("side");
        QTest::newRow("wide 1400 x 800") << 1400 << 800 << "bumpControlPanel" << 610.0;
        QTest::newRow("wide 1209 x 680") << 1209 << 680 << "bumpControlPanel" << 490.0;
        QTest::newRow("compact 1000 x 500") << 1000 << 500 << "bumpControlRow" << 480.0;
        QTest::newRow("column 700 x 1000") << 700 << 1000 << "bumpGoalCard" << 684.0;
    }
    void thePlayScreenTakesTheLayoutOfItsSpace() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, visiblePart);
        QFETCH(qreal, side);
        resize(width, height);
        QTRY_COMPARE(boardSide(), side);
        QQuickItem* part = item(visiblePart);
        QVERIFY(part && part->isVisible());
        keep(QStringLiteral("bump-layout-%1x%2").arg(width).arg(height));
    }

    void cleanupTestCase() {
        resize(1280, 720);
        const QStringList warnings = m_warnings.warnings();
        m_view.reset();
        m_env.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

DIVOZIZ_VIEWTEST_MAIN(BumpScreensTest)
#include "tst_BumpScreens.moc"
