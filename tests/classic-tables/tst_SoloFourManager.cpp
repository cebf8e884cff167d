// The four-player table on the virtual clock: the stored level, the first dealer and the dealer's
// rotation, the opening ticker and the automatic draw, the bots' pacing, claims that wait for the
// local answer, stopping, refused actions, the end of a hand with its sound, the score card, and
// a table loop whose next step is refused.
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "TableManagerFixture.h"
#include "classic-solo/TileNotation.h"
#include "classic-solo/rules/FaanScorer.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"

using namespace tables::testing;
using State = SoloFourManager::State;
using duel::DuelWinner;

namespace {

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

}  // namespace

class SoloFourManagerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TableEnvironment> m_env;
    VirtualClock& clock() { return m_env->clock(); }

    // Plays seat 0 as a level-10 bot, at once, until the hand ends.
    bool playOut(SoloFourManager& table, double limitSeconds = 3600) {
        MergeRNG rolls(99);
        const SoloBotProfile profile = SoloBotProfile::forLevel(10);
        return advanceUntil(
            clock(),
            [&] {
                if (const auto move = seatZeroMove(table, profile, rolls)) {
                    table.playLocal(*move);
                }
                return table.state() == State::finished;
            },
            limitSeconds);
    }

    // Advances until the loop stops to wait for seat 0's answer to a discard it could claim.
    bool untilSeatZeroMayClaim(SoloFourManager& table) {
        return advanceUntil(
            clock(),
            [&] {
                if (table.canLocalDiscard()) {
                    table.playLocal(SoloFourAction::discard(*table.hintTile()));
                }
                return table.state() == State::finished ||
                       (table.localClaimOptions() && !table.thinkingSeat());
            },
            600, 0.01);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<TableEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void theStoredLevelIsReadClamped_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("level");
        QTest::newRow("missing") << QVariant() << 5;
        QTest::newRow("zero") << QVariant(0) << 5;
        QTest::newRow("fifteen") << QVariant(15) << 10;
        QTest::newRow("minus two") << QVariant(-2) << 1;
        QTest::newRow("three") << QVariant(3) << 3;
    }
    void theStoredLevelIsReadClamped() {
        QFETCH(QVariant, stored);
        QFETCH(int, level);
        if (stored.isValid()) {
            Defaults::shared().set(SoloFourManager::kBotLevelKey, stored.toInt());
        }
        SoloFourManager table;
        QCOMPARE(table.botLevel(), level);
        table.setBotLevel(8);
        QCOMPARE(Defaults::shared().integer(SoloFourManager::kBotLevelKey, 0), 8);
        QCOMPARE(SoloFourManager().botLevel(), 8);
    }

    void theFirstDealerIsAnySeat() {
        std::set<int> dealers;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            seedSystemDraws(seed);
            dealers.insert(SoloFourManager().nextDealer());
        }
        QCOMPARE(dealers, (std::set<int>{0, 1, 2, 3}));
    }

    // Dealer 0: "You go first" and seat 0's draw comes by itself 0.5 s later; another dealer is
    // named.
    void theOpeningTickerAndTheAutomaticDraw() {
        SoloFourManager table;
        QSignalSpy dealt(&table, &SoloFourManager::handDealt);
        table.newGame(0);
        QCOMPARE(dealt.count(), 1);
        QCOMPARE(table.state(), State::playing);
        QCOMPARE(table.match()->groups, 4);
        QCOMPARE(*table.lastEvent(), QStringLiteral("You go first"));
        QVERIFY(!table.thinkingSeat());
        clock().advance(Scheduler::Duration(499));
        QCOMPARE(table.match()->phase, SoloFourPhase(SoloFourStage::draw));
        clock().advance(Scheduler::Duration(1));
        QVERIFY(table.canLocalDiscard());
        QCOMPARE(*table.lastEvent(), QStringLiteral("You go first"));  // a draw says nothing
        clock().advanceSeconds(60);
        QVERIFY(table.canLocalDiscard());  // the table waits for the discard

        table.stop();
        table.newGame(3);
        QCOMPARE(*table.lastEvent(), QStringLiteral("BOT 3 goes first"));
        QCOMPARE(table.thinkingSeat(), std::optional<int>(3));
        QCOMPARE(table.seatName(2), QStringLiteral("BOT 2"));
    }

    // A bot draws after 0.2-0.35 s and discards after 0.3 × its level's think time.
    void theBotsPace_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("level 1") << 1 << 1.35 << 2.25;
        QTest::newRow("level 10") << 10 << 0.27 << 0.45;
    }
    void theBotsPace() {
        QFETCH(int, level);
        QFETCH(double, lower);
        QFETCH(double, upper);
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SoloFourManager table;
            table.setBotLevel(level);
            table.newGame(1);
            const std::int64_t start = clock().scheduler().nowMs();
            QVERIFY(advanceUntil(
                clock(), [&] { return table.match()->phase == SoloFourStage::discard; }, 5, 0.01));
            const double drew = (clock().scheduler().nowMs() - start) / 1000.0;
            QVERIFY2(drew >= 0.2 - 0.011 && drew <= 0.35 + 0.011,
                     qPrintable(QString::number(drew)));
            QCOMPARE(table.thinkingSeat(), std::optional<int>(1));
            const std::int64_t drawn = clock().scheduler().nowMs();
            QVERIFY(advanceUntil(
                clock(), [&] { return table.match()->turnsPlayed == 1; }, 5, 0.01));
            const double thought = (clock().scheduler().nowMs() - drawn) / 1000.0;
            QVERIFY2(thought >= lower - 0.011 && thought <= upper + 0.011,
                     qPrintable(QString::number(thought)));
            QCOMPARE(*table.lastEvent(), QStringLiteral("BOT 1 discarded"));
        }
    }

    // Seat 0 can claim: the bots answer first, then the loop stops until seat 0 answers; its
    // options are offered only while it is still to answer.
    void aClaimWaitsForTheLocalAnswer() {
        for (std::uint64_t seed = 1; seed < 100; ++seed) {
            seedSystemDraws(seed);
            SoloFourManager table;
            table.setBotLevel(10);
            table.newGame(1);
            QVERIFY(untilSeatZeroMayClaim(table));
            if (table.state() == State::finished) {
                continue;
            }
            const SoloFourMatch& waiting = *table.match();
            QCOMPARE(waiting.pendingClaimers, std::vector<int>{0});
            QVERIFY(table.localClaimOptions()->any());
            const SoloFourMatch before = waiting;
            clock().advanceSeconds(30);
            QVERIFY(*table.match() == before);
            m_env->clearEffects();
            table.playLocal(SoloFourAction::pass());
            QVERIFY(!table.localClaimOptions());
            QVERIFY(m_env->effects().isEmpty());  // a pass says nothing
            // The loop goes on: the discard is settled and play moves on.
            QVERIFY(advanceUntil(
                clock(), [&] { return table.match()->phase != SoloFourStage::claim; }, 10));
            return;
        }
        QFAIL("no seed let seat 0 claim a discard");
    }

    void stoppingWhileABotThinks() {
        SoloFourManager table;
        table.newGame(2);
        QCOMPARE(table.thinkingSeat(), std::optional<int>(2));
        const SoloFourMatch before = *table.match();
        table.stop();
        QCOMPARE(table.state(), State::idle);
        QVERIFY(!table.thinkingSeat());
        clock().advanceSeconds(30);
        QVERIFY(*table.match() == before);
        QVERIFY(!table.isInProgress());
        table.playLocal(SoloFourAction::draw());
        QVERIFY(*table.match() == before);
    }

    // A refused local action plays the error sound and leaves the loop running.
    void aRefusedLocalActionLeavesTheLoopAlone() {
        SoloFourManager table;
        table.newGame(1);
        m_env->clearEffects();
        const SoloFourMatch before = *table.match();
        table.playLocal(SoloFourAction::draw());  // seat 1 is to draw
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("error")});
        QVERIFY(*table.match() == before);
        table.playLocal(QStringLiteral("shout"), {});
        QCOMPARE(m_env->effects().count(QStringLiteral("error")), 2);
        QVERIFY(advanceUntil(
            clock(), [&] { return table.match()->turnsPlayed == 1; }, 10));
    }

    // The deal stays after a drawn game and after the dealer's win, and passes on after anyone
    // else's; a win of seat 0 plays the win sound without a review count.
    void handsEndAndTheDealPassesOn() {
        std::set<std::string> seen;
        for (std::uint64_t seed = 1; seed < 400 && seen.size() < 5; ++seed) {
            seedSystemDraws(seed);
            SoloFourManager table;
            table.setBotLevel(static_cast<int>(seed % 10) + 1);
            const int dealer = static_cast<int>(seed % 4);
            table.newGame(dealer);
            const qint64 winsBefore = humanWins();
            QVERIFY(playOut(table));
            const DuelWinner winner = *table.lastWinner();
            const auto winnerSeat = table.winnerSeat();
            QCOMPARE(table.nextDealer(),
                     !winnerSeat || *winnerSeat == dealer ? dealer : (dealer + 1) % 4);
            QCOMPARE(humanWins(), winsBefore);
            QVERIFY(!table.thinkingSeat());
            const QString last = m_env->effects().last();
            switch (winner) {
                case DuelWinner::localPlayer:
                    QCOMPARE(last, QStringLiteral("win"));
                    QCOMPARE(*table.lastEvent(), QStringLiteral("You won"));
                    seen.insert("local");
                    break;
                case DuelWinner::opponent:
                    QCOMPARE(last, QStringLiteral("error"));
                    QCOMPARE(*table.lastEvent(), QStringLiteral("BOT %1 won").arg(*winnerSeat));
                    seen.insert("bot");
                    break;
                case DuelWinner::tie:
                    QCOMPARE(last, QStringLiteral("click"));
                    QVERIFY(!table.scoreCard());
                    seen.insert("draw");
                    break;
            }
            if (winnerSeat) {
                seen.insert(*winnerSeat == dealer ? "dealer won" : "another won");
                QCOMPARE(table.scoreCard()->items.back().faan, 3);
            }
            // Play again deals with the next dealer.
            const int next = table.nextDealer();
            table.playAgain();
            QCOMPARE(table.match()->dealer, next);
            table.stop();
        }
        QCOMPARE(seen.size(), std::size_t{5});
    }

    // The dealer scores as East, the seat after it as South, and so on.
    void theCardsSeatWindFollowsTheDealer() {
        struct Case {
            int dealer;
            int winner;
            bool southTriplet;  // a South triplet scores only for the South seat
        };
        const Case cases[] = {{2, 3, true}, {3, 3, false}, {0, 1, true}, {1, 0, false}};
        for (const Case& c : cases) {
            SoloFourMatch match = SoloFourMatch::deal(9, 4, c.dealer);
            SoloSeat& seat = match.seats[static_cast<std::size_t>(c.winner)];
            seat.concealed = tiles("222z 234m 567p 789s 55z");
            sortTiles(seat.concealed);
            seat.melds.clear();
            seat.bonus.clear();
            match.phase = SoloFourPhase::over(SoloDuelResult::win(c.winner, true));
            const SoloScore card = *SoloFourManager::cardFor(match, SoloFourManager::labelFor(5));
            const QStringList names = namesOf(card);
            QCOMPARE(names.contains(QStringLiteral("South 南 triplet 風刻")), c.southTriplet);
            QVERIFY(!names.contains(QStringLiteral("Self-drawn 自摸")));
            QCOMPARE(names.last(), QStringLiteral("Beat an opponent 勝"));
            QCOMPARE(card.items.back().faan, 3);
            QCOMPARE(QString::fromStdString(card.multiplierLabel.english()),
                     QStringLiteral("Classic ×1.6 · Bot Lv.5 ×1.3"));
            QVERIFY(qFuzzyCompare(card.multiplier, 1.6 * 1.3));
        }
        SoloFourMatch drawn = SoloFourMatch::deal(9, 4, 0);
        drawn.phase = SoloFourPhase::over(SoloDuelResult::drawGame());
        QVERIFY(!SoloFourManager::cardFor(drawn, {}));
    }

    // The last tile and the early win read the live wall beyond the reserve.
    void theCardReadsTheLiveWall() {
        SoloFourMatch match = SoloFourMatch::deal(9, 4, 0);
        SoloSeat& seat = match.seats[0];
        seat.concealed = tiles("123m 234m 567p 789s 55z");
        sortTiles(seat.concealed);
        seat.bonus.clear();
        match.phase = SoloFourPhase::over(SoloDuelResult::win(0, false));
        match.back = match.front + SoloFourMatch::kReserve - 1;  // nothing live is left
        QVERIFY(namesOf(*SoloFourManager::cardFor(match, {}))
                    .contains(QStringLiteral("Last tile 海底")));
        QVERIFY(!namesOf(*SoloFourManager::cardFor(match, {}))
                     .contains(QStringLiteral("Early win 早")));
        match.back = match.front + SoloFourMatch::kReserve - 1 + match.wallBudget;
        const SoloScore full = *SoloFourManager::cardFor(match, {});
        QVERIFY(!namesOf(full).contains(QStringLiteral("Last tile 海底")));
        const auto early = std::find_if(full.items.begin(), full.items.end(), [](const auto& item) {
            return item.name.english() == "Early win 早";
        });
        QVERIFY(early != full.items.end());
        QCOMPARE(early->points, 40);
    }

    // A table loop whose next step the rules refuse does not stop silently: it says so and the
    // hand ends as drawn.
    void aRefusedStepEndsTheHandAsDrawn() {
        SoloFourMatch broken = SoloFourMatch::deal(4, 4, 1);
        broken.turn = 2;
        broken.phase = SoloFourStage::discard;
        broken.seats[2].concealed.clear();  // nothing to discard: the bot's move is refused
        SoloFourManager table;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[SoloFourManager\\] the table's next step draw \\[\\] for "
                                 "seat 2 was refused \\(.*\\); the hand ends as drawn$")));
        table.newGame(broken);
        m_env->clearEffects();
        QVERIFY(advanceUntil(
            clock(), [&] { return table.state() == State::finished; }, 10));
        QCOMPARE(table.lastWinner(), std::optional(DuelWinner::tie));
        QCOMPARE(table.match()->phase, SoloFourPhase::over(SoloDuelResult::drawGame()));
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("click")});
        QCOMPARE(table.nextDealer(), 1);
    }
};

QTEST_GUILESS_MAIN(SoloFourManagerTest)
#include "tst_SoloFourManager.moc"
