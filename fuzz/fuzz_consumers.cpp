// What the game makes of a peer's messages once they decode: sequences of duel messages, as a
// transport hands them over, to the remote player of a Connect Duel with its ghost board, and to
// the Classic two-player table in online play. The sequences mix what an honest peer would send
// (its own board's matches, shuffles and rescues; legal Classic moves) with messages shaped from
// the input (places near the board's own and anywhere, counts, figures, kinds, raw bytes), on the
// virtual clock.
//
// Properties: nothing crashes or grows without bound; the ghost keeps its tiles, never brings a
// removed one back, keeps its live tiles on distinct places within the board's reach and shows
// only known faces; no Orb moves (the player asks for nothing here); a hand the peer broke with a
// refused move is no human win.
#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "FuzzCheck.h"
#include "classic-tables/SoloDuelManager.h"
#include "classic-tables/rules/SoloPayloads.h"
#include "classic-tables/rules/SoloTableBots.h"
#include "connect/ConnectAssets.h"
#include "connect/DivozizViewModel.h"
#include "duel/RemotePlayer.h"
#include "duel/wire/DuelPayloads.h"
#include "foundation/EconomyManager.h"
#include "foundation/ReviewPrompter.h"
#include "platform/Defaults.h"
#include "support/FakeAudio.h"
#include "support/TestSupport.h"

using duel::DuelMessage;
using duel::DuelMessageType;

namespace {

constexpr qint64 kOrbs = 100;
constexpr int kMostSteps = 48;

// The connection as the consumers see it; the harness speaks for the peer.
class FakeTransport : public DuelTransport {
public:
    explicit FakeTransport(bool host) : m_host(host) {}
    std::optional<QString> remotePlayerName() const override { return QStringLiteral("Peer"); }
    bool isHost() const override { return m_host; }
    bool isConnected() const override { return m_connected; }
    void send(DuelMessageType, const std::string&) override { ++sent; }
    void sendUnreliable(DuelMessageType, const std::string&) override { ++sent; }
    void disconnect() override { m_connected = false; }

    void arrive(const DuelMessage& message) {
        if (m_connected) {
            deliverMessage(message);
        }
    }
    void lose() {
        if (m_connected) {
            m_connected = false;
            reportPlayerDisconnected();
        }
    }
    int sent = 0;

private:
    bool m_host;
    bool m_connected = true;
};

struct Environment {
    TemporaryDefaults defaults;
    VirtualClock clock;
    FakeSound sound;
    Environment() {
        Defaults::shared().set(QStringLiteral("ThanksBonusGranted"), true);
        ConnectAssets::replacePictureLookupForTests([](const QString&) { return true; });
    }
};

Environment& environment() {
    static Environment* env = new Environment;
    return *env;
}

qint64 humanWins() {
    return Defaults::shared().integer(ReviewPromptLogic::kWinsKey, 0);
}

template <class Payload>
std::string encoded(const Payload& payload) {
    return duel::encodePayload(payload).value_or(std::string());
}

DuelMessageType anyKind(FuzzedDataProvider& data) {
    return duel::kAllMessageTypes[data.ConsumeIntegralInRange<std::size_t>(
        0, duel::kAllMessageTypes.size() - 1)];
}

// ---------------------------------------------------------------------------------------------
// The Connect Duel: a peer's board, mirrored on the ghost.

using Place = std::tuple<int, int, int>;

class ConnectRun {
public:
    explicit ConnectRun(FuzzedDataProvider& data)
        : m_data(data),
          m_peer(connect::BoardShape::classicSquare),
          m_ghost(connect::BoardShape::classicSquare),
          m_transport(false),
          m_remote(QStringLiteral("Peer"), &m_transport) {
        const bool stacked = data.ConsumeBool();
        const bool hard = data.ConsumeBool();
        const auto layout = connect::kAllLayouts[data.ConsumeIntegralInRange<std::size_t>(
            0, connect::kAllLayouts.size() - 1)];
        const auto difficulty = connect::kAllDifficulties[data.ConsumeIntegralInRange<std::size_t>(
            0, connect::kAllDifficulties.size() - 1)];
        const std::uint64_t seed = data.ConsumeIntegral<std::uint8_t>();
        for (DivozizViewModel* board : {&m_peer, &m_ghost}) {
            board->set3DMode(stacked);
            board->setHardMode(hard);
            board->setLayoutType(layout);
            board->setDifficulty(difficulty);
            board->startNewGame(seed, false, false);
            board->enterPlaying();
        }
        m_ghost.setEarnsExperience(false);
        m_peer.setEarnsExperience(false);
        // The peer's own board speaks as the duel manager would for it.
        QObject::connect(&m_peer, &DivozizViewModel::gameEvents, &m_peer,
                         [this](const DivozizGameEvent& event) { peerEvent(event); });
        m_remote.setGhostVM(&m_ghost);
        m_remote.listen();
        const auto& geometry = m_ghost.board().geometry();
        m_lowX = connect::BoardGeometry::kScanLowest;
        m_highX = geometry.scanLimitX();
        m_highY = geometry.scanLimitY();
        m_lowZ = m_highZ = m_ghost.allTiles().front().z;
        for (const auto& tile : m_ghost.allTiles()) {
            m_lowZ = std::min(m_lowZ, tile.z);
            m_highZ = std::max(m_highZ, tile.z);
            m_ids.push_back(tile.id);
        }
        m_removed = removedCount();
    }

    void run() {
        for (int step = 0; step < kMostSteps && m_data.remaining_bytes() > 0; ++step) {
            this->step();
            check();
        }
        // What the views and a bot ask of the board the peer left.
        (void)m_ghost.board().hasAvailableMoves();
        (void)m_ghost.board().findHint();
        (void)m_ghost.isStuck();
    }

private:
    void step() {
        switch (m_data.ConsumeIntegralInRange(0, 9)) {
            case 0:
                peerPlays();
                break;
            case 1:
                m_peer.shuffleBoard(true);
                break;
            case 2:
                arrive(anyKind(m_data), m_data.ConsumeRandomLengthString(512));
                break;
            case 3: {
                duel::TileMatchPayload match{position(), position(),
                                             m_data.ConsumeIntegral<std::int64_t>(),
                                             m_data.ConsumeFloatingPoint<double>()};
                arrive(DuelMessageType::tileMatch, encoded(match));
                break;
            }
            case 4:
                arrive(DuelMessageType::boardShuffle, encoded(shapedShuffle()));
                break;
            case 5:
                arrive(DuelMessageType::progressSync,
                       encoded(duel::ProgressPayload{m_data.ConsumeFloatingPoint<double>(),
                                                     m_data.ConsumeFloatingPoint<double>(),
                                                     m_data.ConsumeIntegral<std::int64_t>()}));
                break;
            case 6:
                arrive(DuelMessageType::gameOver,
                       encoded(duel::GameOverPayload{m_data.ConsumeIntegral<std::int64_t>(),
                                                     m_data.ConsumeIntegral<std::int64_t>()}));
                break;
            case 7: {
                static const char* const names[] = {"Shuffle Storm", "Tile Freeze", "Fog of War",
                                                    "fog of war", ""};
                arrive(DuelMessageType::powerUp,
                       encoded(duel::PowerUpPayload{m_data.PickValueInArray(names)}));
                break;
            }
            case 8:
                environment().clock.advance(
                    Scheduler::Duration(m_data.ConsumeIntegralInRange(0, 2000)));
                break;
            default:
                arrive(DuelMessageType::quit, {});
                break;
        }
    }

    void arrive(DuelMessageType type, std::string payload) {
        m_transport.arrive(DuelMessage{type, std::move(payload)});
    }

    // The peer matches a pair of its board, as its player would.
    void peerPlays() {
        const auto hint = m_peer.board().findHint();
        if (!hint) {
            environment().clock.advance(Scheduler::Duration(700));  // its free reshuffle
            return;
        }
        const auto first = m_peer.allTiles()[hint->first].id;
        const auto second = m_peer.allTiles()[hint->second].id;
        m_peer.tapTile(first);
        m_peer.tapTile(second);
    }

    void peerEvent(const DivozizGameEvent& event) {
        switch (event.kind) {
            case DivozizGameEvent::Kind::match:
                arrive(DuelMessageType::tileMatch,
                       encoded(duel::TileMatchPayload{{event.tile1.x, event.tile1.y, event.tile1.z},
                                                      {event.tile2.x, event.tile2.y, event.tile2.z},
                                                      m_peer.comboCount(),
                                                      m_peer.progress()}));
                break;
            case DivozizGameEvent::Kind::shuffle: {
                duel::BoardShufflePayload shuffle;
                for (const auto& tile : m_peer.allTiles()) {
                    if (tile.isLive() && tile.val) {
                        shuffle.tiles.push_back({tile.x, tile.y, tile.z, *tile.val});
                    }
                }
                arrive(DuelMessageType::boardShuffle, encoded(shuffle));
                break;
            }
            case DivozizGameEvent::Kind::undo:
                break;
        }
    }

    // A place of one of the ghost's tiles, one near it, or anywhere at all.
    duel::TilePosition position() {
        const auto& tiles = m_ghost.allTiles();
        const auto& tile = tiles[m_data.ConsumeIntegralInRange<std::size_t>(0, tiles.size() - 1)];
        switch (m_data.ConsumeIntegralInRange(0, 2)) {
            case 0:
                return {tile.x, tile.y, tile.z};
            case 1:
                return {tile.x + m_data.ConsumeIntegralInRange(-3, 3),
                        tile.y + m_data.ConsumeIntegralInRange(-3, 3),
                        tile.z + m_data.ConsumeIntegralInRange(-1, 1)};
            default:
                return {m_data.ConsumeIntegral<int>(), m_data.ConsumeIntegral<int>(),
                        m_data.ConsumeIntegral<int>()};
        }
    }

    // Entries shaped from the input: a count around the live tiles' and places as above, or
    // every live tile on a distinct place of the bottom layer, as a rescue lays them out.
    duel::BoardShufflePayload shapedShuffle() {
        const auto& faces = connect::faceList(m_ghost.currentTileSet());
        const auto face = [&] {
            return faces[m_data.ConsumeIntegralInRange<std::size_t>(0, faces.size() - 1)];
        };
        duel::BoardShufflePayload shuffle;
        const auto live = static_cast<std::size_t>(m_ghost.remainingTileCount());
        if (m_data.ConsumeBool()) {
            std::vector<duel::TilePosition> slots;
            for (const auto& tile : m_ghost.allTiles()) {
                const duel::TilePosition slot{tile.x, tile.y, m_lowZ};
                if (tile.z == m_lowZ &&
                    std::find(slots.begin(), slots.end(), slot) == slots.end()) {
                    slots.push_back(slot);
                }
            }
            for (std::size_t i = 0; i < live && !slots.empty(); ++i) {
                const auto at = m_data.ConsumeIntegralInRange<std::size_t>(0, slots.size() - 1);
                const auto slot = slots[at];
                slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
                shuffle.tiles.push_back({slot.x, slot.y, slot.z, face()});
            }
            return shuffle;
        }
        const auto count = m_data.ConsumeIntegralInRange<std::size_t>(0, live + 2);
        for (std::size_t i = 0; i < count; ++i) {
            const auto at = position();
            shuffle.tiles.push_back({at.x, at.y, at.z, face()});
        }
        return shuffle;
    }

    int removedCount() const {
        return static_cast<int>(m_ghost.allTiles().size()) - m_ghost.remainingTileCount();
    }

    void check() {
        const auto& tiles = m_ghost.allTiles();
        FUZZ_CHECK(tiles.size() == m_ids.size());
        std::set<Place> places;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const auto& tile = tiles[i];
            FUZZ_CHECK(tile.id == m_ids[i]);
            if (!tile.isLive()) {
                continue;
            }
            FUZZ_CHECK(tile.x >= m_lowX && tile.x <= m_highX);
            FUZZ_CHECK(tile.y >= m_lowX && tile.y <= m_highY);
            FUZZ_CHECK(tile.z >= m_lowZ && tile.z <= m_highZ);
            FUZZ_CHECK(places.insert({tile.x, tile.y, tile.z}).second);
            FUZZ_CHECK(!tile.val || duel::isKnownFaceName(*tile.val));
        }
        const int removed = removedCount();
        FUZZ_CHECK(removed >= m_removed);
        m_removed = removed;
        FUZZ_CHECK(EconomyManager::shared().orbBalance() == kOrbs);
    }

    FuzzedDataProvider& m_data;
    DivozizViewModel m_peer;
    DivozizViewModel m_ghost;
    FakeTransport m_transport;
    RemotePlayer m_remote;
    std::vector<connect::TileId> m_ids;
    int m_lowX = 0;
    int m_highX = 0;
    int m_highY = 0;
    int m_lowZ = 0;
    int m_highZ = 0;
    int m_removed = 0;
};

// ---------------------------------------------------------------------------------------------
// The Classic two-player table against a peer.

class TableRun {
public:
    explicit TableRun(FuzzedDataProvider& data) : m_data(data), m_transport(data.ConsumeBool()) {
        const auto mode = data.ConsumeBool() ? SoloHandMode::classic : SoloHandMode::quick;
        const auto difficulty = kAllSoloDifficulties[data.ConsumeIntegralInRange<std::size_t>(
            0, kAllSoloDifficulties.size() - 1)];
        m_table.startOnline(mode, difficulty, &m_transport, data.ConsumeIntegralInRange(0, 1));
    }

    void run() {
        for (int step = 0; step < kMostSteps && m_data.remaining_bytes() > 0; ++step) {
            this->step();
            FUZZ_CHECK(EconomyManager::shared().orbBalance() == kOrbs);
        }
    }

private:
    void arrive(DuelMessageType type, std::string payload = {}) {
        m_transport.arrive(DuelMessage{type, std::move(payload)});
    }

    // A move for the seat from the bot's choices, with the input's rolls.
    std::optional<SoloDuelAction> botChoice(int seat) {
        const double r1 = m_data.ConsumeProbability<double>();
        const double r2 = m_data.ConsumeProbability<double>();
        const auto& match = m_table.match();
        if (!match || match->phase.isOver() || match->turn != seat) {
            return std::nullopt;
        }
        return botMove(*match, seat, SoloBotProfile::forLevel(5), r1, r2);
    }

    void step() {
        switch (m_data.ConsumeIntegralInRange(0, 12)) {
            case 0:
                arrive(DuelMessageType::ready);
                break;
            case 1:
                arrive(DuelMessageType::startRace);
                break;
            case 2: {
                static const char* const modes[] = {"Classic", "Quick", "classic", ""};
                static const char* const difficulties[] = {"Easy", "Medium", "Hard", "hard"};
                arrive(DuelMessageType::soloSeed,
                       encoded(duel::SoloSeedPayload{m_data.ConsumeIntegral<std::uint8_t>(),
                                                     m_data.PickValueInArray(modes),
                                                     m_data.PickValueInArray(difficulties),
                                                     m_data.ConsumeIntegral<std::int64_t>()}));
                break;
            }
            case 3:
                if (const auto move = botChoice(1 - m_table.localSeat())) {
                    peerMoves(encoded(SoloDuelMatch::payload(*move)));
                }
                break;
            case 4: {
                static const char* const kinds[] = {"discard", "chow", "kongSelf",
                                                    "draw",    "pung", "winDiscard",
                                                    "winSelf", "kong", "shout"};
                duel::SoloMovePayload move{m_data.PickValueInArray(kinds), {}};
                const auto count = m_data.ConsumeIntegralInRange(0, 3);
                for (int i = 0; i < count; ++i) {
                    move.tiles.push_back(m_data.ConsumeIntegralInRange<std::int64_t>(0, 40));
                }
                peerMoves(encoded(move));
                break;
            }
            case 5:
                if (const auto move = botChoice(m_table.localSeat())) {
                    m_table.playLocalMove(*move);
                }
                break;
            case 6:
                arrive(DuelMessageType::quit);
                break;
            case 7:
                arrive(DuelMessageType::rematch);
                break;
            case 8:
                arrive(DuelMessageType::rematchAccept);
                break;
            case 9:
                arrive(DuelMessageType::rematchDecline);
                break;
            case 10:
                arrive(anyKind(m_data), m_data.ConsumeRandomLengthString(256));
                break;
            case 11:
                environment().clock.advance(
                    Scheduler::Duration(m_data.ConsumeIntegralInRange(0, 40000)));
                break;
            default:
                m_transport.lose();
                break;
        }
    }

    // A peer's move: when it ends the hand as a forfeit, the rules refused it, and the player
    // did not win that hand.
    void peerMoves(std::string payload) {
        const qint64 wins = humanWins();
        const bool wasPlaying = m_table.state().is(duel::DuelState::Phase::racing);
        arrive(DuelMessageType::soloMove, std::move(payload));
        const auto& match = m_table.match();
        if (wasPlaying && match && match->forfeited && m_table.state().winner()) {
            FUZZ_CHECK(humanWins() == wins);
        }
    }

    FuzzedDataProvider& m_data;
    FakeTransport m_transport;
    SoloDuelManager m_table;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The console lines of dropped messages are made as in the game, then let go: they would
    // fill the log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    environment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Environment& env = environment();
    // Every change of a setting is written at once: only one that changed is set again.
    if (EconomyManager::shared().orbBalance() != kOrbs) {
        setSharedOrbBalance(kOrbs);
    }
    env.sound.output().clear();
    FuzzedDataProvider data(bytes, size);
    if (data.ConsumeBool()) {
        ConnectRun(data).run();
    } else {
        TableRun(data).run();
    }
    // Whatever the run left queued goes with its objects; the clock moves on past the tasks they
    // left cancelled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    env.clock.advance(std::chrono::hours(1));
    return 0;
}
