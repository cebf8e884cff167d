// The tables left to run on their own on the virtual clock, as many hands as a long evening:
// 1 000 four-player hands (seat 0 played as a level-10 bot against bots of every level, the deal
// passing on as at the table) and 1 000 watched two-player hands chained by Watch Bot Play. No
// hand may stall; the win shares per seat and level are printed.
#include <QTest>
#include <array>

#include "TableManagerFixture.h"
#include "classic-solo/SoloGameModel.h"
#include "classic-tables/SoloDuelSpectateController.h"

using namespace tables::testing;
using duel::DuelWinner;

namespace {

// With ten levels this makes the 1 000 hands that the closing check of the four-player test
// expects as a literal, so the two have to change together.
constexpr int kHandsPerLevel = 100;
constexpr int kWatchedHands = 1000;
// No hand at any pace comes near this much table time.
constexpr auto kStallLimit = std::chrono::minutes(30);

// The total must not be zero. 100.0 keeps the division in floating point, and the number is padded
// to five characters so that the columns line up: 27 of 100 gives " 27.0%".
QString share(int count, int total) {
    return QString::asprintf("%5.1f%%", 100.0 * count / total);
}

}  // namespace

// Only a stall, a watch that does not start or a wrong hand count fails here. The win shares are
// not compared with anything, so a change in how well the bots play alters the output but not the
// result.
class TableHeadlessRunTest : public QObject {
    Q_OBJECT

private:
    // Built anew before each test and dropped after it. The tables are locals of the tests, so
    // they are gone before the clock they ran on.
    std::unique_ptr<TableEnvironment> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<TableEnvironment>(2024); }
    void cleanup() { m_env.reset(); }

    void fourPlayerHandsNeverStall() {
        SoloFourManager table;
        // Seat 0 answers whenever the table waits for it, on the next turn of the clock.
        MergeRNG rolls(7);
        const SoloBotProfile player = SoloBotProfile::forLevel(10);
        // The move is worked out when the posted call runs, not when the signal arrives, so
        // playLocal is not entered from inside the table's own signal. Both signals below may post
        // an answer for the same wait; a later one looks at the table as it then stands and plays
        // nothing if there is no move.
        const auto answer = [&] {
            Scheduler::shared().after(Scheduler::Duration(0), &table, [&] {
                if (const auto move = seatZeroMove(table, player, rolls)) {
                    table.playLocal(*move);
                }
            });
        };
        connect(&table, &SoloFourManager::turnChanged, &table, answer);
        connect(&table, &SoloFourManager::thinkingSeatChanged, &table, answer);
        qInfo().noquote() << "four-player hands, seat 0 as a level-10 bot, the three bots at the "
                             "level named, 100 hands a level:";
        qInfo().noquote()
            << "level   seat 0  seat 1  seat 2  seat 3   drawn  dealer won  seconds a hand";
        int hands = 0;
        for (int level = SoloBotProfile::kMinLevel; level <= SoloBotProfile::kMaxLevel; ++level) {
            table.setBotLevel(level);
            std::array<int, 4> wins{};
            int drawn = 0;
            int dealerWins = 0;
            int seconds = 0;
            for (int hand = 0; hand < kHandsPerLevel; ++hand) {
                table.newGame(table.nextDealer());
                // Noted at the deal, before the clock runs, to compare with the winner once the
                // hand is over.
                const int dealer = table.match()->dealer;
                m_env->clock().scheduler().runUntilIdle(kStallLimit);
                QVERIFY2(
                    table.state() == SoloFourManager::State::finished,
                    qPrintable(QStringLiteral("hand %1 at level %2 stalled").arg(hand).arg(level)));
                if (const auto winner = table.winnerSeat()) {
                    ++wins[static_cast<std::size_t>(*winner)];
                    // A dealer's win is counted under its seat as well, so the four seat shares
                    // and the drawn share add up to 100% without the dealer column.
                    dealerWins += *winner == dealer ? 1 : 0;
                } else {
                    ++drawn;
                }
                seconds += table.durationSeconds();
                ++hands;
            }
            // The level fills %1, the six shares fill %2 to %7 in one pass, and the average takes
            // %8. The average is whole seconds, rounded down: 4 250 s over 100 hands prints 42.
            qInfo().noquote() << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8")
                                     .arg(level, 5)
                                     .arg(share(wins[0], kHandsPerLevel),
                                          share(wins[1], kHandsPerLevel),
                                          share(wins[2], kHandsPerLevel),
                                          share(wins[3], kHandsPerLevel),
                                          share(drawn, kHandsPerLevel),
                                          share(dealerWins, kHandsPerLevel))
                                     .arg(seconds / kHandsPerLevel, 10);
        }
        QCOMPARE(hands, 1000);
    }

    void watchedTwoPlayerHandsNeverStall() {
        SoloGameModel solo;
        solo.setMode(SoloHandMode::classic);
        solo.setDifficulty(SoloDifficulty::medium);
        SoloDuelManager table;
        SoloDuelSpectateController watch;
        AutoPlaySettings::shared().setSpeed(AutoPlaySettings::Speed::fast);
        // Who opened each hand, and how it ended.
        std::array<std::array<int, 3>, 2> byOpener{};
        int opener = 0;
        // The turn moves on during play, so the opener is kept at the deal. Both connections are
        // made before the watch starts, so that the first hand is counted too.
        connect(&table, &SoloDuelManager::handDealt, &table, [&] { opener = table.match()->turn; });
        connect(&table, &SoloDuelManager::stateChanged, &table, [&] {
            if (const auto winner = table.state().winner()) {
                // A tie is a winner value of its own, so drawn hands land in the row as well. The
                // values serve as indexes and must stay within 0 to 2.
                ++byOpener[static_cast<std::size_t>(opener)][static_cast<std::size_t>(*winner)];
            }
        });
        QVERIFY(watch.start(&table, &solo));
        // A second at a time, so that the run stops at the thousandth hand, before the next deal.
        VirtualScheduler& clock = m_env->clock().scheduler();
        int played = 0;
        std::int64_t lastProgressMs = clock.nowMs();
        std::int64_t handTimeMs = 0;
        while (watch.matchesPlayed() < kWatchedHands) {
            clock.advance(std::chrono::seconds(1));
            if (watch.matchesPlayed() > played) {
                played = watch.matchesPlayed();
                // Read while the finished hand is still on the table; after the next deal the
                // duration would belong to another hand.
                handTimeMs += table.durationSeconds() * 1000;
                lastProgressMs = clock.nowMs();
            }
            // The limit counts minutes, hence 30 * 60000 = 1 800 000 ms since the last finished
            // hand, not since the start of the run.
            QVERIFY2(clock.nowMs() - lastProgressMs < kStallLimit.count() * 60000,
                     qPrintable(QStringLiteral("stalled after %1 hands").arg(played)));
        }
        watch.stop();
        const int total = watch.matchesPlayed();
        // The controller's two win counts leave the draws as the remainder: 1 000 hands with 480
        // and 470 wins make 50.
        const int ties = total - watch.winsA() - watch.winsB();
        qInfo().noquote() << QStringLiteral(
                                 "%1 watched two-player hands (Classic, Medium, both "
                                 "seats at level 10):")
                                 .arg(total);
        qInfo().noquote() << QStringLiteral(
                                 "  BOT A %1  BOT B %2  drawn %3; %4 s of table time "
                                 "a hand at the fast pace")
                                 .arg(share(watch.winsA(), total), share(watch.winsB(), total),
                                      share(ties, total))
                                 .arg(static_cast<double>(handTimeMs) / 1000.0 / total, 0, 'f', 1);
        for (int seat = 0; seat < 2; ++seat) {
            const auto& row = byOpener[static_cast<std::size_t>(seat)];
            const int hands = row[0] + row[1] + row[2];
            // Seat 0 is the local player and seat 1 the opponent, so the opener's wins sit in a
            // different column of each row.
            const int openerWins = seat == 0
                                       ? row[static_cast<std::size_t>(DuelWinner::localPlayer)]
                                       : row[static_cast<std::size_t>(DuelWinner::opponent)];
            qInfo().noquote() << QStringLiteral(
                                     "  opened by seat %1: %2 hands, the opener won %3, "
                                     "drawn %4")
                                     .arg(seat)
                                     .arg(hands)
                                     .arg(share(openerWins, std::max(hands, 1)),
                                          share(row[static_cast<std::size_t>(DuelWinner::tie)],
                                                std::max(hands, 1)));
        }
        // The loop also ends above the target, so a step in which two hands finished could
        // overshoot and would show up here.
        QCOMPARE(total, kWatchedHands);
    }
};

QTEST_GUILESS_MAIN(TableHeadlessRunTest)
#include "tst_TableHeadlessRun.moc"
