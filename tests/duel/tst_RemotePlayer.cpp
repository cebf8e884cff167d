// The remote opponent over one end of an in-memory link, the test speaking for the peer at the
// other: the peer's messages as opponent events and ghost-board changes, what it sends, the
// progress reports, and nothing at all after it stopped.
#include <QSignalSpy>
#include <QTest>
#include <limits>

#include "duel/DuelFixture.h"
#include "duel/PairedTransport.h"
#include "duel/RemotePlayer.h"
#include "duel/wire/DuelPayloads.h"

using namespace duel::testing;
using duel::DuelMessageType;
using duel::DuelPowerUpType;

// Drives a RemotePlayer on the guest end of an in-memory link while the test writes to the host
// end and records what arrives there. init builds a fresh environment, link, ghost board and
// listening opponent for every test function and data row. peerSends puts a message on the link
// and moves the virtual clock past the delay, so its effect can be checked on the next line.
// Signal spies show the events raised; the ghost shows the tiles, time and score taken from the
// peer. Boards that must match are dealt from the same seed.
Q_DECLARE_METATYPE(DuelMessageType)

namespace {

// Unwraps the result at once, so it is only for payloads the encoder accepts. The rows with
// impossible figures, such as a combo of 1e300, depend on that: they must encode in order to be
// refused on arrival.
template <class Payload>
std::string encoded(const Payload& payload) {
    return duel::encodePayload(payload).value();
}

}  // namespace

class RemotePlayerTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order init builds them. The opponent is given pointers to the link's guest
    // end and to the ghost, so it has to go before both.
    std::unique_ptr<ModelEnvironment> m_env;
    std::unique_ptr<PairedLink> m_link;
    std::unique_ptr<DivozizViewModel> m_ghost;
    std::unique_ptr<RemotePlayer> m_remote;
    // What reached the test's end of the link.
    std::vector<duel::DuelMessage> m_received;

    VirtualClock& clock() { return m_env->clock(); }
    // The peer says something; it arrives after the link's delay.
    void peerSends(DuelMessageType type, const std::string& payload = {}) {
        m_link->host.send(type, payload);
        clock().advance(Scheduler::Duration(m_link->delayMs));
    }
    // Types in order of arrival since m_received was last cleared, so one comparison checks
    // number, kind and order.
    std::vector<DuelMessageType> receivedTypes() const {
        std::vector<DuelMessageType> types;
        for (const auto& message : m_received) {
            types.push_back(message.type);
        }
        return types;
    }
    // A removed tile keeps its entry in allTiles, marked empty, so the list never shrinks: after
    // one matched pair the difference is 2.
    static int removedCount(const DivozizViewModel& vm) {
        return static_cast<int>(vm.allTiles().size()) - vm.remainingTileCount();
    }

private Q_SLOTS:
    void init() {
        m_env = std::make_unique<ModelEnvironment>();
        m_link = std::make_unique<PairedLink>();
        m_ghost = std::make_unique<DivozizViewModel>(BoardShape::classicSquare);
        // The seed and flags are repeated by the tests that build a second board, so that both
        // boards hold the same deal.
        m_ghost->startNewGame(7, false, false);
        m_ghost->enterPlaying();
        m_remote = std::make_unique<RemotePlayer>(QStringLiteral("Mei"), &m_link->guest);
        m_remote->setGhostVM(m_ghost.get());
        m_remote->listen();
        m_received.clear();
        m_link->host.setOnMessageReceived(
            [this](const duel::DuelMessage& message) { m_received.push_back(message); });
    }
    // Reverse of the order in init: the opponent goes first, while the ghost, link and clock it
    // was set up with still exist.
    void cleanup() {
        m_remote.reset();
        m_ghost.reset();
        m_link.reset();
        m_env.reset();
    }

    // Each peer message and what the opponent makes of it.
    void peerMessagesBecomeOpponentEvents_data() {
        // A column of this type needs the metatype declaration at the top.
        QTest::addColumn<DuelMessageType>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("powerUps");  // -1 none, else the type received
        QTest::addColumn<int>("progressReports");
        QTest::addColumn<qint64>("ghostTime");
        QTest::addColumn<qint64>("ghostScore");
        // The figures a race can reach: anything else is dropped with a console line.
        QTest::addColumn<bool>("dropped");
        const auto bytes = [](const std::string& text) { return QByteArray::fromStdString(text); };
        QTest::newRow("gameOver") << DuelMessageType::gameOver
                                  << bytes(encoded(duel::GameOverPayload{125, 340})) << 1 << -1 << 0
                                  << qint64(125) << qint64(340) << false;
        // A string where a number belongs makes the whole payload undecodable. The win counts all
        // the same, and the ghost's time and score stay at 0.
        QTest::newRow("gameOver that does not decode still wins")
            << DuelMessageType::gameOver << bytes("{\"finalTime\": \"soon\"}") << 1 << -1 << 0
            << qint64(0) << qint64(0) << false;
        // The peer left: that is no win of the peer's (only a quit says it left).
        QTest::newRow("quit") << DuelMessageType::quit << QByteArray() << 0 << -1 << 0 << qint64(0)
                              << qint64(0) << false;
        QTest::newRow("Tile Freeze")
            << DuelMessageType::powerUp << bytes(encoded(duel::PowerUpPayload{"Tile Freeze"})) << 0
            << int(DuelPowerUpType::tileFreeze) << 0 << qint64(0) << qint64(0) << false;
        // Power-up names are matched with their exact case: this spelling and the next raise no
        // event, and unlike the impossible figures they are not listed as dropped with a console
        // line.
        QTest::newRow("tile freeze, lower case")
            << DuelMessageType::powerUp << bytes(encoded(duel::PowerUpPayload{"tile freeze"})) << 0
            << -1 << 0 << qint64(0) << qint64(0) << false;
        QTest::newRow("Tile freeze, one letter")
            << DuelMessageType::powerUp << bytes(encoded(duel::PowerUpPayload{"Tile freeze"})) << 0
            << -1 << 0 << qint64(0) << qint64(0) << false;
        // A report passes 0.25 and 2.0 on through the signal, while the score of 480 goes to the
        // ghost. The ghost's time is left as it was.
        QTest::newRow("progress") << DuelMessageType::progressSync
                                  << bytes(encoded(duel::ProgressPayload{0.25, 2.0, 480})) << 0
                                  << -1 << 1 << qint64(0) << qint64(480) << false;
        QTest::newRow("progress that does not decode")
            << DuelMessageType::progressSync << bytes("[1, 2, 3]") << 0 << -1 << 0 << qint64(0)
            << qint64(0) << false;
        QTest::newRow("a handshake kind is ignored")
            << DuelMessageType::startRace << QByteArray() << 0 << -1 << 0 << qint64(0) << qint64(0)
            << false;
        QTest::newRow("a Classic kind is ignored") << DuelMessageType::soloMove << QByteArray() << 0
                                                   << -1 << 0 << qint64(0) << qint64(0) << false;
        QTest::newRow("progress beyond the whole board")
            << DuelMessageType::progressSync << bytes(encoded(duel::ProgressPayload{1.5, 2.0, 480}))
            << 0 << -1 << 0 << qint64(0) << qint64(0) << true;
        QTest::newRow("progress below nothing")
            << DuelMessageType::progressSync
            << bytes(encoded(duel::ProgressPayload{-0.25, 2.0, 480})) << 0 << -1 << 0 << qint64(0)
            << qint64(0) << true;
        // 1e300 is a finite number, so it gets through encoding and decoding, and only the range
        // check can stop it.
        QTest::newRow("a combo beyond its cap")
            << DuelMessageType::progressSync
            << bytes(encoded(duel::ProgressPayload{0.25, 1e300, 480})) << 0 << -1 << 0 << qint64(0)
            << qint64(0) << true;
        QTest::newRow("a negative score")
            << DuelMessageType::progressSync << bytes(encoded(duel::ProgressPayload{0.25, 2.0, -1}))
            << 0 << -1 << 0 << qint64(0) << qint64(0) << true;
        // The peer's numbers are refused, its win is not.
        QTest::newRow("gameOver with a negative time still wins")
            << DuelMessageType::gameOver << bytes(encoded(duel::GameOverPayload{-125, 340})) << 1
            << -1 << 0 << qint64(0) << qint64(0) << true;
        // The time of 125 would be fine by itself, yet the ghost's time is expected to stay 0: one
        // impossible figure discards both. The row before shows the same for its score of 340.
        QTest::newRow("gameOver with a negative score still wins")
            << DuelMessageType::gameOver
            << bytes(encoded(duel::GameOverPayload{125, std::numeric_limits<qint64>::min()})) << 1
            << -1 << 0 << qint64(0) << qint64(0) << true;
    }

    void peerMessagesBecomeOpponentEvents() {
        QFETCH(DuelMessageType, type);
        QFETCH(QByteArray, payload);
        QFETCH(int, wins);
        QFETCH(int, powerUps);
        QFETCH(int, progressReports);
        QFETCH(qint64, ghostTime);
        QFETCH(qint64, ghostScore);
        QFETCH(bool, dropped);
        // An ignored message that never appears fails the test, so this is set for the dropped
        // rows only, and before the message is sent. The pattern asks for the type's raw name and
        // some reason after the colon.
        if (dropped) {
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("^\\[RemotePlayer\\] dropped the "
                                                  "peer's %1: .+$")
                                       .arg(QString::fromLatin1(duel::rawName(type).data()))));
        }
        // The spies must exist before the peer speaks, as they record only what is emitted after
        // they are attached.
        QSignalSpy won(m_remote.get(), &DuelOpponent::opponentWon);
        QSignalSpy left(m_remote.get(), &DuelOpponent::opponentLeft);
        QSignalSpy received(m_remote.get(), &DuelOpponent::powerUpReceived);
        QSignalSpy progress(m_remote.get(), &DuelOpponent::progressUpdated);
        // Declared with plain auto, this is a copy, so the comparison at the end is with the tiles
        // as they were and not with the live list.
        const auto tilesBefore = m_ghost->allTiles();

        peerSends(type, payload.toStdString());
        QCOMPARE(won.count(), wins);
        QCOMPARE(left.count(), type == DuelMessageType::quit ? 1 : 0);
        // Only a negative value means no power-up, because 0 could be a type's own number.
        QCOMPARE(received.count(), powerUps < 0 ? 0 : 1);
        if (powerUps >= 0) {
            QCOMPARE(received.at(0).at(0).value<DuelPowerUpType>(),
                     static_cast<DuelPowerUpType>(powerUps));
        }
        QCOMPARE(progress.count(), progressReports);
        // The two figures can be written out here because a single row expects a report, and it
        // carries 0.25 and 2.0.
        if (progressReports > 0) {
            QCOMPARE(progress.at(0).at(0).toDouble(), 0.25);
            QCOMPARE(progress.at(0).at(1).toDouble(), 2.0);
        }
        QCOMPARE(m_ghost->timeElapsed(), ghostTime);
        QCOMPARE(m_ghost->currentScore(), ghostScore);
        // Holds for every row: no message in this table may touch a tile.
        QCOMPARE(m_ghost->allTiles(), tilesBefore);
    }

    // A match names two places: a place without a ghost tile changes nothing, the other tile
    // still goes, and the pair is still announced. A shuffle moves faces only.
    void peerMatchesAndShufflesChangeTheGhost() {
        QSignalSpy removed(m_remote.get(), &DuelOpponent::tilesRemoved);
        const auto pair = firstPair(*m_ghost).value();
        duel::TileMatchPayload match{{pair.first.x, pair.first.y, pair.first.z},
                                     {pair.second.x, pair.second.y, pair.second.z},
                                     1,
                                     0.0};
        peerSends(DuelMessageType::tileMatch, encoded(match));
        QCOMPARE(removedCount(*m_ghost), 2);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(m_ghost->currentScore(), qint64(0));  // the ghost scores nothing itself
        QCOMPARE(m_ghost->gameState(), GameState::playing);

        // The same places again: both are empty now.
        peerSends(DuelMessageType::tileMatch, encoded(match));
        QCOMPARE(removedCount(*m_ghost), 2);
        QCOMPARE(removed.count(), 2);

        // Only the first tile of a fresh pair is named, along with a place the board lacks. One
        // more tile goes, taking the count from 2 to 3, and the signal still carries both places
        // as the peer gave them.
        const auto next = firstPair(*m_ghost).value();
        match.tile1 = {next.first.x, next.first.y, next.first.z};
        match.tile2 = {-40, -40, 9};
        peerSends(DuelMessageType::tileMatch, encoded(match));
        QCOMPARE(removedCount(*m_ghost), 3);
        QCOMPARE(removed.count(), 3);
        QCOMPARE(removed.at(2).at(1).value<duel::TilePosition>(),
                 (duel::TilePosition{-40, -40, 9}));

        // The peer's board after its shuffle: every live tile shows another face.
        DivozizViewModel peer(BoardShape::classicSquare);
        peer.startNewGame(7, false, false);
        peer.enterPlaying();
        // The same tiles on the peer's board: same places in the same list, other ids.
        const auto peerId = [&](const DivozizTile& ghostTile) {
            return peer.allTiles()[m_ghost->board().indexOf(ghostTile.id).value()].id;
        };
        peer.removePair(peerId(pair.first), peerId(pair.second));
        // The same id twice takes away a single tile. The ghost lost just one of this pair, so the
        // peer must too, or the two boards would differ before the shuffle.
        peer.removePair(peerId(next.first), peerId(next.first));
        peer.shuffleBoard(true);
        // Used only to put a board into a message as a real peer would. It never listens, and it
        // sends on the host end, so the result arrives at the opponent under test.
        RemotePlayer sender(QStringLiteral("Peer"), &m_link->host);
        sender.sendBoardShuffle(peer.allTiles());
        const auto shuffle =
            duel::decodePayload<duel::BoardShufflePayload>(m_link->host.sent.back().payload);
        // The host's log is filled on sending, so it can be read before the clock moves. The ghost
        // changes only after the delay below.
        QCOMPARE(m_link->host.sent.back().type, DuelMessageType::boardShuffle);
        QCOMPARE(int(shuffle.value().tiles.size()), peer.remainingTileCount());
        clock().advance(Scheduler::Duration(m_link->delayMs));
        for (std::size_t i = 0; i < peer.allTiles().size(); ++i) {
            QCOMPARE(m_ghost->allTiles()[i].isEmpty, peer.allTiles()[i].isEmpty);
            // Faces are compared on live tiles only; for removed ones it is enough that both
            // boards have them empty.
            if (peer.allTiles()[i].isLive()) {
                QCOMPARE(m_ghost->allTiles()[i].val, peer.allTiles()[i].val);
            }
        }
        QCOMPARE(removedCount(*m_ghost), 3);
    }

    // Shuffles no board of this game can send: each is dropped whole with one console line, and
    // the ghost keeps every tile where it was, with the face it had.
    void impossibleShufflesLeaveTheGhostAlone_data() {
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QString>("shape");
        QTest::newRow("flat: the live tiles laid out elsewhere") << false << "moved";
        QTest::newRow("flat: laid out onto places the board has") << false << "onRemoved";
        QTest::newRow("stacked: two places at the ends of int") << true << "ends";
        QTest::newRow("stacked: places spread over two million") << true << "spread";
        QTest::newRow("stacked: one place named twice") << true << "twice";
        QTest::newRow("flat: one place named twice") << false << "twice";
        QTest::newRow("flat: more entries than live tiles") << false << "tooMany";
        QTest::newRow("flat: a place the board does not have") << false << "nowhere";
    }
    void impossibleShufflesLeaveTheGhostAlone() {
        QFETCH(bool, stacked);
        QFETCH(QString, shape);
        // Mode and layout are set before the new game, so that the deal follows them and replaces
        // the one from init.
        m_ghost->set3DMode(stacked);
        m_ghost->setLayoutType(LayoutType::turtle);
        m_ghost->startNewGame(7, false, false);
        m_ghost->enterPlaying();
        const auto pair = firstPair(*m_ghost).value();
        // Leaves two places the board knows but where no tile stands, which the onRemoved shape
        // needs.
        m_ghost->removePairAt({pair.first.x, pair.first.y, pair.first.z},
                              {pair.second.x, pair.second.y, pair.second.z});
        // The live tiles in board order, as a peer's shuffle lists them.
        std::vector<duel::TileValueEntry> entries;
        for (const auto& tile : m_ghost->allTiles()) {
            if (tile.isLive()) {
                // Every entry carries the same face, so a shuffle that was wrongly applied would
                // show in the faces even where the places fit.
                entries.push_back({tile.x, tile.y, tile.z, "trad_dot_1"});
            }
        }
        if (shape == u"moved") {
            for (auto& entry : entries) {
                entry.x += 1000;
            }
        } else if (shape == u"onRemoved") {
            // The number of entries still equals the number of live tiles and every place exists
            // on the board, but two of them are empty. A flat shuffle may change faces, not move
            // tiles.
            entries[0] = {pair.first.x, pair.first.y, pair.first.z, "trad_dot_1"};
            entries[1] = {pair.second.x, pair.second.y, pair.second.z, "trad_dot_1"};
        } else if (shape == u"ends") {
            for (auto& entry : entries) {
                entry.x += 1;  // on no tile's place
            }
            // The distance between these two is 4294967295, which does not fit in an int, so any
            // width worked out from the places has to cope with that.
            entries[0].x = std::numeric_limits<int>::min();
            entries[1].x = std::numeric_limits<int>::max();
        } else if (shape == u"spread") {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Entry 3 lands at x = 60000 and entry 100 at 2000000: few tiles, but a huge area
                // if space were reserved for all of it.
                entries[i].x = static_cast<int>(i) * 20000;
            }
        } else if (shape == u"twice") {
            // The count stays right, so only a check for repeated places can notice that one tile
            // is missing and another is named twice.
            entries[1] = entries[0];
        } else if (shape == u"tooMany") {
            entries.push_back(entries.back());
        } else if (shape == u"nowhere") {
            entries = {{-40, -40, 9, "trad_dot_1"}};
        }
        const auto before = m_ghost->allTiles();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[RemotePlayer\\] dropped the peer's boardShuffle: .+$")));
        peerSends(DuelMessageType::boardShuffle, encoded(duel::BoardShufflePayload{entries}));
        // Compares the whole list, so a shuffle applied halfway before being refused would fail
        // here too.
        QCOMPARE(m_ghost->allTiles(), before);
    }

    // A stuck stacked board lays its tiles out afresh: the places move, and the ghost follows.
    void aStuckStackedBoardsRescueReachesTheGhost() {
        RemotePlayer sender(QStringLiteral("Peer"), &m_link->host);
        // Whether a deal gets stuck depends on the seed, so deals are played one after another
        // until one does; the test ends with the first.
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            DivozizViewModel peer(BoardShape::classicSquare);
            peer.set3DMode(true);
            peer.setDifficulty(Difficulty::hard);
            peer.setLayoutType(LayoutType::turtle);
            // The ghost needs the same mode, difficulty and layout before both boards are dealt
            // from one seed, or their places would not agree.
            m_ghost->copyBoardSettings(peer);
            for (DivozizViewModel* board : {&peer, m_ghost.get()}) {
                board->startNewGame(seed, false, false);
                board->enterPlaying();
            }
            // Forwards what happens on the peer's board: a shuffle as the full tile list, a match
            // as its two places. The connection ends with the peer at the close of each round, so
            // the captured references stay valid.
            QObject::connect(
                &peer, &DivozizViewModel::gameEvents, &peer, [&](const DivozizGameEvent& event) {
                    if (event.kind == DivozizGameEvent::Kind::shuffle) {
                        sender.sendBoardShuffle(peer.allTiles());
                        return;
                    }
                    const auto at = [](const DivozizTile& tile) {
                        return duel::TilePosition{tile.x, tile.y, tile.z};
                    };
                    m_link->host.send(
                        DuelMessageType::tileMatch,
                        encoded(duel::TileMatchPayload{at(event.tile1), at(event.tile2), 0, 0}));
                });
            for (int step = 0; step < 500 && !peer.isStuck() && peer.remainingTileCount() > 2;
                 ++step) {
                if (const auto pair = firstPair(peer)) {
                    matchPair(peer, pair->first, pair->second);
                    clock().advance(Scheduler::Duration(m_link->delayMs));
                } else {
                    // One second has to cover both the board's own wait and the link's delay,
                    // since the ghost is compared straight afterwards.
                    clock().advanceSeconds(1);  // the board's own reshuffle
                }
                // Checked after every step, so a difference shows at the move that caused it and
                // not only at the rescue.
                QCOMPARE(looks(*m_ghost), looks(peer));
            }
            if (!peer.isStuck()) {
                continue;
            }
            const auto stuck = looks(peer);
            clock().advanceSeconds(1);  // the rescue
            // Without this the next comparison would also pass if no rescue had happened, as both
            // boards would still show the stuck layout.
            QVERIFY(looks(peer) != stuck);
            QCOMPARE(looks(*m_ghost), looks(peer));
            return;
        }
        // Reached when none of the 400 seeds led to a stuck board, so the test cannot pass without
        // having seen a rescue.
        QFAIL("no stacked board got stuck");
    }

    // What the local side sends, on which channel, and the reports' rhythm.
    void sendsPowerUpsAndReportsProgress() {
        m_remote->sendPowerUp(DuelPowerUpType::fogOfWar);
        clock().advance(Scheduler::Duration(m_link->delayMs));
        QCOMPARE(receivedTypes(), std::vector{DuelMessageType::powerUp});
        QCOMPARE(duel::decodePayload<duel::PowerUpPayload>(m_received[0].payload)->type,
                 std::string("Fog of War"));

        DivozizViewModel local(BoardShape::classicSquare);
        local.startNewGame(7, false, false);
        local.enterPlaying();
        const auto pair = firstPair(local).value();
        // One match is played first, so the report is compared with a board under way and not with
        // the figures of a fresh deal.
        matchPair(local, pair.first, pair.second);
        m_received.clear();
        m_remote->startProgressSync(&local);
        // 499 and then 1 pin the first report to exactly 500 ms: none goes out at the start and
        // none early.
        clock().advance(Scheduler::Duration(499));
        QCOMPARE(m_link->guest.sentCount(DuelMessageType::progressSync), 0);
        clock().advance(Scheduler::Duration(1));
        QCOMPARE(m_link->guest.sentCount(DuelMessageType::progressSync), 1);
        // sentCount rises on sending, m_received only on arrival, hence the extra delay before the
        // content is read.
        clock().advance(Scheduler::Duration(m_link->delayMs));
        QCOMPARE(receivedTypes(), std::vector{DuelMessageType::progressSync});
        const auto report = duel::decodePayload<duel::ProgressPayload>(m_received[0].payload);
        QCOMPARE(report->progress, local.progress());
        QCOMPARE(report->comboMultiplier, local.comboMultiplier());
        QCOMPARE(report->score, local.currentScore());
        // The clock goes from 500 to 1500 ms, plus the delay each time. The reports of 1000 and
        // 1500 arrive in between, which makes three.
        clock().advanceSeconds(1.0);
        QCOMPARE(int(m_received.size()), 3);

        // Lost reports are simply lost: the next one comes half a second later.
        m_link->dropUnreliable = [](const duel::DuelMessage&) { return true; };
        // The reports of 2000 and 2500 ms fall into this second and are lost, so the count stays
        // at 3. The one of 3000 arrives after the filter is cleared and makes 4, with no resending
        // of the others.
        clock().advanceSeconds(1.0);
        QCOMPARE(int(m_received.size()), 3);
        m_link->dropUnreliable = {};
        clock().advanceSeconds(0.5);
        QCOMPARE(int(m_received.size()), 4);
    }

    // After stop nothing reaches it and it sends nothing by itself; a later stop leaves the
    // transport's next handler alone.
    void stopEndsEverything() {
        QSignalSpy won(m_remote.get(), &DuelOpponent::opponentWon);
        QSignalSpy left(m_remote.get(), &DuelOpponent::opponentLeft);
        DivozizViewModel local(BoardShape::classicSquare);
        local.startNewGame(7, false, false);
        // Started before the stop so that there is a running report to end. The two seconds
        // further down would have room for four.
        m_remote->startProgressSync(&local);
        m_remote->stop();
        QVERIFY(!m_link->guest.onMessageReceived());
        QCOMPARE(m_remote->ghostVM(), nullptr);
        peerSends(DuelMessageType::quit);
        peerSends(DuelMessageType::gameOver, encoded(duel::GameOverPayload{1, 2}));
        clock().advanceSeconds(2.0);
        QCOMPARE(won.count(), 0);
        QCOMPARE(left.count(), 0);
        QCOMPARE(m_link->guest.sentCount(DuelMessageType::progressSync), 0);

        int next = 0;
        // Stands for whoever uses the transport next. The second stop must not clear a handler
        // that is not the opponent's own, so the quit after it has to be counted here.
        m_link->guest.setOnMessageReceived([&next](const duel::DuelMessage&) { ++next; });
        m_remote->stop();
        peerSends(DuelMessageType::quit);
        QCOMPARE(next, 1);
    }

    // A ghost board that has gone makes tile and shuffle messages do nothing; reports end with
    // the reported board.
    void goneBoardsAreLeftAlone() {
        QSignalSpy won(m_remote.get(), &DuelOpponent::opponentWon);
        // The opponent was given this board and is not told that it goes. Tile and shuffle
        // messages must then pass without touching it, while a win, which needs no board, is still
        // announced.
        m_ghost.reset();
        peerSends(DuelMessageType::tileMatch, encoded(duel::TileMatchPayload{}));
        peerSends(DuelMessageType::boardShuffle,
                  encoded(duel::BoardShufflePayload{{{0, 0, 0, "bamboo_1"}}}));
        peerSends(DuelMessageType::gameOver, encoded(duel::GameOverPayload{1, 2}));
        QCOMPARE(won.count(), 1);

        auto local = std::make_unique<DivozizViewModel>(BoardShape::classicSquare);
        m_remote->startProgressSync(local.get());
        // The board goes while its reports are running. Two seconds later none may have been sent,
        // neither with old figures nor by reading the destroyed board.
        local.reset();
        clock().advanceSeconds(2.0);
        QCOMPARE(m_link->guest.sentCount(DuelMessageType::progressSync), 0);
    }
};

// The guiless main sets up a QCoreApplication, so no display is needed. The moc include is there
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(RemotePlayerTest)
#include "tst_RemotePlayer.moc"
