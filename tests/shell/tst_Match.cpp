// Match in the main window, as a new user meets it: the level picked on the settings sheet's
// Match tab, the game opened from the menu, a seeded pile cleared by mouse to the win card, the
// next one played to a full tray, taken back from the card and lost again, with Undo, Hint and
// Shuffle clicked on the way; then the level changed from the card's SETTINGS, a game of each
// level dealt, and QUIT back to the menu. No QML warning anywhere.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include "MainWindowFixture.h"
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

// How long the tiles' spring takes to settle, for a picture of the screen at rest.
constexpr int kSettleMs = 600;

}  // namespace

class MatchTest : public MainWindowFixture {
    Q_OBJECT

private:
    QString text(const QString& name) const { return item(name)->property("text").toString(); }
    QString buttonTitle(const QString& name) const {
        return ViewHarness::item(item(name), QStringLiteral("actionTitle"))
            ->property("text")
            .toString();
    }
    // A MouseArea's own switch: whether it takes clicks.
    bool enabled(const QString& name) const { return item(name)->property("enabled").toBool(); }
    TripleMatchModel* game() const {
        QQuickItem* screen = item(QStringLiteral("tripleMatchView"));
        return screen ? screen->property("game").value<TripleMatchModel*>() : nullptr;
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        QVERIFY2(target, qPrintable(name));
        m_view->click(target);
    }
    // Clicks the pile's tiles, one by one, as a player would.
    void clickTiles(const std::vector<std::int64_t>& ids) {
        for (std::int64_t id : ids) {
            const QString name = QStringLiteral("pileTile:%1").arg(id);
            QVERIFY2(enabled(name), qPrintable(name));
            const int moves = game()->moves();
            click(name);
            QCOMPARE(game()->moves(), moves + 1);
        }
    }
    // Picks a level on the settings sheet's Match tab, which must be open.
    void pickLevel(const QString& level) {
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        if (sheet->property("tab").toString() != u"Match") {
            m_view->click(
                ViewHarness::item(item(QStringLiteral("tabBar")), QStringLiteral("segment:Match")));
        }
        QTRY_VERIFY(shown(QStringLiteral("dropdown:Match Level")));
        QQuickItem* dropdown = item(QStringLiteral("dropdown:Match Level"));
        m_view->click(ViewHarness::item(dropdown, QStringLiteral("dropdownHeader")));
        const QStringList levels{"Easy", "Medium", "Hard", "Expert"};
        const QList<QQuickItem*> options =
            ViewHarness::items(dropdown, QStringLiteral("dropdownOption"));
        QCOMPARE(options.size(), 4);
        QTRY_VERIFY(options.first()->isVisible() && options.first()->opacity() > 0.99);
        m_view->click(options[levels.indexOf(level)]);
        QCOMPARE(Defaults::shared().string(QStringLiteral("triple.difficulty")), level);
        QTRY_VERIFY(text(QStringLiteral("matchLevelSubtitle")) != QString());
    }
    void closeSheet() {
        click(QStringLiteral("doneButton"));
        QTRY_VERIFY(!item(QStringLiteral("settingsSheet")));
    }
    // Every tile on the pile has grown in to its full size (a click lands where it is drawn),
    // and every tile taken has gone.
    bool pileAtRest() const {
        QQuickItem* board = item(QStringLiteral("matchBoard"));
        const QList<QQuickItem*> tiles = board ? board->childItems() : QList<QQuickItem*>{};
        return std::all_of(tiles.begin(), tiles.end(), [](QQuickItem* tile) {
            if (!tile->objectName().startsWith(u"pileTile:")) {
                return true;
            }
            return tile->property("onPile").toBool() ? tile->scale() == 1 && tile->opacity() == 1
                                                     : !tile->isVisible();
        });
    }
    void newGame() {
        click(QStringLiteral("matchNewGameButton"));
        QTRY_VERIFY(pileAtRest());
    }

private Q_SLOTS:
    void initTestCase() {
        auto rng = std::make_shared<MergeRNG>(24);
        SystemRandom::replaceForTests([rng] { return rng->next(); });
        QVERIFY(openMainWindow());
        EconomyManager::shared().setShowDailyReward(false);
    }
    void cleanupTestCase() {
        noWarnings();
        m_view.reset();
        SystemRandom::replaceForTests({});
    }

    // The level is picked on the sheet from the menu; Match opens on it.
    void theMenuOpensMatchAtTheLevelPicked() {
        QTRY_VERIFY(shown(QStringLiteral("matchButton")));
        click(QStringLiteral("openSettings"));
        pickLevel(QStringLiteral("Easy"));
        QCOMPARE(text(QStringLiteral("matchLevelSubtitle")),
                 QStringLiteral("2 layers, 8 kinds, 7-slot tray"));
        m_view->grabAndKeep(QStringLiteral("match-settings"));
        closeSheet();
        click(QStringLiteral("matchButton"));
        QTRY_VERIFY(shown(QStringLiteral("tripleMatchView")));
        QVERIFY(!shown(QStringLiteral("hudLayer")));
        QCOMPARE(game()->difficulty(), QStringLiteral("Easy"));
        QCOMPARE(text(QStringLiteral("headerLevel")), QStringLiteral("Easy"));
        QCOMPARE(text(QStringLiteral("headerTilesLeft")), QStringLiteral("Tiles left 66"));
        QCOMPARE(text(QStringLiteral("headerTriples")), QStringLiteral("Triples 0/22"));
        QCOMPARE(text(QStringLiteral("headerMoves")), QStringLiteral("Moves 0"));
        QCOMPARE(ViewHarness::items(item(QStringLiteral("matchTray")), QStringLiteral("traySlot"))
                     .size(),
                 7);
        QCOMPARE(buttonTitle(QStringLiteral("matchUndoButton")), QStringLiteral("Undo"));
        QCOMPARE(buttonTitle(QStringLiteral("matchHintButton")), QStringLiteral("Hint"));
        QCOMPARE(buttonTitle(QStringLiteral("matchShuffleButton")), QStringLiteral("Shuffle (2)"));
        QVERIFY(!enabled(QStringLiteral("matchUndoButton")));
        QVERIFY(enabled(QStringLiteral("matchHintButton")));
        QVERIFY(enabled(QStringLiteral("matchShuffleButton")));
        QTRY_VERIFY(pileAtRest());
        // The pile's first tile, a corner of the lower layer, lies under the upper one: it is
        // dimmed, and a click on its uncovered corner does nothing.
        const TMTile corner = game()->game().board.front();
        QVERIFY(!game()->game().isFree(corner.id));
        const QString name = QStringLiteral("pileTile:%1").arg(corner.id);
        QQuickItem* covered = item(name);
        QVERIFY(ViewHarness::item(covered, QStringLiteral("coveredShade"))->isVisible());
        QVERIFY(!enabled(name));
        QTest::mouseClick(m_view->window(), Qt::LeftButton, Qt::NoModifier,
                          covered->mapToScene(QPointF(4, 4)).toPoint());
        QCOMPARE(game()->moves(), 0);
        QCOMPARE(game()->trayCount(), 0);
        noWarnings();
    }

    // A hint rings one free tile; clicking it sends it to the tray; Undo takes it back;
    // Shuffle deals the pile's kinds anew and an undo puts them back.
    void undoHintAndShuffleByMouse() {
        const std::vector<TMTile> dealt = game()->game().board;
        click(QStringLiteral("matchHintButton"));
        const qint64 hinted = game()->hinted();
        QVERIFY(hinted >= 0);
        const QString tile = QStringLiteral("pileTile:%1").arg(hinted);
        QVERIFY(item(tile)->property("hinted").toBool());
        m_view->grabAndKeep(QStringLiteral("match-hint"));
        click(tile);
        QCOMPARE(game()->hinted(), -1);
        QCOMPARE(game()->trayCount(), 1);
        QTRY_VERIFY(item(QStringLiteral("trayTile:%1").arg(hinted)));
        m_view->keepSettled(QStringLiteral("match-flight"), 150);  // on its way
        QCOMPARE(text(QStringLiteral("headerMoves")), QStringLiteral("Moves 1"));
        m_view->keepSettled(QStringLiteral("match-first-tile"), kSettleMs);
        QVERIFY(enabled(QStringLiteral("matchUndoButton")));
        click(QStringLiteral("matchUndoButton"));
        QCOMPARE(game()->trayCount(), 0);
        QTRY_VERIFY(!item(QStringLiteral("trayTile:%1").arg(hinted)));
        QVERIFY(enabled(tile));
        click(QStringLiteral("matchShuffleButton"));
        click(QStringLiteral("matchShuffleButton"));
        QCOMPARE(buttonTitle(QStringLiteral("matchShuffleButton")), QStringLiteral("Shuffle (0)"));
        QVERIFY(!enabled(QStringLiteral("matchShuffleButton")));
        QVERIFY(game()->game().board != dealt);
        click(QStringLiteral("matchUndoButton"));
        click(QStringLiteral("matchUndoButton"));
        QCOMPARE(game()->game().board, dealt);
        QTRY_VERIFY(pileAtRest());
        QVERIFY(!enabled(QStringLiteral("matchUndoButton")));
        noWarnings();
    }

    // The deal's own line clears the pile: the win card with its moves and no Undo.
    void aSeededGameIsWonByMouse() {
        clickTiles(matchtest::winningLine(game()->game()));
        QCOMPARE(game()->status(), QStringLiteral("won"));
        QTRY_VERIFY(shown(QStringLiteral("matchEndCard")));
        QCOMPARE(text(QStringLiteral("resultTitle")), QStringLiteral("CLEARED!"));
        QCOMPARE(text(QStringLiteral("headerTriples")), QStringLiteral("Triples 22/22"));
        QVERIFY(!item(QStringLiteral("cardUndoButton")));
        QVERIFY(shown(QStringLiteral("matchQuitButton")));
        // The toolbar under the card takes no click.
        click(QStringLiteral("matchNewGameButton"));
        QCOMPARE(game()->status(), QStringLiteral("won"));
        m_view->keepSettled(QStringLiteral("match-won"), 2 * kSettleMs);
        noWarnings();
    }

    // SETTINGS on the card opens the sheet on Match; a new level shows at once in the header
    // and on the card, and PLAY AGAIN deals at it.
    void theCardsSettingsChangeTheLevel() {
        click(QStringLiteral("settingsButton"));
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY((sheet = item(QStringLiteral("settingsSheet"))) && sheet->isVisible());
        QCOMPARE(sheet->property("tab").toString(), QStringLiteral("Match"));
        pickLevel(QStringLiteral("Medium"));
        closeSheet();
        QCOMPARE(text(QStringLiteral("headerLevel")), QStringLiteral("Medium"));
        QCOMPARE(game()->difficulty(), QStringLiteral("Easy"));
        click(QStringLiteral("playAgainButton"));
        QTRY_VERIFY(!item(QStringLiteral("matchEndCard")));
        QCOMPARE(game()->difficulty(), QStringLiteral("Medium"));
        QCOMPARE(text(QStringLiteral("headerTilesLeft")), QStringLiteral("Tiles left 84"));
        QCOMPARE(buttonTitle(QStringLiteral("matchUndoButton")), QStringLiteral("Undo (3)"));
        QCOMPARE(buttonTitle(QStringLiteral("matchHintButton")), QStringLiteral("Hint (3)"));
        QTRY_VERIFY(pileAtRest());
        noWarnings();
    }

    // A tray filled without a triple loses; the card's Undo plays on, and the next loss sends
    // the player back to the menu.
    void aSeededGameIsLostByMouse() {
        const std::vector<std::int64_t> line = matchtest::losingLine(game()->game());
        QVERIFY(!line.empty());
        clickTiles(line);
        QCOMPARE(game()->status(), QStringLiteral("lost"));
        QTRY_VERIFY(shown(QStringLiteral("matchEndCard")));
        QCOMPARE(text(QStringLiteral("resultTitle")), QStringLiteral("TRAY FULL"));
        QTRY_VERIFY(shown(QStringLiteral("cardUndoButton")));
        m_view->keepSettled(QStringLiteral("match-lost"), 2 * kSettleMs);
        click(QStringLiteral("cardUndoButton"));
        QCOMPARE(game()->status(), QStringLiteral("playing"));
        QTRY_VERIFY(!item(QStringLiteral("matchEndCard")));
        QCOMPARE(buttonTitle(QStringLiteral("matchUndoButton")), QStringLiteral("Undo (2)"));
        QTRY_VERIFY(pileAtRest());
        clickTiles({line.back()});
        QTRY_VERIFY(shown(QStringLiteral("matchEndCard")));
        click(QStringLiteral("mainMenuButton"));
        QTRY_VERIFY(shown(QStringLiteral("menuTitle")));
        QVERIFY(!item(QStringLiteral("tripleMatchView")));
        noWarnings();
    }

    // Every level dealt once, for the eye; QUIT leaves.
    void eachLevelAndQuit() {
        click(QStringLiteral("matchButton"));
        QTRY_VERIFY(shown(QStringLiteral("tripleMatchView")));
        struct Level {
            const char* name;
            int tiles;
            int slots;
        };
        for (const Level level : {Level{"Easy", 66, 7}, Level{"Medium", 84, 7},
                                  Level{"Hard", 96, 6}, Level{"Expert", 96, 5}}) {
            Defaults::shared().set(QStringLiteral("triple.difficulty"), level.name);
            newGame();
            QCOMPARE(game()->tilesLeft(), level.tiles);
            QCOMPARE(
                ViewHarness::items(item(QStringLiteral("matchTray")), QStringLiteral("traySlot"))
                    .size(),
                level.slots);
            // A few tiles in the tray, so the picture shows it in use.
            const std::vector<std::int64_t> line = matchtest::winningLine(game()->game());
            clickTiles({line.begin(), line.begin() + 4});
            m_view->keepSettled(QStringLiteral("match-%1").arg(QString::fromLatin1(level.name)),
                                2 * kSettleMs);
        }
        QVERIFY(!enabled(QStringLiteral("matchUndoButton")));  // Expert has no undo
        // The screen in another language, for the eye.
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        QCOMPARE(buttonTitle(QStringLiteral("matchUndoButton")), QStringLiteral("取り消し (0)"));
        QCOMPARE(text(QStringLiteral("headerLevel")), QStringLiteral("エキスパート"));
        m_view->keepSettled(QStringLiteral("match-Expert-ja"), kSettleMs);
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        click(QStringLiteral("matchQuitButton"));
        QTRY_VERIFY(shown(QStringLiteral("menuTitle")));
        noWarnings();
    }
};

DIVOZIZ_VIEWTEST_MAIN(MatchTest)
#include "tst_Match.moc"
