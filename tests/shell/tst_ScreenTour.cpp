// Every screen of Classic Solo, Bump, Match and the Classic tables in the main window, as a player
// meets them in English and in Simplified Chinese, at the window's least size (1209 × 680) and at
// 1920 × 1080: nothing the player needs is cut off by the window's edge or covered by another
// layer, and no QML warning is printed. With DIVOZIZ_GRAB_DIR set, every screen is kept there as a
// picture (tour-<language>-<size>-<screen>.png), for the eye. The Window menu's sizes keep the
// window on the screen.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "MainWindowFixture.h"
#include "bump/MergeGameModel.h"
#include "bump/rules/MergeGame.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/SoloFourManager.h"
#include "connect/DivozizViewModel.h"
#include "foundation/AppLanguageStore.h"
#include "foundation/EconomyManager.h"
#include "foundation/SystemRandom.h"
#include "foundation/rules/Random.h"
#include "match/MatchLines.h"
#include "match/TripleMatchModel.h"
#include "platform/Defaults.h"
#include "shell/RootFlows.h"
#include "support/TestSupport.h"
#include "support/ViewTest.h"

namespace {

struct Config {
    AppLanguage language;
    const char* languageName;
    QSize content;
    const char* sizeName;
};

const Config kConfigs[] = {
    {AppLanguage::en, "en", QSize(1209, 680), "min"},
    {AppLanguage::en, "en", QSize(1920, 1080), "1080"},
    {AppLanguage::zhHans, "zh", QSize(1209, 680), "min"},
    {AppLanguage::zhHans, "zh", QSize(1920, 1080), "1080"},
};

// A full board without a merge but in its last row, where a move to the right fills the hole
// with a tile that matches none of its neighbours: the game is lost on that move.
const std::vector<std::int64_t> kLastMoveLoses{3, 4, 3, 4, 4, 3, 4, 3, 3, 4, 3, 4, 3, 4, 3, 0};

}  // namespace

class ScreenTourTest : public MainWindowFixture {
    Q_OBJECT

private:
    const Config* m_config = &kConfigs[0];
    // Layout faults found on the way; a screen's test fails on them once all its pictures are
    // kept.
    QStringList m_faults;

    QRectF rectOf(QQuickItem* target) const {
        return target ? target->mapRectToScene(QRectF(0, 0, target->width(), target->height()))
                      : QRectF();
    }
    QRectF screenRect() const { return rectOf(content()); }

    // A picture of the screen for the developer, once its animations have had `animationMs` of
    // their time (only while pictures are kept: nothing else looks at them).
    void keep(const QString& screen, int animationMs = 0) {
        m_view->keepSettled(QStringLiteral("tour-%1-%2-%3")
                                .arg(QString::fromUtf8(m_config->languageName),
                                     QString::fromUtf8(m_config->sizeName), screen),
                            animationMs);
    }
    void fault(const QString& what) {
        m_faults.append(QStringLiteral("[%1 %2] %3")
                            .arg(QString::fromUtf8(m_config->languageName),
                                 QString::fromUtf8(m_config->sizeName), what));
    }
    // The item lies wholly inside the screen.
    void expectInside(const char* name) {
        QQuickItem* found = item(name);
        if (!found || !found->isVisible()) {
            fault(QStringLiteral("%1 is not shown").arg(QString::fromUtf8(name)));
            return;
        }
        const QRectF inside = rectOf(found);
        if (!screenRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(inside)) {
            fault(QStringLiteral("%1 at (%2, %3, %4 × %5) leaves the screen")
                      .arg(QString::fromUtf8(name))
                      .arg(inside.x())
                      .arg(inside.y())
                      .arg(inside.width())
                      .arg(inside.height()));
        }
    }
    void expectApart(QQuickItem* upper, QQuickItem* lower, const QString& what) {
        if (!upper || !lower) {
            fault(what + QStringLiteral(": not found"));
            return;
        }
        if (rectOf(upper).bottom() > rectOf(lower).top() + 0.5) {
            fault(QStringLiteral("%1: %2 ends at %3, below the top of %4 at %5")
                      .arg(what, upper->objectName())
                      .arg(rectOf(upper).bottom())
                      .arg(lower->objectName())
                      .arg(rectOf(lower).top()));
        }
    }
    void checkFaults() {
        const QStringList faults = std::exchange(m_faults, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        const QStringList warnings = m_warnings.warnings();
        m_warnings.clear();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // The language and the window's size of one tour.
    bool use(const Config& config) {
        m_config = &config;
        AppLanguageStore::shared().setSelected(config.language);
        QQuickItem* menuBar = item("menuBar");
        const int bar = menuBar ? qRound(menuBar->height()) : 0;
        m_view->window()->resize(config.content.width(), config.content.height() + bar);
        return QTest::qWaitFor(
            [&] {
                return qAbs(content()->width() - config.content.width()) < 1 &&
                       qAbs(content()->height() - config.content.height()) < 1;
            },
            kStateWaitMs);
    }
    // One tour's language and size, from the main menu.
    bool startAt(const Config& config) { return use(config) && backToTheMenu(); }
    // The same, then the mode chosen in the menu, until its screen (or lobby) shows.
    bool openFromTheMenu(const Config& config, const char* mode, const char* screen) {
        if (!startAt(config)) {
            return false;
        }
        flows()->choose(QString::fromUtf8(mode));
        return QTest::qWaitFor([&] { return shown(screen); }, kStateWaitMs);
    }
    bool backToTheMenu() {
        for (const QString& screen : flows()->openScreens()) {
            flows()->closeScreen(screen);
        }
        return QTest::qWaitFor([&] { return route() == u"menu" && shown("menuTitle"); },
                               kStateWaitMs);
    }

public:
    ~ScreenTourTest() override {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
            fprintf(stderr, "LATE: %s (%s:%d)\n", qPrintable(m), c.file ? c.file : "", c.line);
        });
    }

private Q_SLOTS:
    void initTestCase() {
        // The thanks after some wins would come up over a screen on the way.
        Defaults::shared().set(QStringLiteral("ThanksBonusGranted"), true);
        auto rng = std::make_shared<MergeRNG>(40);
        SystemRandom::replaceForTests([rng] { return rng->next(); });
        m_clock = std::make_unique<VirtualClock>();
        QVERIFY(openMainWindow());
        EconomyManager::shared().setShowDailyReward(false);
        setSharedOrbBalance(200);
    }
    void cleanupTestCase() {
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        // What the change of language replaced goes before the engine does.
        QVERIFY(m_view->settle());
        m_view.reset();
        m_clock.reset();
        SystemRandom::replaceForTests({});
    }

    // The Window menu's sizes, on this 1920 × 1080 screen: each leaves the whole window on the
    // screen, and the 1920 × 1080 one, too large once the menu bar is counted, gives the largest
    // 16:9 window, as Largest does.
    void theWindowMenuKeepsTheWindowOnTheScreen() {
        QQuickWindow* window = m_view->window();
        const QRect screen = window->screen()->availableGeometry();
        QSize largest;
        for (const char* name : {"resizeLargestItem", "resize720Item", "resize1080Item"}) {
            QObject* entry = m_view->find<QObject>(QString::fromUtf8(name));
            QVERIFY2(entry, name);
            QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
            // The window's size reads the request at once; the display has resized it once the
            // content has that size and has been drawn at it.
            QTRY_COMPARE(window->contentItem()->size(), QSizeF(window->size()));
            QVERIFY(m_view->waitFrames(2));
            const QRect frame = window->frameGeometry();
            if (!screen.contains(frame)) {
                fault(QStringLiteral("%1 puts the window at %2, %3 (%4 × %5), off the screen")
                          .arg(QString::fromUtf8(name))
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height()));
            }
            if (QByteArray(name) == "resizeLargestItem") {
                largest = window->size();
            } else if (QByteArray(name) == "resize1080Item" && window->size() != largest) {
                fault(QStringLiteral("1920 × 1080 gives %1 × %2, Largest %3 × %4")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(largest.width())
                          .arg(largest.height()));
            }
        }
        checkFaults();
    }

    // The seal, the title and the mode buttons stand clear of the window's top and of How to
    // Play; in Japanese too.
    void theMainMenu() {
        const auto check = [&](const QString& language) {
            QVERIFY(m_view->settle());
            keep(QStringLiteral("menu") + language, 300);
            QQuickItem* title = item("menuTitle");
            QQuickItem* column = title->parentItem()->parentItem();
            if (rectOf(column).top() < screenRect().top() - 0.5) {
                fault(QStringLiteral("the seal is cut off at the top") + language);
            }
            expectApart(item("watchBotButton"), item("howToPlayButton"),
                        QStringLiteral("the mode buttons") + language);
        };
        for (const Config& config : kConfigs) {
            QVERIFY(startAt(config));
            check(QString());
            if (config.language == AppLanguage::en) {
                const QString english = item("watchBotButton")->property("text").toString();
                AppLanguageStore::shared().setSelected(AppLanguage::ja);
                QTRY_VERIFY(item("watchBotButton")->property("text").toString() != english);
                check(QStringLiteral(" in Japanese"));
            }
        }
        checkFaults();
    }

    // The Bot tab's slider and the notice of a duel refused for want of Orbs.
    void theSettingsAndTheOrbNotice() {
        for (const Config& config : kConfigs) {
            QVERIFY(startAt(config));
            flows()->openGameSettings(QStringLiteral("Bot"));
            QTRY_VERIFY(shown("botLevelSlider"));
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(400));
            keep(QStringLiteral("settings-bot"));
            // The filled part of the track, left of the knob, is the seal red.
            const QRectF slider = rectOf(item("botLevelSlider"));
            const QColor filled =
                m_view->grab().pixelColor(qRound(slider.left() + 14), qRound(slider.center().y()));
            if (filled.red() < filled.green() + 60 || filled.red() < filled.blue() + 60) {
                fault(QStringLiteral("the bot level's track is %1, not red").arg(filled.name()));
            }
            flows()->dismissSettings();
            QTRY_VERIFY(!item("settingsSheet"));

            setSharedOrbBalance(2);
            flows()->choose(QStringLiteral("soloDuel"));
            QTRY_VERIFY(shown("orbsNeededClose"));
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(400));
            keep(QStringLiteral("orbs-needed"));
            QObject* sheet = m_view->find<QObject>(QStringLiteral("orbsNeededSheet"));
            const QRectF box = rectOf(qobject_cast<QQuickItem*>(
                sheet ? sheet->property("contentItem").value<QObject*>() : nullptr));
            for (const char* button : {"orbsNeededShop", "orbsNeededClose"}) {
                const QRectF at = rectOf(item(button));
                if (box.isEmpty() || at.left() < box.left() + 20 || at.right() > box.right() - 20 ||
                    at.bottom() > box.bottom() - 20) {
                    fault(QStringLiteral("%1 nearly touches the notice's edge")
                              .arg(QString::fromUtf8(button)));
                }
            }
            QVERIFY(m_view->clickWhenVisible(QStringLiteral("orbsNeededClose")));
            QTRY_VERIFY(!shown("orbsNeededClose"));
            setSharedOrbBalance(200);
        }
        checkFaults();
    }

    // The Solo screen with a bought hint, and its card after an exhausted wall: the action bar
    // stays inside the window.
    void classicSolo() {
        for (const Config& config : kConfigs) {
            QVERIFY(openFromTheMenu(config, "solo", "soloScreen"));
            SoloGameModel* game = model<SoloGameModel>("soloGame");
            QTRY_VERIFY(game->canDeclareWinNow());
            QVERIFY(m_view->restPointer());
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(500));
            keep(QStringLiteral("solo"));
            expectInside("actionBar");
            m_view->pressKeys(QKeySequence(Qt::Key_H));
            keep(QStringLiteral("solo-hint-appearing"), 120);
            keep(QStringLiteral("solo-hint"), 600);
            expectInside("hintPanel");

            // Every drawn tile thrown back: the wall runs out.
            while (game->stateName() == u"playing") {
                QVERIFY(QTest::qWaitFor([&] { return game->canDeclareWinNow(); }, kStateWaitMs));
                QVERIFY(game->discard(game->lastDrawnIDText()));
            }
            QTRY_VERIFY(item("resultOverlay")->property("status").toInt() == 1 ||
                        shown("resultOverlay"));
            keep(QStringLiteral("solo-result-appearing"), 120);
            keep(QStringLiteral("solo-result"), 900);
            game->newGame();
            keep(QStringLiteral("solo-result-leaving"), 120);
        }
        checkFaults();
    }

    // Bump's home, the tutorial, the wide play screen with its ladder, a lost game's panel and
    // the way home.
    void bump() {
        bool first = true;
        for (const Config& config : kConfigs) {
            QVERIFY(openFromTheMenu(config, "bump", "bumpHome"));
            keep(QStringLiteral("bump-home"), 500);
            QQuickItem* root = item("bumpRoot");
            QVariantMap classic{{QStringLiteral("kind"), QStringLiteral("classic")},
                                {QStringLiteral("side"), 4}};
            QVERIFY(QMetaObject::invokeMethod(root, "start", Q_ARG(QVariant, classic)));
            keep(QStringLiteral("bump-home-to-play"), 150);
            if (first) {
                QTRY_VERIFY(shown("bumpTutorial"));
                keep(QStringLiteral("bump-tutorial"), 500);
                QVERIFY(QMetaObject::invokeMethod(item("bumpTutorial"), "forward"));
                keep(QStringLiteral("bump-tutorial-turning"), 100);
                keep(QStringLiteral("bump-tutorial-1"), 500);
                QVERIFY(QMetaObject::invokeMethod(root, "finishTutorial"));
                QTRY_VERIFY(!shown("bumpTutorial"));
                first = false;
            }
            QTRY_VERIFY(shown("bumpPlay"));
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(500));
            keep(QStringLiteral("bump-play"));
            // The ladder's labels: the glyph and the name, or in Chinese the name alone.
            const QList<QQuickItem*> labels =
                ViewHarness::items(content(), QStringLiteral("suitLabel"));
            const QString bing =
                labels.isEmpty() ? QString() : labels.first()->property("text").toString();
            if (bing != (config.language == AppLanguage::en ? u"筒 BING" : u"筒")) {
                fault(QStringLiteral("the first ladder label reads %1").arg(bing));
            }
            MergeGameModel* game = root->property("model").value<MergeGameModel*>();
            MergeGame::Snapshot stuck{kLastMoveLoses, 0, 0, 4, MergeRNG(1)};
            QVERIFY(game->loadPosition(stuck));
            game->moveRaw(static_cast<int>(MergeDirection::right));
            m_clock->advance(MergeGameModel::kSlide);
            QTRY_VERIFY(item("bumpLossPanel"));
            keep(QStringLiteral("bump-loss-appearing"), 60);
            keep(QStringLiteral("bump-loss"), 600);
            game->newGameSameMode();
            keep(QStringLiteral("bump-loss-leaving"), 60);
            QVERIFY(QMetaObject::invokeMethod(root, "exitToHome"));
            keep(QStringLiteral("bump-play-to-home"), 150);
            QTRY_VERIFY(shown("bumpHome"));
        }
        checkFaults();
    }

    // Match: the toolbar inside the window, and no tooltip of a tile over the card of a full
    // tray.
    void match() {
        for (const Config& config : kConfigs) {
            QVERIFY(openFromTheMenu(config, "match", "tripleMatchView"));
            QVERIFY(m_view->restPointer());
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(700));
            keep(QStringLiteral("match"));
            expectInside("matchNewGameButton");
            TripleMatchModel* game =
                item("tripleMatchView")->property("game").value<TripleMatchModel*>();
            for (std::int64_t id : matchtest::losingLine(game->game())) {
                QQuickItem* tile = item(QStringLiteral("pileTile:%1").arg(id));
                QVERIFY(tile);
                m_view->click(tile);
            }
            QTRY_VERIFY(shown("matchEndCard"));
            // The pointer rests where the last tile was, longer than a tooltip's delay.
            QVERIFY(m_view->waitAnimationTime(1200));
            keep(QStringLiteral("match-lost"));
            const QList<QQuickItem*> layers = m_view->window()->contentItem()->childItems();
            if (std::any_of(layers.begin(), layers.end(), [](const QQuickItem* layer) {
                    return layer->inherits("QQuickOverlay") && layer->isVisible();
                })) {
                fault(QStringLiteral("a tooltip lies over the TRAY FULL card"));
            }
            QVERIFY(m_view->restPointer());
        }
        checkFaults();
    }

    // The two-player table under the Neon Dynasty room, its card after a hand; the four-player
    // table's card below the top bar.
    void theClassicTables() {
        SoloDuelManager* duel = model<SoloDuelManager>("soloDuel");
        SoloFourManager* four = model<SoloFourManager>("soloFour");
        auto pump = [&](const std::function<bool()>& done) {
            for (int step = 0; step < 40000; ++step) {
                if (done()) {
                    return true;
                }
                m_clock->advance(std::chrono::milliseconds(100));
                QTest::qWait(1);
            }
            return done();
        };
        for (const Config& config : kConfigs) {
            setSharedOrbBalance(200);
            QVERIFY(openFromTheMenu(config, "soloDuel", "duelLobby"));
            QVERIFY(m_view->restPointer());
            QVERIFY(m_view->clickWhenVisible(QStringLiteral("botCard")));
            QTRY_COMPARE(route(), QStringLiteral("soloDuel"));
            for (int room = 0; room < 40 && vm()->currentEnvironmentName() != u"Neon Dynasty";
                 ++room) {
                vm()->advanceRoomExcluding({QStringLiteral("Snow Temple")});
            }
            QVERIFY(m_view->restPointer());
            keep(QStringLiteral("duel-table-neon"), 600);
            QVERIFY(pump([&] {
                if (duel->canDecide()) {
                    const QVariantMap move = duel->suggestedDecisionMap();
                    duel->playLocalMove(move.value("kind").toString(),
                                        move.value("tiles").toList());
                } else if (duel->canDiscard()) {
                    if (shown("action:winSelf")) {
                        duel->playLocalMove(QStringLiteral("winSelf"), {});
                    } else if (const auto tile = duel->suggestedDiscard()) {
                        duel->playLocalMove(QStringLiteral("discard"), {tile->orderIndex()});
                    }
                }
                return duel->state().winner().has_value();
            }));
            QTRY_VERIFY(shown("duelResult"));
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(1800));
            keep(QStringLiteral("duel-result"));
            expectApart(item("tableTopBar"), item("resultStack"),
                        QStringLiteral("the two-player card"));
            expectInside("resultStack");
            QVERIFY(backToTheMenu());

            flows()->choose(QStringLiteral("soloFour"));
            QTRY_VERIFY(shown("soloFourLobby"));
            QVERIFY(m_view->clickWhenVisible(QStringLiteral("lobbyStart")));
            QTRY_COMPARE(route(), QStringLiteral("soloFour"));
            keep(QStringLiteral("four-table"), 600);
            QVERIFY(pump([&] {
                if (four->localClaimOptions()) {
                    const QVariantMap move = four->recommendedAnswerMap();
                    four->playLocal(move.value("kind").toString(), move.value("tiles").toList());
                } else if (four->canLocalDiscard()) {
                    if (shown("action:winSelf")) {
                        four->playLocal(QStringLiteral("winSelf"), {});
                    } else if (const auto tile = four->hintTile()) {
                        four->playLocal(QStringLiteral("discard"), {tile->orderIndex()});
                    }
                }
                return four->stateName() == u"finished";
            }));
            QTRY_VERIFY(shown("duelResult"));
            QVERIFY(m_view->settle());
            QVERIFY(m_view->waitAnimationTime(1800));
            keep(QStringLiteral("four-result"));
            expectApart(item("tableTopBar"), item("resultCard"),
                        QStringLiteral("the four-player card"));
            QVERIFY(backToTheMenu());
        }
        checkFaults();
    }
};

DIVOZIZ_VIEWTEST_MAIN(ScreenTourTest)
#include "tst_ScreenTour.moc"
