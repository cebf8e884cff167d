// The Classic Solo screen as a player meets it: hands played to a win and to an exhausted wall
// by clicks and keys, the hint, Extend, the bot taking over and handing back, the result steps,
// the sound switches and the looks at both window sizes. Every test fails on any QML warning.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "SoloFixture.h"
#include "classic-solo/SoloAutoPlayController.h"
#include "classic-solo/SoloQt.h"
#include "connect/DivozizViewModel.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/SoundManager.h"
#include "scenery/rules/Environment.h"
#include "support/ViewTest.h"

using namespace solo::testing;

namespace {

const QUrl kFixture = QUrl::fromLocalFile(
    QStringLiteral(DIVOZIZ_SOURCE_DIR "/tests/classic-solo/qml/SoloScreenFixture.qml"));

// The quick hand 1-2-3, 4-5-6 and 7-8 of characters, 1 of circles and 9 of bamboo draws the
// second 1 of circles; thrown the 9 of bamboo, it draws the 9 of characters and is complete.
std::vector<SoloTile> winningWall() {
    return wallFor("123m 456m 78m 1p 9s", "1p 9m");
}
// A hand waiting on the 1 of circles that never comes.
std::vector<SoloTile> losingWall() {
    return wallFor("123m 456m 789m 1p", kDeadDraws);
}

}  // namespace

class SoloScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SoloEnvironment> m_env;
    QmlWarningRecorder m_warnings;
    std::unique_ptr<ViewHarness> m_view;

    void noWarnings() {
        QVERIFY2(m_warnings.warnings().isEmpty(), qPrintable(m_warnings.warnings().join(u'\n')));
    }
    QObject* fixture() const { return m_view->root(); }
    SoloGameModel* game() const { return fixture()->property("game").value<SoloGameModel*>(); }
    QQuickItem* screen() const { return fixture()->property("screen").value<QQuickItem*>(); }
    SoloAutoPlayController* bot() const {
        return screen()->property("autoPlay").value<SoloAutoPlayController*>();
    }
    QQuickItem* item(const QString& name) const { return m_view->item(name); }
    bool shows(const QString& name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible() && found->opacity() > 0;
    }

    // Loads the screen over a game dealt from the wall.
    bool open(std::vector<SoloTile> wall, SoloHandMode mode = SoloHandMode::quick,
              SoloDifficulty difficulty = SoloDifficulty::easy, bool autoStartBot = false) {
        m_view = std::make_unique<ViewHarness>();
        if (!m_view->load(kFixture)) {
            return false;
        }
        SoloGameModel* model = game();
        model->setMode(mode);
        model->setDifficulty(difficulty);
        if (!wall.empty()) {
            model->newGame(std::move(wall));
        }
        fixture()->setProperty("autoStartBot", autoStartBot);
        fixture()->setProperty("showScreen", true);
        // The pointer rests in a corner, so that no tooltip covers the pictures.
        const bool shown = m_view->waitExposed() && screen();
        QTest::mouseMove(m_view->window(), QPoint(2, 2));
        return shown;
    }
    void resize(int width, int height) {
        QVERIFY(m_view->resize(QSize(width, height)));
        auto* root = qobject_cast<QQuickItem*>(fixture());
        root->setSize(QSizeF(width, height));
    }

    // The hand tile of that id (not one fading out), or null.
    QQuickItem* handTile(const SoloHandTile::ID& id) const {
        const QString text = solo::idText(id);
        for (QQuickItem* tile :
             ViewHarness::items(m_view->window()->contentItem(), QStringLiteral("handTile"))) {
            if (tile->property("tileId").toString() == text &&
                !tile->property("leaving").toBool()) {
                return tile;
            }
        }
        return nullptr;
    }
    // Clicks a hand tile as the player would.
    bool clickTile(const SoloHandTile::ID& id) {
        // The tooltip of the tile clicked last would sit where a drawn tile flies in.
        if (!m_view->restPointer()) {
            return false;
        }
        // The row lays a drawn tile out when it next draws.
        QQuickItem* tile = nullptr;
        if (!QTest::qWaitFor([&] { return (tile = handTile(id)) != nullptr; }, kStateWaitMs)) {
            return false;
        }
        if (!tile) {
            return false;
        }
        m_view->click(ViewHarness::item(tile, QStringLiteral("tileButton")));
        return true;
    }
    bool clickDrawn() {
        const auto drawn = game()->game().lastDrawnID();
        return drawn && clickTile(*drawn);
    }
    // Plays the hand to its exhausted wall by throwing every drawn tile.
    void throwUntilLost() {
        for (int i = 0; i < 200 && game()->stateName() == QStringLiteral("playing"); ++i) {
            const int used = game()->drawsUsed();
            QVERIFY(clickDrawn());
            QTRY_VERIFY(game()->drawsUsed() != used || game()->stateName() != u"playing");
        }
        QCOMPARE(game()->stateName(), QStringLiteral("lost"));
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<SoloEnvironment>();
        m_warnings.clear();
    }
    void cleanup() {
        m_view.reset();
        m_env.reset();
    }

    // A hand played to a win by clicks: the hint bought with H names the tile to throw, the
    // thrown tile brings the winner, WIN declares it, the winning tile glows and bursts twice,
    // and 1.2 s later the card shows the score and the Orbs earned. PLAY AGAIN deals anew.
    void aHandPlayedToAWin() {
        SoloEnvironment::setOrbs(3);
        QVERIFY(open(winningWall()));
        QVERIFY(shows(QStringLiteral("actionBar")));
        QVERIFY(!shows(QStringLiteral("hintPanel")));
        QVERIFY(!shows(QStringLiteral("winPanel")));

        m_view->pressKeys(QKeySequence(Qt::Key_H));
        QTRY_VERIFY(shows(QStringLiteral("hintPanel")));
        QCOMPARE(SoloEnvironment::orbs(), 2);
        QVERIFY(!screen()
                     ->findChild<QObject*>(QStringLiteral("hintShortcut"))
                     ->property("enabled")
                     .toBool());
        const SoloHandTile::ID nine = idOf(*game(), "9s");
        QCOMPARE(solo::idText(nine), game()->recommendedDiscardIDText());
        QVERIFY(ViewHarness::item(handTile(nine), QStringLiteral("handTileFace"))
                    ->property("hinted")
                    .toBool());
        m_view->grabAndKeep(QStringLiteral("solo-hint-1280"));

        QVERIFY(clickTile(nine));
        QCOMPARE(game()->drawsUsed(), 2);
        QTRY_VERIFY(!shows(QStringLiteral("hintPanel")));
        QVERIFY(game()->canDeclareWin());
        QTRY_VERIFY(shows(QStringLiteral("winPanel")));
        QCOMPARE(item(QStringLiteral("winScoreLine"))->property("text").toString(),
                 QStringLiteral("%1 faan · %2 pts")
                     .arg(game()->winPreviewFaan())
                     .arg(game()->winPreviewPoints()));
        m_view->grabAndKeep(QStringLiteral("solo-win-offer-1280"));

        m_view->click(item(QStringLiteral("winButton")));
        QCOMPARE(game()->stateName(), QStringLiteral("won"));
        QVERIFY(screen()->property("celebrating").toBool());
        // The card waits for the celebration (checked at once: a slow machine may take the
        // celebration's whole length to count its bursts).
        QVERIFY(!screen()->property("showResult").toBool());
        QTRY_COMPARE(fixture()->property("bursts").toInt(), 2);
        QTRY_VERIFY(screen()->property("showResult").toBool());
        QVERIFY(!screen()->property("celebrating").toBool());
        QVERIFY(shows(QStringLiteral("soloResultCard")));
        QVERIFY(!shows(QStringLiteral("boardCanvas")));
        QVERIFY(!shows(QStringLiteral("actionBar")));
        QVERIFY(!shows(QStringLiteral("backButton")));
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("DIVOZIZ!"));
        QVERIFY(shows(QStringLiteral("resultReward")));
        QVERIFY(!item(QStringLiteral("extendPlusEight")));
        QTRY_COMPARE(item(QStringLiteral("resultOverlay"))->opacity(), 1.0);
        m_view->grabAndKeep(QStringLiteral("solo-won-1280"));

        m_view->click(item(QStringLiteral("playAgainButton")));
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        QTRY_VERIFY(!shows(QStringLiteral("soloResultCard")));
        QVERIFY(shows(QStringLiteral("actionBar")));
        noWarnings();
    }

    // A hand played to its exhausted wall by clicks: 0.4 s later "OUT OF TILES" with the
    // advice and "Extend +8" for 2 Orbs, which plays on; MAIN MENU leaves the screen.
    void aHandPlayedToAnExhaustedWall() {
        SoloEnvironment::setOrbs(2);
        QVERIFY(open(losingWall(), SoloHandMode::quick, SoloDifficulty::hard));
        throwUntilLost();
        QCOMPARE(game()->drawsUsed(), 35);
        QTRY_VERIFY(screen()->property("showResult").toBool());
        QCOMPARE(item(QStringLiteral("resultTitle"))->property("text").toString(),
                 QStringLiteral("OUT OF TILES"));
        QVERIFY(shows(QStringLiteral("resultSubtitle")));
        QVERIFY(!shows(QStringLiteral("resultReward")));
        QTRY_VERIFY(shows(QStringLiteral("extendPlusEight")));
        QTRY_COMPARE(item(QStringLiteral("resultOverlay"))->opacity(), 1.0);
        m_view->grabAndKeep(QStringLiteral("solo-lost-1280"));

        m_view->click(item(QStringLiteral("extendPlusEight")));
        QCOMPARE(SoloEnvironment::orbs(), 0);
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        QCOMPARE(game()->extendCost(), 3);
        QTRY_VERIFY(!screen()->property("showResult").toBool());
        QVERIFY(shows(QStringLiteral("actionBar")));

        throwUntilLost();
        QTRY_VERIFY(screen()->property("showResult").toBool());
        // Short of Orbs: the button is there, faded, and takes no click.
        QTRY_VERIFY(item(QStringLiteral("extendPlusEight")));
        QCOMPARE(item(QStringLiteral("extendPlusEight"))->opacity(), 0.55);
        m_view->click(item(QStringLiteral("extendPlusEight")));
        QCOMPARE(game()->stateName(), QStringLiteral("lost"));
        m_view->click(item(QStringLiteral("mainMenuButton")));
        QCOMPARE(fixture()->property("exits").toInt(), 1);
        noWarnings();
    }

    // The card after an exhausted wall fades in while the board's last picture fades out (the
    // board itself takes no more clicks at once); PLAY AGAIN fades the card out before it goes,
    // while the new hand's board fades in.
    void theCardFadesInAndOut() {
        SoloEnvironment::setOrbs(0);
        QVERIFY(open(losingWall(), SoloHandMode::quick, SoloDifficulty::hard));
        QQuickItem* layer = item(QStringLiteral("resultOverlay"));
        QQuickItem* ghost = item(QStringLiteral("boardGhost"));
        QQuickItem* canvas = item(QStringLiteral("boardCanvas"));
        QVERIFY(layer && ghost && canvas);
        const ValueTrail cardIn = ValueTrail::opacityOf(layer);
        const ValueTrail ghostOut = ValueTrail::opacityOf(ghost);
        throwUntilLost();
        QTRY_VERIFY_WITH_TIMEOUT(screen()->property("showResult").toBool(), 2000);
        QVERIFY(!shows(QStringLiteral("boardCanvas")));
        QTRY_COMPARE(layer->opacity(), 1.0);
        QTRY_VERIFY(!ghost->isVisible());
        QVERIFY2(cardIn.passedBetween(0, 1), "the card appeared at once");
        QVERIFY2(ghostOut.passedBetween(0, 1), "the board went at once");

        const ValueTrail cardOut = ValueTrail::opacityOf(layer);
        const ValueTrail boardIn = ValueTrail::opacityOf(canvas);
        m_view->click(item(QStringLiteral("playAgainButton")));
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        // Still there while it fades, but no longer taking clicks, and drawn as it was last
        // seen, not as the new hand would tell it.
        QVERIFY(item(QStringLiteral("soloResultCard")));
        QVERIFY(!layer->isEnabled());
        QQuickItem* picture = ViewHarness::item(layer, QStringLiteral("fadingLayerPicture"));
        QVERIFY(picture && picture->isVisible());
        QVERIFY(!picture->property("live").toBool());
        QTRY_VERIFY(!item(QStringLiteral("soloResultCard")));
        QCOMPARE(layer->opacity(), 0.0);
        QVERIFY2(cardOut.passedBetween(0, 1), "the card went at once");
        QTRY_COMPARE(canvas->opacity(), 1.0);
        QVERIFY2(boardIn.passedBetween(0, 1), "the board came back at once");
        noWarnings();
    }

    // A bought hint fades in; the next draw takes it away at once.
    void theHintFadesIn() {
        SoloEnvironment::setOrbs(3);
        QVERIFY(open(winningWall()));
        QQuickItem* panel = item(QStringLiteral("hintPanel"));
        QVERIFY(panel && !shows(QStringLiteral("hintPanel")));
        const ValueTrail fadeIn = ValueTrail::opacityOf(panel);
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        QTRY_COMPARE(panel->opacity(), 1.0);
        QVERIFY2(fadeIn.passedBetween(0, 1), "the hint appeared at once");
        const ValueTrail fadeOut = ValueTrail::opacityOf(panel);
        QVERIFY(clickTile(idOf(*game(), "9s")));
        QTRY_VERIFY(!shows(QStringLiteral("hintPanel")));
        QVERIFY(!fadeOut.passedBetween(0, 1));
        noWarnings();
    }

    // A result step belongs to its hand: a new hand inside the 1.2 s after a win, or an Extend
    // inside the 0.4 s after a loss, never raises a card over the live hand.
    void aResultStepOfAnEarlierHandIsDropped() {
        QVERIFY(open(quickWinWall()));
        // Nothing runs the event loop between the win and the click: the step is still to come.
        QVERIFY(game()->declareWin());
        m_view->click(item(QStringLiteral("newGameButton")));
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        QObject* winStep = screen()->findChild<QObject*>(QStringLiteral("winStep"));
        QTRY_VERIFY(!winStep->property("running").toBool());  // the step came, and was dropped
        QVERIFY(!screen()->property("showResult").toBool());
        QVERIFY(shows(QStringLiteral("boardCanvas")));

        SoloEnvironment::setOrbs(5);
        game()->newGame(losingWall());
        throwUntilLost();
        QVERIFY(game()->buyExtend());
        QObject* lossStep = screen()->findChild<QObject*>(QStringLiteral("lossStep"));
        QTRY_VERIFY(!lossStep->property("running").toBool());
        QVERIFY(!screen()->property("showResult").toBool());
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        noWarnings();
    }

    // Bot Play (Ctrl+B) hands the hand to the bot: the Watch Bot bar replaces the action bar,
    // the tiles take no clicks and the bot's next tile wears the gold ring; Esc takes it back.
    void theBotTakesTheHandAndGivesItBack() {
        QVERIFY(open(losingWall()));
        m_view->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(bot()->isActive());
        QTRY_VERIFY(shows(QStringLiteral("watchBotPanel")));
        QVERIFY(!shows(QStringLiteral("actionBar")));
        QCOMPARE(item(QStringLiteral("botStatus"))->property("text").toString(),
                 QStringLiteral("BOT PLAYING"));
        QCOMPARE(item(QStringLiteral("botStatsLine"))->property("text").toString(),
                 QStringLiteral("0/0 won · %1 draws left").arg(game()->drawsLeft()));
        // The bot thinks, then rings the tile it is about to throw.
        for (int i = 0; i < 200 && bot()->focusTileIDText().isEmpty(); ++i) {
            m_env->clock().advance(Scheduler::Duration(20));
        }
        QVERIFY(!bot()->focusTileIDText().isEmpty());
        const auto focus = solo::idFromText(bot()->focusTileIDText());
        QTRY_VERIFY(ViewHarness::item(handTile(*focus), QStringLiteral("focusRing"))->isVisible());
        m_view->grabAndKeep(QStringLiteral("solo-bot-1280"));
        // A click on a tile now does nothing.
        const int used = game()->drawsUsed();
        QVERIFY(clickDrawn());
        QCOMPARE(game()->drawsUsed(), used);

        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QVERIFY(!bot()->isActive());
        QTRY_VERIFY(shows(QStringLiteral("actionBar")));
        QVERIFY(!shows(QStringLiteral("watchBotPanel")));
        QVERIFY(clickDrawn());
        QCOMPARE(game()->drawsUsed(), used + 1);
        noWarnings();
    }

    // The bot throws the tile just drawn and the next draw completes the hand, declared at once:
    // the thrown tile, still fading out, does not glow, and the win bursts twice, no more.
    void aWinTheBotDrawsBurstsTwice() {
        QVERIFY(open(wallFor("123m 456m 78m 1p 1p", "9s 9m")));
        m_view->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(bot()->isActive());
        for (int i = 0; i < 400 && game()->stateName() == u"playing"; ++i) {
            m_env->clock().advance(Scheduler::Duration(20));
            QTest::qWait(1);
        }
        QCOMPARE(game()->stateName(), QStringLiteral("won"));
        QTRY_COMPARE(fixture()->property("bursts").toInt(), 2);
        QTRY_VERIFY(screen()->property("showResult").toBool());
        QCOMPARE(fixture()->property("bursts").toInt(), 2);
        noWarnings();
    }

    // Opened by Watch Bot Play, the screen starts its bot at once, chaining hands; leaving the
    // screen stops it.
    void watchBotPlayStartsTheBotOnOpening() {
        QVERIFY(open({}, SoloHandMode::classic, SoloDifficulty::medium, true));
        QCOMPARE(game()->handModel()->rowCount(), 14);
        QVERIFY(bot()->isActive());
        QVERIFY(game()->isAutoPlaying());
        QVERIFY(shows(QStringLiteral("watchBotPanel")));
        QVERIFY(!shows(QStringLiteral("winPanel")));
        fixture()->setProperty("showScreen", false);
        QVERIFY(!game()->isAutoPlaying());
        noWarnings();
    }

    // Each new hand moves the felt to the next room, never to the Snow Temple; a hand in
    // progress is resumed, a finished one replaced, when the screen opens.
    void newHandsMoveTheRoomOn() {
        QVERIFY(open(quickWinWall()));
        QCOMPARE(game()->handModel()->rowCount(), 11);
        auto* vm = fixture()->property("vm").value<DivozizViewModel*>();
        for (int i = 0; i < 12; ++i) {
            const QString room = vm->currentBackground();
            m_view->click(item(QStringLiteral("newGameButton")));
            QVERIFY(vm->currentEnvironment() != scenery::GameEnvironment::snowTemple);
            QVERIFY(vm->currentBackground() != room);
        }
        // Reopened over a won hand, the screen deals a new one.
        fixture()->setProperty("showScreen", false);
        game()->newGame(quickWinWall());
        QVERIFY(game()->declareWin());
        fixture()->setProperty("showScreen", true);
        QTRY_VERIFY(screen());
        QCOMPARE(game()->stateName(), QStringLiteral("playing"));
        QVERIFY(!game()->canDeclareWin());
        noWarnings();
    }

    // The switches show and flip the sound manager's own state, so that every screen agrees.
    void theSoundSwitchesAreTheSoundManagers() {
        QVERIFY(open(quickWinWall()));
        SoundManager& sound = SoundManager::shared();
        const bool before = sound.isSfxMuted();
        m_view->click(item(QStringLiteral("effectsSwitch")));
        QCOMPARE(sound.isSfxMuted(), !before);
        QCOMPARE(item(QStringLiteral("effectsIcon"))->property("muted").toBool(), !before);
        // Flipped elsewhere (the Connect heads-up display), the switch here follows.
        sound.setMusicMuted(true);
        QVERIFY(item(QStringLiteral("musicIcon"))->property("muted").toBool());
        m_view->click(item(QStringLiteral("musicSwitch")));
        QVERIFY(!sound.isMusicMuted());
        QVERIFY(!item(QStringLiteral("musicIcon"))->property("muted").toBool());
        sound.setSfxMuted(false);
        noWarnings();
    }

    // Four of a kind: "Kong 槓" sets them down as four small tiles and draws a replacement from
    // the wall's front, where the strip opens a gap; the hint bought before stays on, since no
    // regular draw came.
    void aKongOfferedAndSetDown() {
        SoloEnvironment::setOrbs(1);
        QVERIFY(open(wallFor("1111m 234s 567p", "9p", "5z")));
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        QTRY_VERIFY(shows(QStringLiteral("hintPanel")));
        QQuickItem* offer = nullptr;
        QTRY_VERIFY((offer = item(QStringLiteral("kongOffer"))) && offer->isVisible());
        QCOMPARE(ViewHarness::items(item(QStringLiteral("kongRow")), QStringLiteral("declaredKong"))
                     .size(),
                 0);
        m_view->grabAndKeep(QStringLiteral("solo-kong-offer-1280"));
        m_view->click(offer);
        QCOMPARE(game()->kongs().size(), 1);
        QCOMPARE(game()->tailTaken(), 1);
        QTRY_VERIFY(!item(QStringLiteral("kongOffer")));
        QQuickItem* declared = nullptr;
        QTRY_VERIFY((declared = item(QStringLiteral("declaredKong"))) && declared->isVisible());
        // A quick hand's 100-point tiles: the kong's four are half as high, padded 3 points.
        QCOMPARE(declared->height(), 50.0 + 2 * 3);
        QVERIFY(screen()->property("showHint").toBool());
        QVERIFY(shows(QStringLiteral("hintPanel")));
        // The strip's first slot is a gap now.
        const auto stacks =
            ViewHarness::items(item(QStringLiteral("wallStrip")), QStringLiteral("wallStack"));
        QCOMPARE(stacks.first()->property("backs").toInt(), 1);
        // While the bot plays only the declared kong shows.
        m_view->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(bot()->isActive());
        QTRY_VERIFY(shows(QStringLiteral("declaredKong")));
        QVERIFY(!item(QStringLiteral("kongOffer")));
        bot()->stop();
        noWarnings();
    }

    // In recording mode, while the bot plays, the top bar and the Watch Bot panel fade out and
    // take no clicks; when the bot stops they come back.
    void recordingModeHidesTheChromeWhileTheBotPlays() {
        QVERIFY(open(losingWall()));
        fixture()->setProperty("chromeHidden", true);
        QQuickItem* top = item(QStringLiteral("soloTopBar"));
        QCOMPARE(top->opacity(), 1.0);  // the bot is not playing yet
        m_view->pressKeys(QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(bot()->isActive());
        QTRY_COMPARE(top->opacity(), 0.0);
        QVERIFY(!top->isEnabled());
        QTRY_COMPARE(item(QStringLiteral("watchBotPanel"))->opacity(), 0.0);
        // Esc still takes the hand back.
        m_view->pressKeys(QKeySequence(Qt::Key_Escape));
        QVERIFY(!bot()->isActive());
        QTRY_COMPARE(top->opacity(), 1.0);
        QVERIFY(top->isEnabled());
        noWarnings();
    }

    // The screen in the other languages: every text of it translated, nothing left in English.
    void theScreenInEveryLanguage() {
        SoloEnvironment::setOrbs(3);
        QVERIFY(open(winningWall()));
        m_view->pressKeys(QKeySequence(Qt::Key_H));
        for (AppLanguage language : {AppLanguage::ja, AppLanguage::zhHant, AppLanguage::zhHans}) {
            AppLanguageStore::shared().setSelected(language);
            QTRY_VERIFY(item(QStringLiteral("countLine"))->property("text").toString() !=
                        QStringLiteral("2/3 sets + pair ✓"));
            QVERIFY(m_view->waitFrames());
            m_view->grabAndKeep(
                QStringLiteral("solo-%1").arg(AppLanguageStore::shared().localeName()));
        }
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(item(QStringLiteral("countLine"))->property("text").toString(),
                 QStringLiteral("2/3 sets + pair ✓"));
        noWarnings();
    }

    // The screen at the two window sizes, with a hint open over a full Classic hand.
    void looksAtBothSizes() {
        SoloEnvironment::setOrbs(10);
        QVERIFY(open({}, SoloHandMode::classic, SoloDifficulty::easy));
        QVERIFY(screen()->setProperty("showHint", true));
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            resize(size.width(), size.height());
            // Once the hand row's tiles have sprung to their new places.
            const QImage image =
                m_view->keepSettled(QStringLiteral("solo-%1").arg(size.width()), 1200);
            QCOMPARE(image.width(), size.width() * int(m_view->window()->devicePixelRatio()));
            QVERIFY(shows(QStringLiteral("progressStrip")));
        }
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(SoloScreenTest)
#include "tst_SoloScreen.moc"
