// The two-player table against a peer, two tables over an in-memory pair of transports on the
// virtual clock: the seed handshake and its time-out, a whole hand to identical final states,
// the peer's quit, a lost connection's grace (which never reaches a later hand), paid rematches,
// and a peer's move that the local rules refuse.
#include <QSignalSpy>
#include <QTest>

#include "TableManagerFixture.h"
#include "classic-tables/rules/SoloPayloads.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"
#include "support/PairedTransport.h"

using namespace tables::testing;
using duel::DuelMessageType;
using duel::DuelState;
using duel::DuelWinner;
using Phase = DuelState::Phase;

namespace {

qint64 humanWins() {
    return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0);
}

std::string envelope(DuelMessageType type, const std::string& payload = {}) {
    return *duel::encodeEnvelope({type, payload});
}

std::string seedMessage(std::uint64_t seed, const char* mode, const char* difficulty,
                        std::int64_t firstSeat) {
    return envelope(DuelMessageType::soloSeed,
                    *duel::encodePayload(duel::SoloSeedPayload{seed, mode, difficulty, firstSeat}));
}

std::string moveMessage(const SoloDuelAction& action) {
    return envelope(DuelMessageType::soloMove,
                    *duel::encodePayload(SoloDuelMatch::payload(action)));
}

long countOf(const PairedTransport& link, DuelMessageType type) {
    const auto types = link.sentTypes();
    return std::count(types.begin(), types.end(), type);
}

DuelWinner mirrored(DuelWinner winner) {
    switch (winner) {
        case DuelWinner::localPlayer:
            return DuelWinner::opponent;
        case DuelWinner::opponent:
            return DuelWinner::localPlayer;
        case DuelWinner::tie:
            break;
    }
    return DuelWinner::tie;
}

}  // namespace

class SoloDuelOnlineTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TableEnvironment> m_env;
    std::unique_ptr<PairedTransport> m_hostLink;
    std::unique_ptr<PairedTransport> m_guestLink;
    std::unique_ptr<SoloDuelManager> m_host;
    std::unique_ptr<SoloDuelManager> m_guest;
    VirtualClock& clock() { return m_env->clock(); }

    // Two fresh tables over a fresh pair of transports.
    void connectPair(Scheduler::Duration delay = Scheduler::Duration(0)) {
        m_host.reset();
        m_guest.reset();
        relink(delay);
        m_host = std::make_unique<SoloDuelManager>();
        m_guest = std::make_unique<SoloDuelManager>();
    }
    // The same tables over a fresh pair of transports.
    void relink(Scheduler::Duration delay = Scheduler::Duration(0)) {
        std::tie(m_hostLink, m_guestLink) = PairedTransport::pair();
        m_hostLink->setDelay(delay);
        m_guestLink->setDelay(delay);
    }

    // Both sides start; the guest's own settings do not matter, the host's travel with the seed.
    bool startBoth(SoloHandMode mode = SoloHandMode::quick,
                   SoloDifficulty difficulty = SoloDifficulty::medium, int firstSeat = 0) {
        m_host->startOnline(mode, difficulty, m_hostLink.get(), firstSeat);
        m_guest->startOnline(SoloHandMode::classic, SoloDifficulty::easy, m_guestLink.get(), 0);
        return advanceUntil(
            clock(), [this] { return racing(*m_host) && racing(*m_guest); }, 5, 0.01);
    }
    static bool racing(const SoloDuelManager& table) { return table.state().is(Phase::racing); }
    static bool finished(const SoloDuelManager& table) {
        return table.state().winner().has_value();
    }

    // Each side plays its seat by the table's suggestions until both hands are over.
    bool playBoth(double limitSeconds = 3600) {
        return advanceUntil(
            clock(),
            [this] {
                for (SoloDuelManager* table : {m_host.get(), m_guest.get()}) {
                    if (const auto move = suggestedLocalMove(*table)) {
                        table->playLocalMove(*move);
                    }
                }
                return finished(*m_host) && finished(*m_guest);
            },
            limitSeconds, 0.1);
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<TableEnvironment>();
        m_env->setOrbs(20);
        connectPair();
    }
    void cleanup() {
        m_host.reset();
        m_guest.reset();
        m_hostLink.reset();
        m_guestLink.reset();
        m_env.reset();
    }

    // A peer's name is kept to 64 characters, never cut inside one.
    void aLongPeerNameIsKeptToSixtyFourCharacters() {
        const QString emoji = QString::fromUtf8("\xF0\x9F\x80\x84");  // two UTF-16 units
        std::tie(m_hostLink, m_guestLink) =
            PairedTransport::pair(QString(63, u'h') + emoji, QString(300, u'g'));
        m_host->startOnline(SoloHandMode::quick, SoloDifficulty::easy, m_hostLink.get(), 0);
        m_guest->startOnline(SoloHandMode::quick, SoloDifficulty::easy, m_guestLink.get(), 0);
        QCOMPARE(m_host->opponentName(), QString(64, u'g'));
        QCOMPARE(m_guest->opponentName(), QString(63, u'h'));
    }

    // The host deals and waits; the guest deals from the seed and answers; both start only
    // after ready and startRace.
    void theSeedHandshake() {
        connectPair(Scheduler::Duration(10));
        QSignalSpy hostDealt(m_host.get(), &SoloDuelManager::handDealt);
        m_host->startOnline(SoloHandMode::classic, SoloDifficulty::hard, m_hostLink.get(), 1);
        QCOMPARE(m_host->state(), DuelState::matchmaking());
        QCOMPARE(m_host->duelMode(), duel::DuelMode::online);
        QCOMPARE(m_host->localSeat(), 0);
        QCOMPARE(m_host->opponentName(), QStringLiteral("guest player"));
        QCOMPARE(hostDealt.count(), 1);
        QVERIFY(m_host->hasMatch());
        QCOMPARE(m_hostLink->sentTypes(), std::vector{DuelMessageType::soloSeed});

        m_guest->startOnline(SoloHandMode::quick, SoloDifficulty::easy, m_guestLink.get(), 0);
        QCOMPARE(m_guest->localSeat(), 1);
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
        QVERIFY(!m_guest->hasMatch());
        clock().advance(Scheduler::Duration(10));
        QVERIFY(m_guest->hasMatch());
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
        QCOMPARE(m_host->state(), DuelState::matchmaking());
        clock().advance(Scheduler::Duration(10));
        QCOMPARE(m_host->state(), DuelState::racing());
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
        clock().advance(Scheduler::Duration(10));
        QCOMPARE(m_guest->state(), DuelState::racing());
        QCOMPARE(m_guestLink->sentTypes(), std::vector{DuelMessageType::ready});
        QCOMPARE(m_hostLink->sentTypes(),
                 (std::vector{DuelMessageType::soloSeed, DuelMessageType::startRace}));
        QVERIFY(*m_host->match() == *m_guest->match());
        QCOMPARE(m_guest->settingsMode(), SoloHandMode::classic);
        QCOMPARE(m_guest->settingsDifficulty(), SoloDifficulty::hard);
        QCOMPARE(m_host->match()->turn, 1);
        QCOMPARE(*m_host->lastEvent(), QStringLiteral("Guest Player goes first"));
        QCOMPARE(*m_guest->lastEvent(), QStringLiteral("You go first"));
    }

    // The guest takes the first seed that decodes and only it; a startRace before it is
    // ignored; the seed's texts and seat are read leniently.
    void theGuestReadsTheSeed_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<qlonglong>("firstSeat");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("wallBudget");
        QTest::addColumn<int>("turn");
        QTest::newRow("classic, easy, seat 5") << "Classic"
                                               << "Easy" << 5LL << 4 << 106 << 1;
        QTest::newRow("lower case, seat -1") << "classic"
                                             << "hard" << -1LL << 3 << 100 << 0;
        QTest::newRow("quick, hard, seat 1") << "Quick"
                                             << "Hard" << 1LL << 3 << 70 << 1;
    }
    void theGuestReadsTheSeed() {
        QFETCH(QString, mode);
        QFETCH(QString, difficulty);
        QFETCH(qlonglong, firstSeat);
        QFETCH(int, groups);
        QFETCH(int, wallBudget);
        QFETCH(int, turn);
        m_guest->startOnline(SoloHandMode::quick, SoloDifficulty::easy, m_guestLink.get(), 0);
        m_guestLink->receiveRaw(envelope(DuelMessageType::startRace));
        m_guestLink->receiveRaw(envelope(DuelMessageType::soloSeed, "{\"seed\":1}"));
        QVERIFY(!m_guest->hasMatch());
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
        m_guestLink->receiveRaw(
            seedMessage(77, qPrintable(mode), qPrintable(difficulty), firstSeat));
        QVERIFY(m_guest->hasMatch());
        const SoloDuelMatch dealt = *m_guest->match();
        QCOMPARE(dealt.groups, groups);
        QCOMPARE(dealt.wallBudget, wallBudget);
        QCOMPARE(dealt.turn, turn);
        m_guestLink->receiveRaw(seedMessage(78, "Classic", "Easy", 0));
        QVERIFY(*m_guest->match() == dealt);
        QCOMPARE(m_guestLink->sentTypes(), std::vector{DuelMessageType::ready});
        m_guestLink->receiveRaw(envelope(DuelMessageType::startRace));
        QCOMPARE(m_guest->state(), DuelState::racing());
    }

    // No answer within 30 s: quit goes out, the transport is left, the table is in the lobby. A
    // quit during the handshake changes nothing.
    void theHandshakeTimesOut() {
        m_guest->startOnline(SoloHandMode::quick, SoloDifficulty::easy, m_guestLink.get(), 0);
        m_guestLink->receiveRaw(envelope(DuelMessageType::quit));
        clock().advanceSeconds(29.9);
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
        clock().advanceSeconds(0.1);
        QCOMPARE(m_guest->state(), DuelState::lobby());
        QCOMPARE(m_guestLink->sentTypes(), std::vector{DuelMessageType::quit});
        QCOMPARE(m_guestLink->disconnects, 1);
        QVERIFY(!m_guest->transport());
    }

    // A whole hand over the pair, with and without delay: both tables end in the same state,
    // with mirrored winners and the same card.
    void aWholeHandEndsTheSameOnBothSides_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("firstSeat");
        QTest::newRow("no delay, quick")
            << 0 << int(SoloHandMode::quick) << int(SoloDifficulty::medium) << 0;
        QTest::newRow("60 ms, classic")
            << 60 << int(SoloHandMode::classic) << int(SoloDifficulty::hard) << 1;
        QTest::newRow("400 ms, classic easy")
            << 400 << int(SoloHandMode::classic) << int(SoloDifficulty::easy) << 0;
    }
    void aWholeHandEndsTheSameOnBothSides() {
        QFETCH(int, delayMs);
        QFETCH(int, mode);
        QFETCH(int, difficulty);
        QFETCH(int, firstSeat);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            seedSystemDraws(seed);
            connectPair(Scheduler::Duration(delayMs));
            QVERIFY(startBoth(static_cast<SoloHandMode>(mode),
                              static_cast<SoloDifficulty>(difficulty), firstSeat));
            QVERIFY(playBoth());
            QVERIFY(*m_host->match() == *m_guest->match());
            const DuelWinner hostWinner = *m_host->state().winner();
            QCOMPARE(*m_guest->state().winner(), mirrored(hostWinner));
            QCOMPARE(m_host->scoreCard(), m_guest->scoreCard());
            QCOMPARE(m_host->multiplierText(), m_guest->multiplierText());
            const long moves = countOf(*m_hostLink, DuelMessageType::soloMove);
            QVERIFY(moves > 0);
        }
    }

    // The peer's quit in the middle of a hand: a win by forfeit, at once.
    void aQuitMidHandIsAForfeitWin() {
        QVERIFY(startBoth());
        clock().advanceSeconds(2);
        const qint64 winsBefore = humanWins();
        m_env->clearEffects();
        m_guest->reset(true);
        QCOMPARE(m_guest->state(), DuelState::lobby());
        QCOMPARE(m_guestLink->disconnects, 1);
        clock().advance(Scheduler::Duration(0));
        QCOMPARE(m_host->state(), DuelState::finished(DuelWinner::localPlayer));
        QVERIFY(m_host->match()->forfeited);
        QCOMPARE(m_env->effects().last(), QStringLiteral("win"));
        QCOMPARE(humanWins(), winsBefore + 1);
        QCOMPARE(m_host->nextFirstSeat(), 0);
        const SoloScore card = *m_host->scoreCard();
        QCOMPARE(card.items.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(card.items[0].name.english()),
                 QStringLiteral("Opponent left"));
        QCOMPARE(card.items[0].points, 20);
        QCOMPARE(card.multiplier, 1.0);
        // The departure that follows the quit leaves the result alone.
        QVERIFY(!m_host->transport());
        QCOMPARE(m_host->state(), DuelState::finished(DuelWinner::localPlayer));
    }

    // A lost connection: 5 s of grace, then a win by forfeit on each side.
    void aLostConnectionEndsAfterFiveSeconds() {
        QVERIFY(startBoth());
        clock().advanceSeconds(1);
        m_hostLink->cut();
        QCOMPARE(m_host->state(), DuelState::disconnected());
        QCOMPARE(m_guest->state(), DuelState::disconnected());
        clock().advanceSeconds(4.9);
        QCOMPARE(m_host->state(), DuelState::disconnected());
        clock().advanceSeconds(0.1);
        QCOMPARE(m_host->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(m_guest->state(), DuelState::finished(DuelWinner::localPlayer));
        QVERIFY(m_host->match()->forfeited);
    }

    // The grace of a lost connection is cancelled by the end of the hand, by leaving and by
    // starting again: nothing of it is left waiting.
    void theGraceIsCancelledByFinishLeaveAndStart() {
        auto lostConnection = [this] {
            connectPair();
            QVERIFY(startBoth());
            clock().advanceSeconds(1);
            m_guest.reset();  // only the host's tasks are left
            m_hostLink->cut();
            QCOMPARE(m_host->state(), DuelState::disconnected());
            QCOMPARE(clock().scheduler().pendingCount(), std::size_t{1});
        };
        lostConnection();
        m_hostLink->receiveRaw(envelope(DuelMessageType::quit));  // sent before the loss
        QCOMPARE(m_host->state(), DuelState::finished(DuelWinner::localPlayer));
        QCOMPARE(clock().scheduler().pendingCount(), std::size_t{0});

        lostConnection();
        m_host->reset(false);
        QCOMPARE(clock().scheduler().pendingCount(), std::size_t{0});

        lostConnection();
        SoloGameModel solo;
        m_host->startBotMatch(&solo);
        QCOMPARE(clock().scheduler().pendingCount(), std::size_t{1});  // the bot or the draw
        clock().advanceSeconds(6);
        QVERIFY(!m_host->match()->forfeited);
    }

    // Both tables after a hand: one asks, the other accepts; each pays 5 Orbs and the host deals
    // again with the seat the last hand chose.
    void aRematchIsPaidOnBothSides() {
        QVERIFY(startBoth());
        QVERIFY(playBoth());
        const int opener = m_host->nextFirstSeat();
        QCOMPARE(m_guest->nextFirstSeat(), opener);  // seats are absolute on both sides
        m_host->requestRematch();
        QCOMPARE(m_host->state(), DuelState::rematchWaiting());
        clock().advance(Scheduler::Duration(0));
        QCOMPARE(m_guest->state(), DuelState::rematchReceived());
        m_guest->acceptRematch();
        QCOMPARE(GameTestEnvironment::orbs(), 15);
        QVERIFY(advanceUntil(
            clock(), [this] { return racing(*m_host) && racing(*m_guest); }, 5, 0.01));
        QCOMPARE(GameTestEnvironment::orbs(), 10);
        QCOMPARE(m_host->match()->turn, opener);
        QVERIFY(*m_host->match() == *m_guest->match());
        QVERIFY(playBoth());
        QVERIFY(*m_host->match() == *m_guest->match());
    }

    // A rematch is paid only after the player asked for one or accepted one shown: a peer's
    // acceptance of nothing is ignored with a console line, in the result and at the prompt.
    void anUnaskedRematchIsNotPaid() {
        QVERIFY(startBoth());
        QVERIFY(playBoth());
        const DuelState result = m_guest->state();
        const auto ignoredAcceptance = [] {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral(
                                  "^\\[SoloDuelManager\\] ignored the peer's rematchAccept: .+$")));
        };
        ignoredAcceptance();
        m_guestLink->receiveRaw(envelope(DuelMessageType::rematchAccept));
        clock().advanceSeconds(1);
        QCOMPARE(m_guest->state(), result);
        QCOMPARE(GameTestEnvironment::orbs(), 20);
        m_guestLink->receiveRaw(envelope(DuelMessageType::rematch));
        QCOMPARE(m_guest->state(), DuelState::rematchReceived());
        ignoredAcceptance();
        m_guestLink->receiveRaw(envelope(DuelMessageType::rematchAccept));
        QCOMPARE(m_guest->state(), DuelState::rematchReceived());
        QCOMPARE(GameTestEnvironment::orbs(), 20);
        // The player's own answer pays.
        m_guest->acceptRematch();
        QCOMPARE(GameTestEnvironment::orbs(), 15);
        QCOMPARE(m_guest->state(), DuelState::matchmaking());
    }

    void bothAskAtOnce() {
        QVERIFY(startBoth());
        QVERIFY(playBoth());
        m_host->requestRematch();
        m_guest->requestRematch();
        QVERIFY(advanceUntil(
            clock(), [this] { return racing(*m_host) && racing(*m_guest); }, 5, 0.01));
        QCOMPARE(GameTestEnvironment::orbs(), 10);
    }

    // An unanswered request is withdrawn after 30 s on the asking side and declined on the
    // other; an unpaid one is declined and the result stays.
    void rematchesThatDoNotHappen() {
        QVERIFY(startBoth());
        QVERIFY(playBoth());
        const DuelState hostResult = m_host->state();
        m_host->requestRematch();
        clock().advanceSeconds(29.9);
        QCOMPARE(m_host->state(), DuelState::rematchWaiting());
        QCOMPARE(m_guest->state(), DuelState::rematchReceived());
        clock().advanceSeconds(0.2);
        QCOMPARE(m_host->state(), hostResult);
        QVERIFY(m_host->rematchTimedOut());
        QVERIFY(m_guest->state().winner().has_value());

        m_env->setOrbs(0);
        m_env->clearEffects();
        m_guest->requestRematch();
        clock().advance(Scheduler::Duration(0));
        m_host->acceptRematch();
        clock().advanceSeconds(1);
        QCOMPARE(m_host->state(), hostResult);
        QVERIFY(m_guest->state().winner().has_value());
        QCOMPARE(GameTestEnvironment::orbs(), 0);
        QVERIFY(m_hostLink->sentTypes().back() == DuelMessageType::rematchDecline);

        // Declining a request leaves the peer without quit; the peer keeps its result.
        m_host->requestRematch();
        clock().advance(Scheduler::Duration(0));
        const auto quitsBefore = countOf(*m_guestLink, DuelMessageType::quit);
        m_guest->declineRematch();
        QCOMPARE(m_guest->state(), DuelState::lobby());
        QCOMPARE(m_guestLink->disconnects, 1);
        QCOMPARE(countOf(*m_guestLink, DuelMessageType::quit), quitsBefore);
        clock().advanceSeconds(1);
        QCOMPARE(m_host->state(), hostResult);
        QVERIFY(!m_host->transport());
    }

    // A peer's move that the local rules refuse: the hands have split apart, so instead of both
    // tables waiting for ever the hand ends as if the peer had left, a console line names the
    // move, and the peer is told. The player did not win it: no human win is counted.
    void aRefusedRemoteMoveEndsTheHand() {
        QVERIFY(startBoth(SoloHandMode::quick, SoloDifficulty::medium, 1));
        QCOMPARE(m_host->match()->turn, 1);
        const qint64 winsBefore = humanWins();
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral(
                "^\\[SoloDuelManager\\] refused the peer's move discard \\[33\\] for seat 1 "
                "\\(.*\\); the hand ends as if the peer had left$")));
        // The guest is to decide: a discard now is no move of its.
        m_hostLink->receiveRaw(moveMessage(SoloDuelAction::discard(SoloTile::dragon(2))));
        QCOMPARE(m_host->state(), DuelState::finished(DuelWinner::localPlayer));
        QVERIFY(m_host->match()->forfeited);
        QVERIFY(m_hostLink->sentTypes().back() == DuelMessageType::quit);
        // A hand the peer broke is no win of the player's.
        QCOMPARE(humanWins(), winsBefore);
        clock().advance(Scheduler::Duration(0));
        QVERIFY(finished(*m_guest));
        QVERIFY(m_guest->match()->forfeited);
        // A move that names nothing is ignored.
        connectPair();
        QVERIFY(startBoth());
        const SoloDuelMatch before = *m_host->match();
        m_hostLink->receiveRaw(
            envelope(DuelMessageType::soloMove, "{\"kind\":\"shout\",\"tiles\":[]}"));
        QVERIFY(*m_host->match() == before);
        QCOMPARE(m_host->state(), DuelState::racing());
    }

    // Leaving without quit disconnects and sends nothing; a bot table has no transport to touch.
    void resetWithoutQuit() {
        QVERIFY(startBoth());
        const auto sentBefore = m_hostLink->sent.size();
        m_host->reset(false);
        QCOMPARE(m_hostLink->sent.size(), sentBefore);
        QCOMPARE(m_hostLink->disconnects, 1);
        QCOMPARE(m_host->state(), DuelState::lobby());
        clock().advance(Scheduler::Duration(0));
        QCOMPARE(m_guest->state(), DuelState::disconnected());
    }
};

QTEST_GUILESS_MAIN(SoloDuelOnlineTest)
#include "tst_SoloDuelOnline.moc"
