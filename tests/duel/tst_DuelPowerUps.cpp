// Power-ups in a bot duel on the virtual clock: the per-side cooldown, what each one does to the
// board it hits and to a bot opponent, earning them by the player's combo, the live records and
// their sweep, the banners, and the watched duel's own rules (no fog, bot A held by a freeze).
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "duel/DuelFixture.h"
#include "duel/DuelManager.h"

using namespace duel::testing;
using duel::DuelPowerUpType;
using duel::DuelState;
using duel::DuelTarget;
using duel::DuelWinner;

namespace {

std::set<std::uint64_t> recordIds(const DuelManager& duel) {
    std::set<std::uint64_t> ids;
    for (const auto& record : duel.activePowerUps()) {
        ids.insert(record.id);
    }
    return ids;
}

// Applies a power-up; true when it was applied (a new record appeared).
bool apply(DuelManager& duel, DuelPowerUpType type, bool sent) {
    const auto before = recordIds(duel);
    duel.applyPowerUp(type, sent);
    for (const auto& record : duel.activePowerUps()) {
        if (!before.contains(record.id)) {
            return record.type == type &&
                   record.target == (sent ? DuelTarget::opponent : DuelTarget::localPlayer);
        }
    }
    return false;
}

}  // namespace

class DuelPowerUpsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<DivozizViewModel> m_source;
    VirtualClock& clock() { return m_env->clock(); }

    std::unique_ptr<DuelManager> racingDuel(int level = 5) {
        auto duel = std::make_unique<DuelManager>();
        duel->startBotDuel(m_source.get(), level);
        holdOpponent(*duel);
        clock().advanceSeconds(3);
        return duel;
    }
    void advanceTo(std::int64_t originMs, double seconds) {
        const std::int64_t target = originMs + static_cast<std::int64_t>(seconds * 1000 + 0.5);
        clock().advance(Scheduler::Duration(target - clock().scheduler().nowMs()));
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        seedSystemRandom(33);
        m_source = mainBoard();
    }
    void cleanup() {
        m_source.reset();
        SystemRandom::replaceForTests({});
        m_env.reset();
    }

    // Each side has its own 6 s cooldown; a power-up that meets it is lost, whatever its type.
    void cooldownPerSide() {
        struct Event {
            double at;
            DuelPowerUpType type;
            bool sent;
            bool applied;
        };
        struct Case {
            const char* name;
            std::vector<Event> events;
        };
        const Case cases[] = {
            {"the same side twice within 6 s",
             {{0, DuelPowerUpType::tileFreeze, true, true},
              {2, DuelPowerUpType::shuffleStorm, true, false},
              {5.9, DuelPowerUpType::fogOfWar, true, false},
              {6, DuelPowerUpType::shuffleStorm, true, true}}},
            {"the other side in between",
             {{0, DuelPowerUpType::tileFreeze, true, true},
              {1, DuelPowerUpType::fogOfWar, false, true},
              {3, DuelPowerUpType::shuffleStorm, false, false},
              {6, DuelPowerUpType::tileFreeze, true, true},
              {7, DuelPowerUpType::shuffleStorm, false, true}}},
            {"received ones",
             {{0, DuelPowerUpType::shuffleStorm, false, true},
              {5.999, DuelPowerUpType::tileFreeze, false, false},
              {6, DuelPowerUpType::tileFreeze, false, true}}},
        };
        for (const Case& c : cases) {
            auto duel = racingDuel();
            const std::int64_t origin = clock().scheduler().nowMs();
            for (const Event& event : c.events) {
                advanceTo(origin, event.at);
                QVERIFY2(apply(*duel, event.type, event.sent) == event.applied,
                         qPrintable(QStringLiteral("%1 at %2 s").arg(c.name).arg(event.at)));
            }
        }
    }

    // Freeze 3 s, fog 5 s on the board hit; a bot hit by the player pauses 3 s, through the fog
    // only up to level 6; a storm re-deals the board and pauses nobody.
    void effectsOnTheOpponent_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("freeze, level 10") << int(DuelPowerUpType::tileFreeze) << 10 << true;
        QTest::newRow("freeze, level 1") << int(DuelPowerUpType::tileFreeze) << 1 << true;
        QTest::newRow("fog, level 6") << int(DuelPowerUpType::fogOfWar) << 6 << true;
        QTest::newRow("fog, level 7") << int(DuelPowerUpType::fogOfWar) << 7 << false;
        QTest::newRow("storm, level 3") << int(DuelPowerUpType::shuffleStorm) << 3 << false;
    }
    void effectsOnTheOpponent() {
        QFETCH(int, type);
        QFETCH(int, level);
        QFETCH(bool, pauses);
        const auto powerUp = static_cast<DuelPowerUpType>(type);
        auto duel = racingDuel(level);
        BotPlayer* bot = opponentBot(*duel);
        QSignalSpy shuffles(duel->botVM(), &DivozizViewModel::gameEvents);
        m_env->clearEffects();
        const std::int64_t origin = clock().scheduler().nowMs();
        duel->applyPowerUp(powerUp, true);
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("shuffle")});
        QCOMPARE(shuffles.count(), powerUp == DuelPowerUpType::shuffleStorm ? 1 : 0);
        QCOMPARE(duel->botVM()->isFrozen(), powerUp == DuelPowerUpType::tileFreeze);
        QCOMPARE(duel->botVM()->isFogged(), powerUp == DuelPowerUpType::fogOfWar);
        QVERIFY(!duel->playerVM()->isFrozen() && !duel->playerVM()->isFogged());
        QCOMPARE(bot->isPaused(), pauses);
        advanceTo(origin, 2.999);
        QCOMPARE(bot->isPaused(), pauses);
        QCOMPARE(duel->botVM()->isFrozen(), powerUp == DuelPowerUpType::tileFreeze);
        advanceTo(origin, 3);
        QVERIFY(!bot->isPaused());
        QVERIFY(!duel->botVM()->isFrozen());
        QCOMPARE(duel->botVM()->isFogged(), powerUp == DuelPowerUpType::fogOfWar);
        advanceTo(origin, 5);
        QVERIFY(!duel->botVM()->isFogged());
    }

    void receivedOnesHitThePlayersBoard() {
        auto duel = racingDuel();
        QSignalSpy shuffles(duel->playerVM(), &DivozizViewModel::gameEvents);
        QVERIFY(apply(*duel, DuelPowerUpType::shuffleStorm, false));
        QCOMPARE(shuffles.count(), 1);
        clock().advanceSeconds(6);
        QVERIFY(apply(*duel, DuelPowerUpType::fogOfWar, false));
        QVERIFY(duel->playerVM()->isFogged());
        QVERIFY(!opponentBot(*duel)->isPaused());
        // A power-up sent while the received one is in force is applied; both are listed.
        QVERIFY(apply(*duel, DuelPowerUpType::tileFreeze, true));
        QCOMPARE(duel->activePowerUps().size(), 2u);
    }

    // The bot's own combos reach the manager one turn later, as received power-ups.
    void theBotsPowerUpsArriveAsReceived() {
        auto duel = racingDuel();
        Q_EMIT opponentBot(*duel)->powerUpReceived(DuelPowerUpType::tileFreeze);
        QVERIFY(!duel->playerVM()->isFrozen());
        clock().advance(Scheduler::Duration(0));
        QVERIFY(duel->playerVM()->isFrozen());
        QCOMPARE(duel->lastPowerUpReceived(), DuelPowerUpType::tileFreeze);
    }

    // Quick matches climb the combo: 3 sends a storm; the freeze at 4 and the fog at 5 come
    // within the cooldown and are lost; a new climb after it earns again.
    void theCombosClimbEarnsPowerUps() {
        auto duel = racingDuel();
        DivozizViewModel& board = *duel->playerVM();
        QSignalSpy botBoardEvents(duel->botVM(), &DivozizViewModel::gameEvents);
        std::vector<int> combos;
        for (int i = 0; i < 5; ++i) {
            const auto pair = firstPair(board);
            QVERIFY(pair);
            QVERIFY(matchPair(board, pair->first, pair->second));
            combos.push_back(board.comboCount());
        }
        QCOMPARE(combos, (std::vector<int>{1, 2, 3, 4, 5}));
        QCOMPARE(duel->activePowerUps().size(), 1u);
        QCOMPARE(duel->activePowerUps().front().type, DuelPowerUpType::shuffleStorm);
        QCOMPARE(duel->activePowerUps().front().target, DuelTarget::opponent);
        QCOMPARE(botBoardEvents.count(), 1);  // the storm re-dealt the bot's board

        // The combo lapses, the cooldown ends; the next climb to 3 sends again.
        clock().advanceSeconds(6.5);
        for (int i = 0; i < 3; ++i) {
            const auto pair = firstPair(board);
            QVERIFY(pair);
            QVERIFY(matchPair(board, pair->first, pair->second));
        }
        QCOMPARE(board.comboCount(), 3);
        QCOMPARE(botBoardEvents.count(), 2);
    }

    // Records live until their expiry, an instant one until the next sweep (0.5 s apart from the
    // start of the race); after the race the rest stay until the next duel.
    void recordsAndTheirSweep() {
        auto duel = racingDuel();
        const std::int64_t raceStart = clock().scheduler().nowMs();
        advanceTo(raceStart, 0.2);
        QVERIFY(apply(*duel, DuelPowerUpType::shuffleStorm, true));
        QVERIFY(apply(*duel, DuelPowerUpType::tileFreeze, false));
        const auto& records = duel->activePowerUps();
        QCOMPARE(records.size(), 2u);
        QVERIFY(!records[0].expiresAtMs);
        QCOMPARE(records[1].expiresAtMs, raceStart + 3200);
        QVERIFY(records[0].id != records[1].id);
        advanceTo(raceStart, 0.499);
        QCOMPARE(duel->activePowerUps().size(), 2u);
        advanceTo(raceStart, 0.5);
        QCOMPARE(duel->activePowerUps().size(), 1u);
        advanceTo(raceStart, 3.4);
        QCOMPARE(duel->activePowerUps().size(), 1u);
        advanceTo(raceStart, 3.5);
        QVERIFY(duel->activePowerUps().empty());

        advanceTo(raceStart, 6.5);
        QVERIFY(apply(*duel, DuelPowerUpType::fogOfWar, true));
        duel->finishDuel(DuelWinner::tie);
        clock().advanceSeconds(10);
        QCOMPARE(duel->activePowerUps().size(), 1u);
        duel->leaveDuel();
        QCOMPARE(duel->activePowerUps().size(), 1u);
        duel->startBotDuel(m_source.get(), 5);
        QVERIFY(duel->activePowerUps().empty());
    }

    void bannersLastOneAndAHalfSeconds() {
        auto duel = racingDuel();
        const std::int64_t origin = clock().scheduler().nowMs();
        duel->applyPowerUp(DuelPowerUpType::tileFreeze, true);
        advanceTo(origin, 1);
        duel->applyPowerUp(DuelPowerUpType::shuffleStorm, false);
        QCOMPARE(duel->lastPowerUpSent(), DuelPowerUpType::tileFreeze);
        QCOMPARE(duel->lastPowerUpSentTitle(), QStringLiteral("Tile Freeze"));
        QCOMPARE(duel->lastPowerUpReceived(), DuelPowerUpType::shuffleStorm);
        advanceTo(origin, 1.499);
        QCOMPARE(duel->lastPowerUpSent(), DuelPowerUpType::tileFreeze);
        advanceTo(origin, 1.5);
        QVERIFY(!duel->lastPowerUpSent());
        QCOMPARE(duel->lastPowerUpReceived(), DuelPowerUpType::shuffleStorm);
        advanceTo(origin, 2.5);
        QVERIFY(!duel->lastPowerUpReceived());
        QCOMPARE(duel->lastPowerUpSentName(), QString());
    }

    // A watched duel: BOT A and BOT B, both boards bot-played, no fog either way, bot A held
    // while its board is frozen, and only the win effect at the end.
    void aWatchedDuel() {
        auto duel = std::make_unique<DuelManager>();
        std::vector<int> configured;
        duel->startSpectatorDuel(m_source.get(), 8, 9, false, [&configured](BotPlayer& bot) {
            configured.push_back(bot.difficulty());
            bot.setThinkTimeOverride(duel::SecondsRange{10000, 10000});
        });
        QCOMPARE(configured, (std::vector<int>{8, 9}));
        QVERIFY(duel->isSpectating());
        QCOMPARE(duel->botDifficulty(), 9);
        QCOMPARE(duel->spectatorBot()->difficulty(), 8);
        QCOMPARE(duel->playerLabel(), QStringLiteral("BOT A"));
        QCOMPARE(duel->opponentLabel(), QStringLiteral("BOT B"));
        QVERIFY(duel->playerVM()->isAutoPlaying() && duel->botVM()->isAutoPlaying());
        QCOMPARE(duel->state(), DuelState::countdown(3));
        clock().advanceSeconds(3);
        QVERIFY(duel->spectatorBot()->isPlaying() && opponentBot(*duel)->isPlaying());

        m_env->clearEffects();
        QVERIFY(!apply(*duel, DuelPowerUpType::fogOfWar, true));
        QVERIFY(!apply(*duel, DuelPowerUpType::fogOfWar, false));
        QVERIFY(!duel->lastPowerUpTimePlayer() && !duel->lastPowerUpTimeOpponent());
        QVERIFY(m_env->effects().isEmpty());
        QVERIFY(!duel->lastPowerUpSent() && !duel->lastPowerUpReceived());

        QVERIFY(apply(*duel, DuelPowerUpType::tileFreeze, false));
        QVERIFY(duel->spectatorBot()->isPaused());
        clock().advanceSeconds(3);
        QVERIFY(!duel->playerVM()->isFrozen());
        QVERIFY(!duel->spectatorBot()->isPaused());

        m_env->clearEffects();
        duel->finishDuel(DuelWinner::opponent);
        QCOMPARE(m_env->effects(), QStringList{QStringLiteral("win")});

        duel->leaveDuel();
        QVERIFY(!duel->isSpectating());
        QVERIFY(!duel->spectatorBot());
        QVERIFY(!duel->playerVM()->isAutoPlaying() && !duel->botVM()->isAutoPlaying());
        QCOMPARE(duel->playerLabel(), QStringLiteral("YOU"));
        QCOMPARE(duel->opponentLabel(), QStringLiteral("BOT Lv.9"));
    }

    // A freeze or fog that lands in the last seconds of a race ends with it; its reset must not
    // cut short the same effect early in the next duel.
    void anEffectLeftAtTheFinishDoesNotEndTheNextOneEarly() {
        QFETCH(int, type);
        const auto powerUp = static_cast<DuelPowerUpType>(type);
        const double lasts = *duel::boardEffectSeconds(powerUp);
        auto duel = racingDuel();
        const auto hit = [&](DivozizViewModel& board) {
            return powerUp == DuelPowerUpType::tileFreeze ? board.isFrozen() : board.isFogged();
        };
        duel->applyPowerUp(powerUp, true);
        clock().advanceSeconds(0.5);
        duel->leaveDuel();
        QVERIFY(!hit(*duel->botVM()));
        duel->startBotDuel(m_source.get(), 5);
        holdOpponent(*duel);
        clock().advanceSeconds(3);
        const std::int64_t origin = clock().scheduler().nowMs();
        duel->applyPowerUp(powerUp, true);
        advanceTo(origin, lasts - 0.001);
        QVERIFY(hit(*duel->botVM()));
        advanceTo(origin, lasts);
        QVERIFY(!hit(*duel->botVM()));
    }
    void anEffectLeftAtTheFinishDoesNotEndTheNextOneEarly_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("Tile Freeze") << static_cast<int>(DuelPowerUpType::tileFreeze);
        QTest::newRow("Fog of War") << static_cast<int>(DuelPowerUpType::fogOfWar);
    }

    // A watched race runs to its finish on the virtual clock, with the same boards on both sides.
    void aWatchedRaceRunsToItsFinish() {
        auto duel = std::make_unique<DuelManager>();
        duel->startSpectatorDuel(m_source.get(), 10, 10, true,
                                 [](BotPlayer& bot) { paceQuickly(bot); });
        QCOMPARE(withoutIds(duel->playerVM()->allTiles()), withoutIds(duel->botVM()->allTiles()));
        QCOMPARE(duel->botVM()->difficulty(), duel->playerVM()->difficulty());
        QCOMPARE(duel->botVM()->layoutType(), duel->playerVM()->layoutType());
        QCOMPARE(duel->botVM()->is3DMode(), duel->playerVM()->is3DMode());
        QCOMPARE(duel->botVM()->currentEnvironment(), m_source->currentEnvironment());
        QVERIFY(runToFinish(*duel, clock()));
        QVERIFY(!duel->spectatorBot()->isPlaying());
        QVERIFY(!opponentBot(*duel)->isPlaying());
    }
};

QTEST_GUILESS_MAIN(DuelPowerUpsTest)
#include "tst_DuelPowerUps.moc"
