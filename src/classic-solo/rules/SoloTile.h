#pragma once
// The Classic tile: a suit tile, wind, dragon or season, and the fixed unshuffled wall.
//
// A tile is held as its order index 0-37, which is at once the sort key of every tile list, the
// slot of every count table and the tile code of the Classic two-player messages. The index is a
// wire format (both ends of a networked game rebuild and shuffle the same wall), so the mapping
// below must never change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class SoloSuit : std::uint8_t { character = 0, bamboo = 1, circle = 2 };

inline constexpr std::array<SoloSuit, 3> kAllSoloSuits{SoloSuit::character, SoloSuit::bamboo,
                                                       SoloSuit::circle};

constexpr std::optional<SoloSuit> soloSuitFromRaw(int raw) {
    if (raw < 0 || raw > 2) {
        return std::nullopt;
    }
    return static_cast<SoloSuit>(raw);
}

class SoloTile {
public:
    enum class Kind : std::uint8_t { number, wind, dragon, season };

    static constexpr int kRanks = 9;
    static constexpr int kWinds = 4;
    static constexpr int kDragons = 3;
    static constexpr int kSeasons = 4;
    static constexpr int kFirstWind = 27;
    static constexpr int kFirstDragon = 31;
    static constexpr int kFirstSeason = 34;
    // Codes 0 ..< kCodeCount; the playing kinds are 0 ..< kPlayingKindCount.
    static constexpr int kCodeCount = 38;
    static constexpr int kPlayingKindCount = 34;
    static constexpr int kCopiesPerKind = 4;
    static constexpr int kWallSize = kPlayingKindCount * kCopiesPerKind + kSeasons;

    // The 1 of characters, the lowest tile; for containers that need a default.
    constexpr SoloTile() = default;

    static constexpr SoloTile number(SoloSuit suit, int rank) {
        require(rank >= 1 && rank <= kRanks);
        return SoloTile(static_cast<int>(suit) * kRanks + rank - 1);
    }
    static constexpr SoloTile wind(int w) {
        require(w >= 0 && w < kWinds);
        return SoloTile(kFirstWind + w);
    }
    static constexpr SoloTile dragon(int d) {
        require(d >= 0 && d < kDragons);
        return SoloTile(kFirstDragon + d);
    }
    static constexpr SoloTile season(int s) {
        require(s >= 0 && s < kSeasons);
        return SoloTile(kFirstSeason + s);
    }
    // The decoder of tile codes from outside: none for a code that names no tile.
    static constexpr std::optional<SoloTile> fromOrderIndex(int code) {
        if (code < 0 || code >= kCodeCount) {
            return std::nullopt;
        }
        return SoloTile(code);
    }

    constexpr int orderIndex() const { return m_code; }

    constexpr Kind kind() const {
        if (m_code < kFirstWind) {
            return Kind::number;
        }
        if (m_code < kFirstDragon) {
            return Kind::wind;
        }
        if (m_code < kFirstSeason) {
            return Kind::dragon;
        }
        return Kind::season;
    }
    constexpr bool isNumber() const { return m_code < kFirstWind; }
    constexpr bool isWind() const { return kind() == Kind::wind; }
    constexpr bool isDragon() const { return kind() == Kind::dragon; }
    constexpr bool isSeason() const { return m_code >= kFirstSeason; }
    constexpr bool isHonor() const { return m_code >= kFirstWind && m_code < kFirstSeason; }

    // Suit and rank of a suit tile; calling them on another tile is a programming error.
    constexpr SoloSuit suit() const {
        require(isNumber());
        return static_cast<SoloSuit>(m_code / kRanks);
    }
    constexpr int rank() const {
        require(isNumber());
        return m_code % kRanks + 1;
    }
    // The payload of a wind, dragon or season (0-based), or the rank of a suit tile.
    constexpr int payload() const {
        switch (kind()) {
            case Kind::number:
                return rank();
            case Kind::wind:
                return m_code - kFirstWind;
            case Kind::dragon:
                return m_code - kFirstDragon;
            case Kind::season:
                return m_code - kFirstSeason;
        }
        return 0;
    }

    // The 34 playing kinds in order index order (no seasons).
    static const std::array<SoloTile, kPlayingKindCount>& allKinds();
    // The 140 tiles of a wall, unshuffled: four of each playing kind in order, then one season
    // of each.
    static std::vector<SoloTile> fullWall();

    // The face picture's name ("trad_bam_5", "trad_drag_green").
    std::string assetName() const;
    // A plain English name, never translated ("5 Bamboo", "East Wind", "Autumn (bonus)").
    std::string displayName() const;

    friend constexpr bool operator==(SoloTile, SoloTile) = default;
    friend constexpr auto operator<=>(SoloTile, SoloTile) = default;

private:
    constexpr explicit SoloTile(int code) : m_code(static_cast<std::uint8_t>(code)) {}
    // A payload outside its range is a programming error, never outside input.
    static constexpr void require(bool condition) {
        if (!condition) {
            std::abort();
        }
    }

    std::uint8_t m_code = 0;
};

template <>
struct std::hash<SoloTile> {
    std::size_t operator()(SoloTile tile) const noexcept {
        return static_cast<std::size_t>(tile.orderIndex());
    }
};

// One tile of the Solo hand; the id keeps two copies of one kind apart in lists and actions.
struct SoloHandTile {
    using ID = std::array<std::uint8_t, 16>;  // a UUID, made by the hand's owner
    ID id{};
    SoloTile tile;

    friend bool operator==(const SoloHandTile&, const SoloHandTile&) = default;
};

template <>
struct std::hash<SoloHandTile> {
    std::size_t operator()(const SoloHandTile& handTile) const noexcept {
        std::size_t h = static_cast<std::size_t>(handTile.tile.orderIndex());
        for (std::uint8_t byte : handTile.id) {
            h = h * 131 + byte;
        }
        return h;
    }
};

// How many of each tile: the count table of the hand analysis, indexed by order index. A slot at
// zero is an absent entry.
class SoloTileCounts {
public:
    constexpr SoloTileCounts() = default;
    template <class Tiles>
    static constexpr SoloTileCounts of(const Tiles& tiles) {
        SoloTileCounts counts;
        for (SoloTile tile : tiles) {
            counts.add(tile);
        }
        return counts;
    }

    constexpr int operator[](SoloTile tile) const { return m_counts[tile.orderIndex()]; }
    constexpr int atCode(int code) const { return m_counts[static_cast<std::size_t>(code)]; }
    // A table holds at most 255 copies of a tile; more is a programming error.
    constexpr void add(SoloTile tile, int copies = 1) {
        const int next = m_counts[tile.orderIndex()] + copies;
        if (next < 0 || next > 255) {
            std::abort();
        }
        m_counts[tile.orderIndex()] = static_cast<std::uint8_t>(next);
    }
    constexpr void remove(SoloTile tile, int copies = 1) { add(tile, -copies); }
    constexpr void set(SoloTile tile, int count) {
        if (count < 0 || count > 255) {
            std::abort();
        }
        m_counts[tile.orderIndex()] = static_cast<std::uint8_t>(count);
    }
    constexpr int total() const {
        int sum = 0;
        for (std::uint8_t c : m_counts) {
            sum += c;
        }
        return sum;
    }
    constexpr bool empty() const { return total() == 0; }
    const std::array<std::uint8_t, SoloTile::kCodeCount>& raw() const { return m_counts; }

    friend constexpr bool operator==(const SoloTileCounts&, const SoloTileCounts&) = default;

private:
    std::array<std::uint8_t, SoloTile::kCodeCount> m_counts{};
};

// Sorts a tile list by ascending order index, the order of every Classic tile list.
void sortTiles(std::vector<SoloTile>& tiles);
