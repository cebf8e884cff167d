// The Match screen's model: the level it deals at, the toolbar's titles and allowances, the
// sounds of a click, the hint it keeps, and the tray's list that lets a completing tile land
// before its triple goes.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "foundation/AppLanguageStore.h"
#include "foundation/SystemRandom.h"
#include "match/MatchLines.h"
#include "match/TripleMatchLevels.h"
#include "match/TripleMatchModel.h"
#include "platform/Defaults.h"
#include "support/GameTestEnvironment.h"

namespace {

// init() makes the system generator return this value, so the games dealt here differ by level and
// not by chance. The seed text is compared with it too.
constexpr std::uint64_t kSeed = 20261219;

// The tests write this key straight into the defaults to set up an earlier choice, so it has to be
// the key that TripleMatchLevels::choose writes.
const QString kLevelKey = QStringLiteral("triple.difficulty");

// Reads the rows on show and not the game's own tray. The two differ while a completed triple is
// still on its way out.
std::vector<std::int64_t> trayIds(TripleMatchModel& model) {
    std::vector<std::int64_t> ids;
    for (const TripleMatchTrayRow& row : model.tray()->rows()) {
        ids.push_back(row.id);
    }
    return ids;
}

// Uses the id as an index: a deal numbers its tiles from 0 in board order, and a taken tile keeps
// its row with onPile false. The index is not checked, so pass only ids of the dealt pile.
const TripleMatchPileRow& pileRow(TripleMatchModel& model, std::int64_t id) {
    return model.pile()->rows()[static_cast<std::size_t>(id)];
}

// The first tap of a line that completes a triple, and the taps before it.
std::size_t firstCompletingTap(const TripleMatchGame& start,
                               const std::vector<std::int64_t>& line) {
    // Plays on a copy, so the model's game stays at its start. For kinds A, B, A, A the result is
    // 3: three taps leave cleared at 0 and the fourth raises it to 1. A line that completes
    // nothing gives its own length, which callers must not use as an index.
    TripleMatchGame game = start;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int before = game.cleared;
        game.tap(line[i]);
        if (game.cleared > before) {
            return i;
        }
    }
    return line.size();
}

}  // namespace

// Drives the model as the screen would and compares its rows, titles and flags with the game it
// exposes. Sounds are read from the environment's effects list, and time moves only when a test
// advances the environment's clock.
class TripleMatchModelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameTestEnvironment> m_env;

    // The level has to be stored before the model is built, because the constructor deals the
    // first game. In the other order the game would be dealt at whatever level was stored before.
    std::unique_ptr<TripleMatchModel> modelAt(const QString& level) {
        Defaults::shared().set(kLevelKey, level);
        return std::make_unique<TripleMatchModel>();
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row. English is chosen again every time
    // because the titles are compared as English text and one test switches the language.
    void init() {
        m_env = std::make_unique<GameTestEnvironment>();
        SystemRandom::replaceForTests([] { return kSeed; });
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }
    // Runs after a failed test as well, so a generator replaced inside a test, such as the one
    // returning 7 for the shuffle, is not carried into the next.
    void cleanup() {
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    // The stored level is read when a game is dealt; a text that names no level plays Medium,
    // and a new choice waits for the next game.
    void dealsAtTheStoredLevel_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plays");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("capacity");
        QTest::newRow("missing") << QString() << "Medium" << 84 << 7;
        QTest::newRow("Easy") << "Easy"
                              << "Easy" << 66 << 7;
        QTest::newRow("Hard") << "Hard"
                              << "Hard" << 96 << 6;
        QTest::newRow("Expert") << "Expert"
                                << "Expert" << 96 << 5;
        QTest::newRow("unknown") << "Nightmare"
                                 << "Medium" << 84 << 7;
        QTest::newRow("wrong case") << "easy"
                                    << "Medium" << 84 << 7;
    }
    void dealsAtTheStoredLevel() {
        QFETCH(QString, stored);
        QFETCH(QString, plays);
        QFETCH(int, tiles);
        QFETCH(int, capacity);
        // A null text means that nothing is stored, so the key is left unset; storing it would
        // test a different case.
        if (!stored.isNull()) {
            Defaults::shared().set(kLevelKey, stored);
        }
        TripleMatchModel model;
        TripleMatchLevels levels;
        QCOMPARE(model.difficulty(), plays);
        QCOMPARE(levels.level(), plays);
        QCOMPARE(model.tilesLeft(), tiles);
        QCOMPARE(model.triples(), tiles / 3);
        QCOMPARE(model.trayCapacity(), capacity);
        QCOMPARE(model.seedText(), QString::number(kSeed));
        QCOMPARE(model.pile()->rowCount(), tiles);
        // Reading never rewrites what is stored.
        QCOMPARE(Defaults::shared().optionalString(kLevelKey),
                 stored.isNull() ? std::nullopt : std::optional<QString>(stored));
    }

    void aNewChoiceShowsAtOnceAndPlaysFromTheNextGame() {
        auto model = modelAt(QStringLiteral("Easy"));
        TripleMatchLevels levels;
        QSignalSpy levelChanged(&levels, &TripleMatchLevels::levelChanged);
        QVERIFY(!levels.choose(QStringLiteral("Impossible")));
        QCOMPARE(Defaults::shared().string(kLevelKey), QStringLiteral("Easy"));
        QVERIFY(levels.choose(QStringLiteral("Expert")));
        QCOMPARE(Defaults::shared().string(kLevelKey), QStringLiteral("Expert"));
        // One signal for two calls: the refused choice must not announce a change.
        QCOMPARE(levelChanged.count(), 1);
        QCOMPARE(levels.level(), QStringLiteral("Expert"));
        QCOMPARE(levels.subtitle(), QStringLiteral("34 kinds, 5-slot tray, no undo"));
        QCOMPARE(model->difficulty(), QStringLiteral("Easy"));
        QCOMPARE(model->tilesLeft(), 66);
        // The same model goes from 66 to 96 tiles, so the level is read again at each new game and
        // not just at construction.
        model->newGame();
        QCOMPARE(model->difficulty(), QStringLiteral("Expert"));
        QCOMPARE(model->tilesLeft(), 96);
    }

    // What the toolbar says and allows at the start of a game of each level.
    void toolbarAtTheStart_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shuffle");
        // An unlimited allowance shows the bare word, while a spent or absent one shows (0), as
        // Expert's undo does. Treating 0 as unlimited would mix up the two.
        QTest::newRow("Easy") << "Easy"
                              << "Undo"
                              << "Hint"
                              << "Shuffle (2)";
        QTest::newRow("Medium") << "Medium"
                                << "Undo (3)"
                                << "Hint (3)"
                                << "Shuffle (1)";
        QTest::newRow("Hard") << "Hard"
                              << "Undo (1)"
                              << "Hint (2)"
                              << "Shuffle (1)";
        QTest::newRow("Expert") << "Expert"
                                << "Undo (0)"
                                << "Hint (1)"
                                << "Shuffle (1)";
    }
    void toolbarAtTheStart() {
        QFETCH(QString, level);
        QFETCH(QString, undo);
        QFETCH(QString, hint);
        QFETCH(QString, shuffle);
        auto model = modelAt(level);
        QCOMPARE(model->undoTitle(), undo);
        QCOMPARE(model->hintTitle(), hint);
        QCOMPARE(model->shuffleTitle(), shuffle);
        // Nothing has been played yet, so Undo is off even on Easy, where the allowance is
        // unlimited.
        QVERIFY(!model->canUndo());
        QVERIFY(model->canHint());
        QVERIFY(model->canShuffle());
        QVERIFY(!model->trayNearlyFull());
        // One tap later Undo is there, except on Expert, which has none.
        model->tapTile(model->game().freeTiles().front().id);
        // Undo needs both a move to take back and an allowance; Expert now has the first but not
        // the second.
        QCOMPARE(model->canUndo(), level != u"Expert");
    }

    void aClickSoundsAndAClickOnACoveredTileIsRefused() {
        auto model = modelAt(QStringLiteral("Medium"));
        const TripleMatchGame& game = model->game();
        const auto covered = std::find_if(game.board.begin(), game.board.end(),
                                          [&game](const TMTile& t) { return !game.isFree(t.id); });
        // Guards the dereference below. A Medium pile has three layers, so some tile is covered at
        // the start.
        QVERIFY(covered != game.board.end());
        QVERIFY(!pileRow(*model, covered->id).free);
        QSignalSpy changed(model.get(), &TripleMatchModel::changed);
        QVERIFY(!model->tapTile(covered->id));
        // Medium's ids run from 0 to 83, so 9999 names no tile and must be refused without looking
        // up a row.
        QVERIFY(!model->tapTile(9999));
        QCOMPARE(m_env->effects(), (QStringList{"error", "error"}));
        QCOMPARE(model->moves(), 0);
        QVERIFY(game.history.empty());
        // Drops the two error sounds so that the next comparison sees the accepted click alone.
        m_env->clearEffects();
        const std::int64_t id = game.freeTiles().front().id;
        QVERIFY(model->tapTile(id));
        QCOMPARE(m_env->effects(), QStringList{"click"});
        QCOMPARE(model->moves(), 1);
        QVERIFY(!pileRow(*model, id).onPile);
        QCOMPARE(trayIds(*model), std::vector<std::int64_t>{id});
        QVERIFY(model->tray()->rows().front().flies);
    }

    // A hint names one free tile and spends one hint on Medium; the next click, an undo, a
    // shuffle or a new game clears it. Hints that are gone give no highlight.
    void aHintHighlightsOneTileUntilTheNextMove() {
        auto model = modelAt(QStringLiteral("Medium"));
        model->showHint();
        const qint64 hinted = model->hinted();
        // Asking the game again gives the same tile, since showing a hint changes neither the pile
        // nor the tray from which it is worked out.
        QCOMPARE(hinted, model->game().hint()->id);
        QVERIFY(pileRow(*model, hinted).hinted);
        QCOMPARE(model->hintTitle(), QStringLiteral("Hint (2)"));
        QVERIFY(model->tapTile(hinted));
        // -1 stands for no hint; 0 could not, because it is a tile's id.
        QCOMPARE(model->hinted(), -1);
        QVERIFY(!pileRow(*model, hinted).hinted);
        model->showHint();
        // Asking again while a hint is on show still spends one, so the count goes from 2 through
        // 1 to 0. The last hint paid for stays visible although no further one is allowed.
        model->showHint();
        QCOMPARE(model->hintTitle(), QStringLiteral("Hint (0)"));
        QVERIFY(model->hinted() >= 0);
        QVERIFY(!model->canHint());
        // With none left the request takes the old highlight away, and the count stays at 0
        // instead of going below it.
        model->showHint();
        QCOMPARE(model->hinted(), -1);
        QCOMPARE(model->hintTitle(), QStringLiteral("Hint (0)"));
        QCOMPARE(m_env->effects(), QStringList{"click"});  // hints are silent
    }

    void shufflesAreCountedAndAnUndoTakesOneBack() {
        auto model = modelAt(QStringLiteral("Medium"));
        // A copy, because the shuffle changes the model's own board and the undo is compared with
        // this one.
        const std::vector<TMTile> dealt = model->game().board;
        // Replaced after the deal, so the pile still comes from kSeed and later draws give 7.
        SystemRandom::replaceForTests([] { return std::uint64_t{7}; });
        model->showHint();
        model->shuffleBoard();
        QCOMPARE(model->hinted(), -1);
        QCOMPARE(model->shuffleTitle(), QStringLiteral("Shuffle (0)"));
        QVERIFY(!model->canShuffle());
        // A shuffle keeps ids and places, so a difference here means that kinds have moved.
        QVERIFY(model->game().board != dealt);
        // The pile's rows show the new kinds.
        for (const TMTile& tile : model->game().board) {
            QCOMPARE(pileRow(*model, tile.id).kind, tile.kind);
        }
        QVERIFY(model->canUndo());
        model->undoMove();
        QCOMPARE(model->game().board, dealt);
        // The undo costs one of the three and restores the kinds, but the shuffle it takes back is
        // not refunded.
        QCOMPARE(model->undoTitle(), QStringLiteral("Undo (2)"));
        QCOMPARE(model->shuffleTitle(), QStringLiteral("Shuffle (0)"));
        model->shuffleBoard();  // none left: nothing happens
        QCOMPARE(model->game().board, dealt);
        QVERIFY(m_env->effects().isEmpty());
    }

    // A tile that completes a triple lands beside its partners before the three shrink away
    // and leave the list; the game has cleared them at once.
    void aCompletedTripleLandsThenShrinksAway() {
        auto model = modelAt(QStringLiteral("Easy"));
        const std::vector<std::int64_t> line = matchtest::winningLine(model->game());
        const std::size_t completing = firstCompletingTap(model->game(), line);
        QVERIFY(completing < line.size());
        for (std::size_t i = 0; i < completing; ++i) {
            QVERIFY(model->tapTile(line[i]));
        }
        const std::size_t before = model->tray()->rowCount();
        QVERIFY(model->tapTile(line[completing]));
        QCOMPARE(model->cleared(), 1);
        // The game adds one tile and removes three at once, while the list only adds one. With 4
        // tiles before the tap, the game's tray holds 2 and the list shows 5.
        QCOMPARE(model->trayCount(), static_cast<int>(before) - 2);
        QCOMPARE(static_cast<std::size_t>(model->tray()->rowCount()), before + 1);
        auto clearing = [&model] {
            int n = 0;
            for (const TripleMatchTrayRow& row : model->tray()->rows()) {
                n += row.clearing ? 1 : 0;
            }
            return n;
        };
        QCOMPARE(clearing(), 0);
        // The exit has two steps of equal length: the first wait lets the tile land and marks the
        // three as clearing, the second removes them. Advancing both at once would hide the middle
        // state.
        m_env->clock().advance(TripleMatchModel::kSpringSettles);
        QCOMPARE(clearing(), 3);
        m_env->clock().advance(TripleMatchModel::kSpringSettles);
        QCOMPARE(clearing(), 0);
        QCOMPARE(model->tray()->rowCount(), model->trayCount());
        std::vector<std::int64_t> ids;
        for (const TMTile& tile : model->game().tray) {
            ids.push_back(tile.id);
        }
        // Compares ids in order, since equal counts alone would not show a tile standing in the
        // wrong slot.
        QCOMPARE(trayIds(*model), ids);
    }

    // A click while a triple is still on its way out plays on the real tray: the three go at
    // once and the new tile lands where the game put it.
    void aClickDuringTheExitPlaysOnTheRealTray() {
        auto model = modelAt(QStringLiteral("Easy"));
        const std::vector<std::int64_t> line = matchtest::winningLine(model->game());
        const std::size_t completing = firstCompletingTap(model->game(), line);
        // Includes the completing tap and leaves the clock alone, so the finished triple is still
        // in the list when the next tap comes.
        for (std::size_t i = 0; i <= completing; ++i) {
            QVERIFY(model->tapTile(line[i]));
        }
        // The index is in range: Easy's construction never leaves more than 4 tiles in the tray,
        // so the first triple is complete by the fifth tap at the latest, and the pile has 66
        // tiles.
        QVERIFY(model->tapTile(line[completing + 1]));
        std::vector<std::int64_t> ids;
        for (const TMTile& tile : model->game().tray) {
            ids.push_back(tile.id);
        }
        QCOMPARE(trayIds(*model), ids);
        // Long enough for both steps of the interrupted exit. Anything still scheduled from it
        // must not remove or move rows of the new tray.
        m_env->clock().advance(2 * TripleMatchModel::kSpringSettles);
        QCOMPARE(trayIds(*model), ids);
    }

    void theWinningLineWins() {
        auto model = modelAt(QStringLiteral("Hard"));
        // The line is a separate list taken before the first tap, so the taps cannot change it
        // while it is being walked.
        for (std::int64_t id : matchtest::winningLine(model->game())) {
            QVERIFY(model->tapTile(id));
        }
        QCOMPARE(model->status(), QStringLiteral("won"));
        // Hard has 96 tiles, which makes 32 triples.
        QCOMPARE(model->cleared(), 32);
        QCOMPARE(model->tilesLeft(), 0);
        QVERIFY(!model->canUndo());
        QVERIFY(!model->canHint());
        QVERIFY(!model->canShuffle());
        QVERIFY(!model->cardOffersUndo());
        // Called although canUndo is false: the model itself must refuse, since a win is final
        // even with an undo unspent.
        model->undoMove();
        QCOMPARE(model->status(), QStringLiteral("won"));
    }

    // A full tray loses; the card offers Undo while one is left, and an undo plays on.
    void aFullTrayLoses_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("offersUndo");
        // Medium starts with three undos and Expert with none, which alone decides what the card
        // offers after the loss.
        QTest::newRow("Medium") << "Medium" << true;
        QTest::newRow("Expert") << "Expert" << false;
    }
    void aFullTrayLoses() {
        QFETCH(QString, level);
        QFETCH(bool, offersUndo);
        auto model = modelAt(level);
        const std::vector<std::int64_t> line = matchtest::losingLine(model->game());
        // losingLine gives an empty list when the pile has no such line. Without this check the
        // loop would tap nothing and line.back() would be undefined.
        QVERIFY(!line.empty());
        for (std::int64_t id : line) {
            // No triple completes on this line, so the tray grows by one with each tap. The
            // warning may be on only before the last one: on Medium at 6 of 7 tiles, not at 5.
            QVERIFY(!model->trayNearlyFull() || id == line.back());
            QVERIFY(model->tapTile(id));
        }
        QCOMPARE(model->status(), QStringLiteral("lost"));
        QVERIFY(model->trayNearlyFull());
        QCOMPARE(model->trayCount(), model->trayCapacity());
        QCOMPARE(model->cardOffersUndo(), offersUndo);
        // The tile is free, so the refusal comes from the lost game and not from a tile lying on
        // it.
        QVERIFY(!model->tapTile(model->game().freeTiles().front().id));
        if (offersUndo) {
            model->undoMove();
            QCOMPARE(model->status(), QStringLiteral("playing"));
            QCOMPARE(model->undoTitle(), QStringLiteral("Undo (2)"));
            // The undo takes back the losing tap, so the last tile of the line is on the pile
            // again.
            QVERIFY(pileRow(*model, line.back()).onPile);
        }
    }

    // The toolbar, the levels and their descriptions follow the chosen language.
    void textsFollowTheLanguage() {
        auto model = modelAt(QStringLiteral("Medium"));
        TripleMatchLevels levels;
        QSignalSpy changed(model.get(), &TripleMatchModel::changed);
        QSignalSpy texts(&levels, &TripleMatchLevels::textsChanged);
        AppLanguageStore::shared().setSelected(AppLanguage::ja);
        // More than one report is accepted from the model, whereas the levels must announce new
        // texts exactly once per switch.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(model->undoTitle(), QStringLiteral("取り消し (3)"));
        QCOMPARE(model->shuffleTitle(), QStringLiteral("シャッフル (1)"));
        for (AppLanguage language : {AppLanguage::zhHant, AppLanguage::zhHans, AppLanguage::ja}) {
            AppLanguageStore::shared().setSelected(language);
            for (TripleMatchDifficulty difficulty : kAllTripleMatchDifficulties) {
                // The key is itself the English text, so getting it back would mean the language
                // has no translation. English is left out of the loop for that reason.
                QVERIFY(TripleMatchLevels::subtitle(difficulty) !=
                        QString::fromUtf8(subtitleKey(difficulty)));
                // The raw value is passed with its length, so the conversion does not depend on a
                // terminating zero.
                QVERIFY(TripleMatchLevels::title(difficulty) !=
                        QString::fromUtf8(rawValue(difficulty).data(),
                                          qsizetype(rawValue(difficulty).size())));
            }
        }
        // The levels object made at the start must follow the switch back too, with its titles in
        // the order of the level list.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
        QCOMPARE(levels.titles(), (QStringList{"Easy", "Medium", "Hard", "Expert"}));
    }
};

// Runs the tests on a core application without a GUI, so no display is needed. The moc include
// below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TripleMatchModelTest)
#include "tst_TripleMatchModel.moc"
