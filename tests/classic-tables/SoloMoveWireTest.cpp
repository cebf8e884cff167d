// Two-player moves between peers: what a "soloMove" names, and the moves a peer could send that
// name none.
#include <gtest/gtest.h>

#include "classic-tables/rules/SoloDuelMatch.h"

namespace {

using Action = SoloDuelAction;

// Codes 0 and 37 are the two ends of the tile code range, so the refused 38 and -1 below sit just
// outside it.
const SoloTile kCharacter1 = SoloTile::number(SoloSuit::character, 1);
const SoloTile kSeason3 = SoloTile::season(3);

}  // namespace

TEST(SoloMoveWire, APayloadNamesItsMoveOrNone) {
    struct Case {
        const char* kind;
        std::vector<std::int64_t> tiles;
        std::optional<Action> move;
    };
    // A move that carries no tiles ignores how many it is sent, so a draw with {3, 3, 3} is still
    // a draw. Each code is range-checked all the same: a pung with {5} passes and one with {40}
    // names no move. Discard, kongSelf and chow need their exact count, and kinds match case by
    // case, so "Discard" is refused.
    const Case cases[] = {
        {"discard", {0}, Action::discard(kCharacter1)},
        {"discard", {37}, Action::discard(kSeason3)},
        {"discard", {38}, std::nullopt},
        {"discard", {-1}, std::nullopt},
        {"discard", {0, 1}, std::nullopt},
        {"discard", {}, std::nullopt},
        {"kongSelf", {31}, Action::kongSelf(SoloTile::dragon(0))},
        {"kongSelf", {}, std::nullopt},
        {"chow",
         {1, 2},
         Action::chow(SoloTile::number(SoloSuit::character, 2),
                      SoloTile::number(SoloSuit::character, 3))},
        {"chow",
         {20, 18},
         Action::chow(SoloTile::number(SoloSuit::circle, 3),
                      SoloTile::number(SoloSuit::circle, 1))},  // in the order sent
        {"chow", {1}, std::nullopt},
        {"chow", {1, 2, 3}, std::nullopt},
        {"pung", {5}, Action::pung()},
        {"pung", {40}, std::nullopt},
        {"draw", {}, Action::draw()},
        {"draw", {3, 3, 3}, Action::draw()},
        {"kong", {}, Action::kong()},
        {"winDiscard", {}, Action::winDiscard()},
        {"winSelf", {36}, Action::winSelf()},
        {"winSelf", {-5}, std::nullopt},
        {"Discard", {0}, std::nullopt},
        {"pass", {}, std::nullopt},  // a four-player move only
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoloDuelMatch::moveFromPayload({c.kind, c.tiles}), c.move) << c.kind;
    }
}

TEST(SoloMoveWire, EveryMoveTravelsAndComesBackTheSame) {
    std::vector<Action> moves = {Action::draw(), Action::pung(), Action::kong(),
                                 Action::winDiscard(), Action::winSelf()};
    // The chow pairs each code with the next, wrapping 37 round to 0, so most tiles appear in both
    // places. Many pairs, such as 8 with 9, could never form a run; they must still come back,
    // because decoding checks codes and counts, not the rules of play.
    for (int code = 0; code < SoloTile::kCodeCount; ++code) {
        const SoloTile t = *SoloTile::fromOrderIndex(code);
        moves.push_back(Action::discard(t));
        moves.push_back(Action::kongSelf(t));
        moves.push_back(Action::chow(t, *SoloTile::fromOrderIndex((code + 1) % 38)));
    }
    for (const Action& move : moves) {
        const duel::SoloMovePayload payload = SoloDuelMatch::payload(move);
        // The count is checked here because the round trip alone would miss surplus tiles: a draw
        // sent with some still reads back as a draw.
        EXPECT_EQ(payload.tiles.size(), Action::carriedTiles(move.kind));
        // Through the wire's own encoding, as a peer receives it.
        const auto bytes = duel::encodePayload(payload);
        // Both results are optional, so the test stops here rather than dereference an empty one.
        ASSERT_TRUE(bytes);
        const auto received = duel::decodePayload<duel::SoloMovePayload>(*bytes);
        ASSERT_TRUE(received);
        EXPECT_EQ(SoloDuelMatch::moveFromPayload(*received), move) << *bytes;
    }
    // The exact text pins field names and order, which a round trip cannot. A draw still writes an
    // empty tiles array.
    EXPECT_EQ(*duel::encodePayload(SoloDuelMatch::payload(Action::discard(kSeason3))),
              std::string("{\"kind\":\"discard\",\"tiles\":[37]}"));
    EXPECT_EQ(*duel::encodePayload(SoloDuelMatch::payload(Action::draw())),
              std::string("{\"kind\":\"draw\",\"tiles\":[]}"));
}
