/*
 * Judges a peer's decoded messages against the ghost board and the scoring limits, changing
 * neither. For a shuffle, tiles and entries become coordinate triples that are sorted and
 * searched; the tests run from the cheap count to duplicates, unknown places and the rules of a
 * new layout, and the first failure ends the check with its reason. The other messages get range
 * checks, where an empty answer means acceptance.
 */
#include "duel/rules/PeerChecks.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <type_traits>
#include <vector>

#include "connect/rules/Scoring.h"

namespace duel {

namespace {

using Place = std::tuple<int, int, int>;

// The words and numbers of a reason, one after the other.
template <class... Parts>
std::string said(const Parts&... parts) {
    std::string text;
    const auto add = [&text](const auto& part) {
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(part)>>) {
            // Appending a number directly would add it as a single character code, so it is turned
            // into digits first.
            text += std::to_string(part);
        } else {
            text += part;
        }
    };
    (add(parts), ...);
    return text;
}

std::string text(const Place& place) {
    return said("(", std::get<0>(place), ", ", std::get<1>(place), ", ", std::get<2>(place), ")");
}

template <class... Parts>
ShuffleVerdict refused(const Parts&... why) {
    return {ShuffleVerdict::Kind::refused, said(why...)};
}

// std::unique removes only neighbours that are equal, and holds searches by halving, so both
// depend on this order.
std::vector<Place> sorted(std::vector<Place> places) {
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

bool holds(const std::vector<Place>& places, const Place& place) {
    return std::binary_search(places.begin(), places.end(), place);
}

// std::to_string writes a double without an exponent, so 1e300 would fill over 300 characters; the
// cut keeps a reason short.
std::string number(double value) {
    std::string shown = std::to_string(value);
    return shown.size() > 24 ? said(shown.substr(0, 24), "...") : shown;
}

std::optional<std::string> progressRefusal(double progress) {
    // Asked as "inside the range" so that NaN, which fails both comparisons, is refused as well.
    if (progress >= 0.0 && progress <= 1.0) {
        return std::nullopt;
    }
    return said("a progress of ", number(progress));
}

}  // namespace

ShuffleVerdict checkBoardShuffle(const connect::ConnectBoard& ghost,
                                 std::span<const TileValueEntry> entries) {
    const std::size_t live = ghost.liveCount();
    // Counted before anything is built from the entries.
    if (entries.size() > live) {
        return refused(entries.size(), " entries for ", live, " live tiles");
    }
    std::vector<Place> all;
    std::vector<Place> livePlaces;
    // On a board without tiles this stays at the maximum but is never compared: only an empty list
    // passes the count above, and that is accepted as faces.
    int bottom = std::numeric_limits<int>::max();
    for (const auto& tile : ghost.tiles()) {
        all.emplace_back(tile.x, tile.y, tile.z);
        if (tile.isLive()) {
            livePlaces.emplace_back(tile.x, tile.y, tile.z);
        }
        // Removed tiles count too, so the bottom layer stays the same however many of its tiles
        // are gone.
        bottom = std::min(bottom, tile.z);
    }
    all = sorted(std::move(all));
    livePlaces = sorted(std::move(livePlaces));

    std::vector<Place> named;
    named.reserve(entries.size());
    for (const auto& entry : entries) {
        named.emplace_back(entry.x, entry.y, entry.z);
    }
    // Sorted in place instead of through sorted(), which would erase the very duplicates looked
    // for next.
    std::sort(named.begin(), named.end());
    if (const auto twice = std::adjacent_find(named.begin(), named.end()); twice != named.end()) {
        return refused("the place ", text(*twice), " is named twice");
    }
    bool onLiveTiles = true;
    for (const Place& place : named) {
        if (!holds(all, place)) {
            return refused("the board has no place ", text(place));
        }
        onLiveTiles = onLiveTiles && holds(livePlaces, place);
    }
    if (onLiveTiles) {
        return {ShuffleVerdict::Kind::faces, {}};
    }
    // Some place holds no live tile: only a new layout of a stuck stacked board does that.
    if (!ghost.geometry().is3DMode) {
        return refused("a flat board's tiles never move to other places");
    }
    // The places are distinct by now, so an equal count means one place for each live tile. With
    // 10 live tiles, 8 entries that all stand on live tiles have already passed as faces, while 8
    // with one on an emptied place are refused here.
    if (entries.size() != live) {
        return refused("a new layout must place all ", live, " live tiles, not ", entries.size());
    }
    for (const Place& place : named) {
        if (std::get<2>(place) != bottom) {
            return refused("a new layout puts tiles on the bottom layer only, not at ",
                           text(place));
        }
    }
    return {ShuffleVerdict::Kind::relay, {}};
}

std::optional<std::string> refusalOf(const TileMatchPayload& payload) {
    if (payload.comboCount < 0) {
        return said("a combo count of ", payload.comboCount);
    }
    return progressRefusal(payload.progress);
}

std::optional<std::string> refusalOf(const ProgressPayload& payload) {
    if (const auto why = progressRefusal(payload.progress)) {
        return why;
    }
    // The whole range test is negated so that a NaN multiplier is refused; exactly 1 and exactly
    // the cap pass.
    if (!(payload.comboMultiplier >= 1.0 && payload.comboMultiplier <= connect::kComboCap)) {
        return said("a combo multiplier of ", number(payload.comboMultiplier));
    }
    if (payload.score < 0) {
        return said("a score of ", payload.score);
    }
    return std::nullopt;
}

std::optional<std::string> refusalOf(const GameOverPayload& payload) {
    if (payload.finalTime < 0) {
        return said("a time of ", payload.finalTime, " s");
    }
    if (payload.finalScore < 0) {
        return said("a score of ", payload.finalScore);
    }
    return std::nullopt;
}

}  // namespace duel
