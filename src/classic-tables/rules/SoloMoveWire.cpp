// A two-player move as it travels between peers ("soloMove"): its case name and the codes of the
// tiles it carries.
#include <algorithm>

#include "classic-tables/rules/SoloDuelMatch.h"

duel::SoloMovePayload SoloDuelMatch::payload(const SoloDuelAction& action) {
    const std::size_t carried =
        std::min(SoloDuelAction::carriedTiles(action.kind), action.tiles.size());
    return {std::string(rawName(action.kind)),
            std::vector<std::int64_t>(action.tiles.begin(),
                                      action.tiles.begin() + static_cast<std::ptrdiff_t>(carried))};
}

std::optional<SoloDuelAction> SoloDuelMatch::moveFromPayload(const duel::SoloMovePayload& payload) {
    // Step 1-2: every code must name a tile, whatever the kind does with it.
    for (const std::int64_t code : payload.tiles) {
        if (!duel::isTileCode(code)) {
            return std::nullopt;
        }
    }
    // Step 3: the kind by its exact name; the kinds without tiles ignore what came with them.
    const auto kind = soloDuelActionKindFromRawName(payload.kind);
    if (!kind) {
        return std::nullopt;
    }
    const std::size_t carried = SoloDuelAction::carriedTiles(*kind);
    if (carried == 0) {
        return SoloDuelAction{*kind, {}};
    }
    if (payload.tiles.size() != carried) {
        return std::nullopt;
    }
    return SoloDuelAction{*kind, payload.tiles};
}
