// The two-player table against the bot and between two bots, on the virtual clock: the stored
// level, who opens, the automatic draw, the bot's pacing, refused moves, the end of a hand with
// its sound, review count and next opener, watched hands, the score card and its label, and
// leaving the table.
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "TableManagerFixture.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-solo/TileNotation.h"
#include "classic-solo/rules/FaanScorer.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"

using namespace tables::testing;
using duel::DuelState;
using duel::DuelWinner;
using Speed = AutoPlaySettings::Speed;

namespace {

// Drives SoloDuelManager through hands whose random draws are seeded and whose time moves only
// with the virtual clock, so delays can be measured and runs repeat. Tables are set up in three
// ways: botTable fixes seed and opener, startBotMatch and startSpectateMatch deal by the Solo
// model's settings, and createMatch also takes a hand built by the test. Results are read from the
// match, the state, the ticker, the recorded sounds and the stored defaults, such as the win count
// read here before and after a hand. Score cards and multiplier labels are checked through cardFor
// and labelFor, which need no running table.
qint64 humanWins() {
    return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0);
}

QStringList namesOf(const SoloScore& card) {
    QStringList names;
    for (const SoloScoreItem& item : card.items) {
        names << QString::fromStdString(item.name.english());
    }
    return names;
}

// A hand dealt from the seed and then won by the seat with the given hidden hand and melds.
SoloDuelMatch wonHand(int seat, std::string_view concealed, std::vector<SoloMeld> melds,
                      bool byDiscard) {
    // Starts from a real deal so that the other fields are filled, then overwrites one seat. The
    // tiles no longer add up to one wall, so the result suits scoring, not further play.
    SoloDuelMatch match = SoloDuelMatch::deal(5, 4, 70, 0);
    SoloSeat& s = match.seats[static_cast<std::size_t>(seat)];
    s.concealed = tiles(concealed);
    sortTiles(s.concealed);
    s.melds = std::move(melds);
    // Seasons from the deal would add an item to the card that the case does not list.
    s.bonus.clear();
    match.phase = SoloDuelPhase::over(SoloDuelResult::win(seat, byDiscard));
    return match;
}

// The braces fill tiles, isPung, claimed, isKong and hidden in that order. A kong sets isPung too,
// and only the last flag tells this one from exposedKong.
SoloMeld hiddenKong(std::string_view tile) {
    const SoloTile t = tiles(tile).front();
    return {std::vector<SoloTile>(4, t), true, t, true, true};
}
SoloMeld exposedKong(std::string_view tile) {
    const SoloTile t = tiles(tile).front();
    return {std::vector<SoloTile>(4, t), true, t, true, false};
}
SoloMeld exposedPung(std::string_view tile) {
    const SoloTile t = tiles(tile).front();
    return {std::vector<SoloTile>(3, t), true, t, false, false};
}

}  // namespace

class SoloDuelManagerTest : public QObject {
    Q_OBJECT

private:
    // Made before m_solo in init() and dropped after it in cleanup(), so the model lives wholly
    // inside the environment.
    std::unique_ptr<TableEnvironment> m_env;
    std::unique_ptr<SoloGameModel> m_solo;
    VirtualClock& clock() { return m_env->clock(); }

    // A bot table whose hand comes from the seed, opened by the seat.
    std::unique_ptr<SoloDuelManager> botTable(std::uint64_t seed, int firstSeat, int level = 5) {
        // The level is set before begin(), because a bot that opens starts thinking there, for a
        // time that depends on its level. Setting it also writes the stored level.
        auto table = std::make_unique<SoloDuelManager>();
        table->setBotLevel(level);
        table->createMatch(seed, firstSeat);
        table->begin();
        return table;
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<TableEnvironment>();
        m_solo = std::make_unique<SoloGameModel>();
        // Quick and medium are the starting point of each test; those that need another deal
        // change the model before they start a match.
        m_solo->setMode(SoloHandMode::quick);
        m_solo->setDifficulty(SoloDifficulty::medium);
    }
    void cleanup() {
        m_solo.reset();
        m_env.reset();
    }

    void theStoredLevelIsReadClamped_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("level");
        // An invalid QVariant stands for a key that was not written. A stored 0 reads the same as
        // a missing one and gives 5, whereas -3 is clamped to 1.
        QTest::newRow("missing") << QVariant() << 5;
        QTest::newRow("zero") << QVariant(0) << 5;
        QTest::newRow("twelve") << QVariant(12) << 10;
        QTest::newRow("minus three") << QVariant(-3) << 1;
        QTest::newRow("seven") << QVariant(7) << 7;
    }
    void theStoredLevelIsReadClamped() {
        QFETCH(QVariant, stored);
        QFETCH(int, level);
        if (stored.isValid()) {
            Defaults::shared().set(SoloDuelManager::kBotLevelKey, stored.toInt());
        }
        // The manager is created only after the key is written, so it reads the value under test.
        QCOMPARE(SoloDuelManager().botLevel(), level);
    }

    // Setting a level publishes it and stores it as given; reading clamps it again.
    void settingTheLevelStoresItUnchanged() {
        SoloDuelManager table;
        QSignalSpy changed(&table, &SoloDuelManager::botLevelChanged);
        table.setBotLevel(7);
        QCOMPARE(table.botLevel(), 7);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Defaults::shared().integer(SoloDuelManager::kBotLevelKey, 0), 7);
        table.setBotLevel(15);
        QCOMPARE(Defaults::shared().integer(SoloDuelManager::kBotLevelKey, 0), 15);
        QCOMPARE(SoloDuelManager().botLevel(), 10);
    }

    // Either seat opens the first hand; the ticker says who; the Solo model's mode and difficulty
    // shape the deal.
    void aBotHandOpensWithEitherSeat() {
        m_solo->setMode(SoloHandMode::classic);
        m_solo->setDifficulty(SoloDifficulty::hard);
        std::set<int> openers;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            // The hand and its opener come from system draws, so reseeding for each table makes
            // the set of openers below the same on each run.
            seedSystemDraws(seed);
            SoloDuelManager table;
            QSignalSpy dealt(&table, &SoloDuelManager::handDealt);
            table.startBotMatch(m_solo.get());
            QCOMPARE(dealt.count(), 1);
            QCOMPARE(table.state(), DuelState::racing());
            QCOMPARE(table.duelMode(), duel::DuelMode::bot);
            QCOMPARE(table.opponentName(), QStringLiteral("BOT"));
            QCOMPARE(table.localSeat(), 0);
            QVERIFY(!table.spectating());
            const SoloDuelMatch& match = *table.match();
            QCOMPARE(match.groups, 4);
            QCOMPARE(match.wallBudget, 70);  // 35 draws a seat
            // Right after the deal the next opener is still the seat that opens this hand; the end
            // of a hand against the bot may change it.
            QCOMPARE(table.nextFirstSeat(), match.turn);
            openers.insert(match.turn);
            QCOMPARE(*table.lastEvent(), match.turn == 0 ? QStringLiteral("You go first")
                                                         : QStringLiteral("Bot goes first"));
        }
        QCOMPARE(openers, (std::set<int>{0, 1}));
    }

    // With nothing to claim the local draw comes by itself after 0.7 s; a draw of the player's
    // own comes first and is the only one.
    void theAutomaticDrawWaitsSevenTenths() {
        // The player opens, so there is no discard to claim and the draw may come by itself.
        auto table = botTable(11, 0);
        QVERIFY(table->match()->shouldAutoDraw());
        m_env->clearEffects();
        // Stopping at 699 ms and adding a single one pins the delay to the millisecond.
        clock().advance(Scheduler::Duration(699));
        QCOMPARE(table->match()->phase, SoloDuelPhase(SoloDuelStage::decide));
        clock().advance(Scheduler::Duration(1));
        QCOMPARE(table->match()->phase, SoloDuelPhase(SoloDuelStage::discard));
        QCOMPARE(table->match()->draws[0], 1);
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("click")});
        QCOMPARE(*table->lastEvent(), QStringLiteral("You drew"));

        // A second table on the same clock. The first one now waits for the player's discard, so
        // it does not interfere.
        auto first = botTable(11, 0);
        clock().advanceSeconds(0.3);
        first->playLocalMove(SoloDuelAction::draw());
        // Runs well past the 0.7 s mark, where a leftover automatic draw would raise the count to
        // 2.
        clock().advanceSeconds(2);
        QCOMPARE(first->match()->draws[0], 1);
        QCOMPARE(first->match()->phase, SoloDuelPhase(SoloDuelStage::discard));
    }

    // A discard the player could claim: nothing happens by itself, however long the table waits.
    void aPossibleClaimWaitsForThePlayer() {
        // Which deals lead to a claimable discard is not known beforehand, so seeds are tried
        // until one does.
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            auto table = botTable(seed, 1, 10);
            const bool found = advanceUntil(
                clock(),
                [&table] {
                    if (table->canDiscard()) {
                        // While the player can discard, the suggestion is either a discard or the
                        // win, so there is a move to dereference.
                        table->playLocalMove(*suggestedLocalMove(*table));
                    }
                    // Deciding without an automatic draw means that the last discard can be
                    // claimed. Decisions without a claim are left to the table, which draws after
                    // its delay.
                    return table->state().winner() ||
                           (table->canDecide() && !table->match()->shouldAutoDraw());
                },
                600);
            // The hand ended first, or time ran out; the next seed gets a new table.
            if (!found || table->state().winner()) {
                continue;
            }
            const SoloDuelMatch waiting = *table->match();
            m_env->clearEffects();
            // Far longer than the 0.7 s after which a draw would have come by itself.
            clock().advanceSeconds(30);
            QVERIFY(*table->match() == waiting);
            QVERIFY(!table->botThinking());
            QVERIFY(m_env->effects().isEmpty());
            QVERIFY(table->suggestedDecision().has_value());
            return;
        }
        // Without this the test would pass without having checked anything if no seed led to a
        // claim.
        QFAIL("no seed gave the player a discard to claim");
    }

    // The bot waits its level's think time before a discard and half of it before deciding; a
    // draw keeps the turn and the same bot thinks again.
    void theBotThinksAsLongAsItsLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Each range reaches a quarter to either side of its middle: 6 s for level 1 and 1.2 s for
        // level 10.
        QTest::newRow("level 1") << 1 << 4.5 << 7.5;
        QTest::newRow("level 10") << 10 << 0.9 << 1.5;
    }
    void theBotThinksAsLongAsItsLevel() {
        QFETCH(int, level);
        QFETCH(double, lower);
        QFETCH(double, upper);
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            auto table = botTable(seed, 1, level);
            QVERIFY(table->botThinking());
            const std::int64_t start = clock().scheduler().nowMs();
            // The clock moves in steps of 0.01 s here, so a move can be noticed up to 10 ms late;
            // the 0.011 in the checks allows for that.
            QVERIFY(advanceUntil(
                clock(), [&] { return table->match()->draws[1] == 1; }, 20, 0.01));
            const double drewAfter = (clock().scheduler().nowMs() - start) / 1000.0;
            // Drawing is a decision, so half the range applies: 2.25 to 3.75 s at level 1.
            QVERIFY2(drewAfter >= lower / 2 - 0.011 && drewAfter <= upper / 2 + 0.011,
                     qPrintable(QString::number(drewAfter)));
            QVERIFY(table->botThinking());
            QCOMPARE(*table->lastEvent(), QStringLiteral("Bot drew"));
            const std::int64_t drew = clock().scheduler().nowMs();
            // The turn passes to the player with the bot's discard, and the time since the draw is
            // the full think time. The ticker check below confirms that it was a discard.
            QVERIFY(advanceUntil(
                clock(), [&] { return table->match()->turn == 0; }, 20, 0.01));
            const double discardedAfter = (clock().scheduler().nowMs() - drew) / 1000.0;
            QVERIFY2(discardedAfter >= lower - 0.011 && discardedAfter <= upper + 0.011,
                     qPrintable(QString::number(discardedAfter)));
            QCOMPARE(*table->lastEvent(), QStringLiteral("Bot discarded"));
            QVERIFY(!table->botThinking());
        }
    }

    // A refused local move plays the error sound and changes nothing; a move out of turn, or from
    // QML naming no move kind, changes nothing either.
    void refusedLocalMoves() {
        auto table = botTable(3, 0);
        clock().advanceSeconds(1);  // the automatic draw
        QVERIFY(table->canDiscard());
        const SoloDuelMatch before = *table->match();
        const SoloSeat& hand = before.seats[0];
        // Only a starting value. The loop looks through all 34 playing kinds, and a hand holds far
        // fewer tiles than that, so it finds one the player lacks.
        SoloTile notHeld = SoloTile::dragon(0);
        for (int code = 0; code < 34; ++code) {
            const SoloTile t = *SoloTile::fromOrderIndex(code);
            if (std::find(hand.concealed.begin(), hand.concealed.end(), t) ==
                hand.concealed.end()) {
                notHeld = t;
                break;
            }
        }
        m_env->clearEffects();
        table->playLocalMove(SoloDuelAction::discard(notHeld));
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("error")});
        QVERIFY(*table->match() == before);
        // The name must match in letter case, and in the next call "x" is no tile code. Each adds
        // one error sound, which makes three with the discard above.
        table->playLocalMove(QStringLiteral("Discard"), {hand.concealed.front().orderIndex()});
        table->playLocalMove(QStringLiteral("discard"), {QStringLiteral("x")});
        QCOMPARE(m_env->effects().count(QStringLiteral("error")), 3);
        QVERIFY(*table->match() == before);

        // The same tile under the exact name is accepted, so the first of the two calls above
        // failed because of its name and not its tile.
        table->playLocalMove(QStringLiteral("discard"), {hand.concealed.front().orderIndex()});
        QCOMPARE(table->match()->turn, 1);
        m_env->clearEffects();
        const SoloDuelMatch botsTurn = *table->match();
        // Out of turn the move is dropped without even the error sound. The clock has not moved
        // since the discard, so the bot cannot have changed the table either.
        table->playLocalMove(SoloDuelAction::draw());
        QVERIFY(*table->match() == botsTurn);
        QVERIFY(m_env->effects().isEmpty());
    }

    // The end of a hand: the win, error or click sound, a review count for a local win only, the
    // ticker, and the seat that opens the next hand.
    void handsEndWithTheirSoundAndNextOpener() {
        m_solo->setDifficulty(SoloDifficulty::hard);
        std::set<DuelWinner> seen;
        // Goes on until a local win, a bot win and a drawn hand have each been seen.
        for (std::uint64_t seed = 1; seed < 300 && seen.size() < 3; ++seed) {
            seedSystemDraws(seed);
            SoloDuelManager table;
            // Alternates between the weakest and the strongest bot, so both sides get their
            // chances to win.
            table.setBotLevel(seed % 2 == 0 ? 1 : 10);
            table.startBotMatch(m_solo.get());
            // The stored count carries over from one seed to the next, so only the difference made
            // by this hand is compared.
            const qint64 winsBefore = humanWins();
            const std::int64_t start = clock().scheduler().nowMs();
            QVERIFY(playOut(table, clock()));
            const DuelWinner winner = *table.state().winner();
            QCOMPARE(table.lastWinner(), winner);
            // Whole seconds, cut off and not rounded: 83.9 s counts as 83.
            QCOMPARE(table.durationSeconds(),
                     static_cast<int>((clock().scheduler().nowMs() - start) / 1000));
            QVERIFY(!table.botThinking());
            // Sounds of the moves are recorded as well, so only the last one belongs to the end of
            // the hand.
            const QString last = m_env->effects().last();
            switch (winner) {
                case DuelWinner::localPlayer:
                    QCOMPARE(last, QStringLiteral("win"));
                    QCOMPARE(humanWins(), winsBefore + 1);
                    QCOMPARE(table.nextFirstSeat(), 0);
                    QCOMPARE(*table.lastEvent(), QStringLiteral("You won"));
                    QVERIFY(table.scoreCard().has_value());
                    break;
                case DuelWinner::opponent:
                    QCOMPARE(last, QStringLiteral("error"));
                    QCOMPARE(humanWins(), winsBefore);
                    QCOMPARE(table.nextFirstSeat(), 1);
                    QCOMPARE(*table.lastEvent(), QStringLiteral("Bot won"));
                    QVERIFY(table.scoreCard().has_value());
                    break;
                case DuelWinner::tie:
                    QCOMPARE(last, QStringLiteral("click"));
                    QCOMPARE(humanWins(), winsBefore);
                    // After a drawn hand the opener is the seat that did not have the turn when it
                    // ended.
                    QCOMPARE(table.nextFirstSeat(), 1 - table.match()->turn);
                    QVERIFY(!table.scoreCard().has_value());
                    QVERIFY(table.scoreLines().isEmpty());
                    break;
            }
            seen.insert(winner);
            // The next hand against the bot opens with that seat.
            const int opener = table.nextFirstSeat();
            table.startNextBotHand();
            QCOMPARE(table.state(), DuelState::racing());
            QCOMPARE(table.match()->turn, opener);
            table.reset(false);
        }
        // Fails if the seeds ran out before all three endings had come up, as one branch of the
        // switch would then be unchecked.
        QCOMPARE(seen.size(), std::size_t{3});
    }

    // Watched hands: both seats play as level 10 whatever the stored level, at the Watch Bot Play
    // speed, named BOT A and BOT B; the end is silent and changes neither the next opener nor
    // the review count.
    void watchedHandsPlayAtLevelTenAndEndSilently_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Bounds of the full think time in seconds; the test halves them because the first move of
        // a hand is a decision.
        QTest::newRow("slow") << static_cast<int>(Speed::slow) << 1.8 << 2.6;
        QTest::newRow("medium") << static_cast<int>(Speed::medium) << 0.45 << 0.75;
        QTest::newRow("fast") << static_cast<int>(Speed::fast) << 0.18 << 0.30;
    }
    void watchedHandsPlayAtLevelTenAndEndSilently() {
        QFETCH(int, speed);
        QFETCH(double, lower);
        QFETCH(double, upper);
        AutoPlaySettings::shared().setSpeed(static_cast<Speed>(speed));
        SoloDuelManager table;
        // The stored level is set as far from 10 as it goes, so a table that used it would soon
        // stray from the replay below.
        table.setBotLevel(1);
        table.startSpectateMatch(m_solo.get());
        QVERIFY(table.spectating());
        QCOMPARE(table.opponentName(), QStringLiteral("BOT B"));
        const int opener = table.match()->turn;
        QCOMPARE(*table.lastEvent(), opener == 0 ? QStringLiteral("BOT A goes first")
                                                 : QStringLiteral("BOT B goes first"));
        QVERIFY(!table.isMyTurn());

        // Every move is the level-10 bot's (which never blunders, so the rolls do not matter).
        std::vector<QString> tickers;
        // Holds the table as it was before the move that is about to be reported. The handler
        // replays from it and then moves it forward.
        SoloDuelMatch before = *table.match();
        const SoloBotProfile strongest = SoloBotProfile::forLevel(10);
        bool allStrong = true;
        connect(&table, &SoloDuelManager::matchChanged, this, [&] {
            // Works out the level-10 move on its own and applies it to a copy; phase and seats
            // must then equal the table's. One mismatch keeps allStrong false for the rest of the
            // hand.
            const SoloDuelAction expected = botMove(before, before.turn, strongest, 0.5, 0.5);
            SoloDuelMatch replay = before;
            allStrong = allStrong && replay.apply(expected, before.turn) &&
                        replay.phase == table.match()->phase &&
                        replay.seats == table.match()->seats;
            before = *table.match();
            tickers.push_back(table.lastEventText());
        });
        const std::int64_t start = clock().scheduler().nowMs();
        // Small steps up to the first reported move only, to time it; at slow speed it falls
        // between 0.9 and 1.3 s.
        QVERIFY(advanceUntil(
            clock(), [&] { return !tickers.empty(); }, 5, 0.01));
        const double firstAfter = (clock().scheduler().nowMs() - start) / 1000.0;
        QVERIFY2(firstAfter >= lower / 2 - 0.011 && firstAfter <= upper / 2 + 0.011,
                 qPrintable(QString::number(firstAfter)));

        // The measuring is done, so the rest of the hand runs at the shortest delays.
        AutoPlaySettings::shared().setSpeed(Speed::fast);
        const qint64 winsBefore = humanWins();
        m_env->clearEffects();
        QVERIFY(advanceUntil(
            clock(), [&] { return table.state().winner().has_value(); }, 3600));
        QVERIFY(allStrong);
        for (const QString& ticker : tickers) {
            QVERIFY2(ticker.startsWith(QStringLiteral("BOT A ")) ||
                         ticker.startsWith(QStringLiteral("BOT B ")),
                     qPrintable(ticker));
        }
        // Only the two sounds that mark a win or a loss are ruled out; clicks of the moves may
        // still be heard.
        QVERIFY(!m_env->effects().contains(QStringLiteral("win")));
        QVERIFY(!m_env->effects().contains(QStringLiteral("error")));
        QCOMPARE(table.nextFirstSeat(), opener);
        QCOMPARE(humanWins(), winsBefore);
        QVERIFY(table.spectating());
    }

    void aDrawnHandHasNoCardAndAForfeitOneItem() {
        SoloDuelMatch drawn = SoloDuelMatch::deal(5, 4, 70, 0);
        drawn.phase = SoloDuelPhase::over(SoloDuelResult::drawGame());
        QVERIFY(!SoloDuelManager::cardFor(drawn, {}).has_value());
        // A hand still being played has no card either.
        QVERIFY(!SoloDuelManager::cardFor(SoloDuelMatch::deal(5, 4, 70, 0), {}).has_value());

        // A forfeit outranks the hand: the winner holds just the dealt tiles, and the card still
        // has its one item of 20 points. The given label and the factor 2.4 are replaced by an
        // empty label and 1.0.
        SoloDuelMatch left = drawn;
        left.forfeited = true;
        left.phase = SoloDuelPhase::over(SoloDuelResult::win(1, false));
        const SoloScore card = *SoloDuelManager::cardFor(left, {QStringLiteral("ignored"), 2.4});
        QCOMPARE(namesOf(card), QStringList{QStringLiteral("Opponent left")});
        QCOMPARE(card.items.front().faan, 0);
        QCOMPARE(card.items.front().points, 20);
        QCOMPARE(card.multiplier, 1.0);
        QCOMPARE(QString::fromStdString(card.multiplierLabel.english()), QString());
    }

    // The table's items in their order, after the patterns of the winner's hand (seat wind = the
    // seat index).
    void aWonHandsCardListsTheTablesItems() {
        struct Case {
            const char* name;
            SoloDuelMatch match;
            QStringList extras;                     // after the patterns
            std::vector<std::int64_t> extraPoints;  // of the extras, in order
        };
        // A hidden kong leaves the hand concealed, so the item for a concealed hand is expected
        // beside the kong's own 20 points. An exposed kong brings 10 and loses that item.
        SoloDuelMatch hiddenOnly = wonHand(0, "234m 567p 789s 55z", {hiddenKong("1m")}, false);
        // With 10 of 70 draws left the early win is worth 6 points, and with all 70 left, as in
        // afterKong, 40. Both fit 40 × wallLeft / wallBudget, rounded: 400 / 70 is 5.7.
        hiddenOnly.wallLeft = 10;
        hiddenOnly.wallBudget = 70;
        // A win on a discard lists neither the self-drawn item nor the win after a kong, even with
        // drewReplacement set below. With no draws left, the last-tile item appears and the early
        // win does not.
        SoloDuelMatch openOnDiscard =
            wonHand(1, "234m 567p 55z", {exposedPung("9s"), exposedKong("1p")}, true);
        openOnDiscard.seats[1].bonus = tiles("1f 3f");
        openOnDiscard.wallLeft = 0;
        openOnDiscard.drewReplacement = true;  // not on a discard only
        SoloDuelMatch afterKong = wonHand(0, "234m 567p 789s 55z", {exposedKong("1m")}, false);
        afterKong.drewReplacement = true;
        afterKong.wallLeft = 70;
        afterKong.wallBudget = 70;
        const Case cases[] = {
            {"only hidden kongs",
             hiddenOnly,
             {"Self-drawn 自摸", "Concealed hand 門清", "Hidden kong ×1 暗槓", "Early win 早",
              "Beat an opponent 勝"},
             {0, 0, 20, 6, 0}},
            {"open melds on a discard, last tile",
             openOnDiscard,
             {"Last tile 海底", "Season tiles ×2 花", "Kong ×1 明槓", "Beat an opponent 勝"},
             {0, 0, 10, 0}},
            {"win after a kong",
             afterKong,
             {"Self-drawn 自摸", "Win after a kong 槓上開花", "Kong ×1 明槓", "Early win 早",
              "Beat an opponent 勝"},
             {0, 0, 10, 40, 0}},
        };
        for (const Case& c : cases) {
            const SoloScore card =
                *SoloDuelManager::cardFor(c.match, {QStringLiteral("label"), 1.6});
            const int seat = c.match.phase.result->seat;
            const SoloSeat& winner = c.match.seats[static_cast<std::size_t>(seat)];
            // The patterns come from the scorer itself, with the seat index as seat wind, so the
            // case lists only what the table adds. Their number marks where the extras begin.
            const auto patterns = bestPatternItems(winner.concealed, winner.melds, seat);
            const QStringList names = namesOf(card);
            QCOMPARE(names.mid(0, static_cast<qsizetype>(patterns.size())),
                     namesOf({patterns, 1.0, {}}));
            QCOMPARE(names.mid(static_cast<qsizetype>(patterns.size())), c.extras);
            for (std::size_t i = 0; i < c.extraPoints.size(); ++i) {
                QCOMPARE(card.items[patterns.size() + i].points, c.extraPoints[i]);
            }
            // The last item is the one for beating an opponent, worth 2 faan in all three cases.
            QCOMPARE(card.items.back().faan, 2);
            QCOMPARE(card.multiplier, 1.6);
            QCOMPARE(QString::fromStdString(card.multiplierLabel.english()),
                     QStringLiteral("label"));
        }
    }

    void theMultiplierLabel_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("multiplier");
        const int quick = static_cast<int>(SoloHandMode::quick);
        const int classic = static_cast<int>(SoloHandMode::classic);
        // Each part of the label brings its factor: 1.6 × 1.3 = 2.08. Quick mode adds no part, and
        // online the bot's level plays no role, as the rows with levels 5 and 1 both show ×1.5.
        QTest::newRow("classic, bot 5")
            << classic << false << 5 << QStringLiteral("Classic ×1.6 · Bot Lv.5 ×1.3") << 1.6 * 1.3;
        QTest::newRow("quick online")
            << quick << true << 5 << QStringLiteral("Opponent ×1.5") << 1.5;
        QTest::newRow("classic online")
            << classic << true << 1 << QStringLiteral("Classic ×1.6 · Opponent ×1.5") << 1.6 * 1.5;
        QTest::newRow("quick, bot 10")
            << quick << false << 10 << QStringLiteral("Bot Lv.10 ×1.8") << 1.8;
        QTest::newRow("quick, bot 1")
            << quick << false << 1 << QStringLiteral("Bot Lv.1 ×0.9") << 0.9;
    }
    void theMultiplierLabel() {
        QFETCH(int, mode);
        QFETCH(bool, online);
        QFETCH(int, level);
        QFETCH(QString, label);
        QFETCH(double, multiplier);
        const tables::Multiplier m =
            SoloDuelManager::labelFor(static_cast<SoloHandMode>(mode), online, level);
        QCOMPARE(m.label, label);
        // The factors are multiplied as doubles, so the last bits may differ from the product in
        // the row.
        QVERIFY(qFuzzyCompare(m.factor, multiplier));
    }

    // A bot move the rules refuse would be asked for again and again: the hand ends as drawn,
    // with a console line naming the move.
    void aRefusedBotMoveEndsTheHandAsDrawn() {
        SoloDuelMatch broken = SoloDuelMatch::deal(4, 4, 70, 1);
        // In the discard stage with an empty hand, the bot's move comes out as a draw without
        // tiles, which the rules refuse at this stage.
        broken.phase = SoloDuelStage::discard;
        broken.seats[1].concealed.clear();  // nothing to discard
        SoloDuelManager table;
        table.createMatch(broken);
        // Has to be registered before the bot moves. Qt Test also fails the test if the warning
        // does not come, so the console line itself is checked.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[SoloDuelManager\\] the bot's move draw \\[\\] for seat 1 "
                                 "was refused \\(.*\\); the hand ends as drawn$")));
        table.begin();
        QVERIFY(advanceUntil(
            clock(), [&] { return table.state().winner().has_value(); }, 20));
        QCOMPARE(table.lastWinner(), std::optional(DuelWinner::tie));
        QCOMPARE(table.match()->phase, SoloDuelPhase::over(SoloDuelResult::drawGame()));
        QVERIFY(!table.botThinking());
    }

    // Leaving a bot table stops the bot and returns to the lobby; the last hand stays readable.
    void resetStopsTheBotAndKeepsTheHand() {
        auto table = botTable(8, 1);
        QVERIFY(table->botThinking());
        // Called while the bot's move is still pending, which is the case where a late move could
        // slip through.
        table->reset(false);
        QCOMPARE(table->state(), DuelState::lobby());
        QVERIFY(!table->botThinking());
        const SoloDuelMatch kept = *table->match();
        const QString ticker = table->lastEventText();
        // Longer than the bot's think time, so a move that was still scheduled would show in the
        // match or the ticker.
        clock().advanceSeconds(30);
        QVERIFY(*table->match() == kept);
        QCOMPARE(table->lastEventText(), ticker);
        QCOMPARE(table->duelMode(), duel::DuelMode::bot);
    }
};

// Runs without a GUI application. The include after it is needed because a class with Q_OBJECT
// defined in a .cpp file gets its generated code from there.
QTEST_GUILESS_MAIN(SoloDuelManagerTest)
#include "tst_SoloDuelManager.moc"
