#pragma once
// The bot-play statistics as values: one record per board that Watch Bot Play finished, and the
// short plain-text report a developer reads after letting the bot play for hours, to see which
// board shapes it fails on. Reading and writing the files is GameStats' work.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace duel {

// One finished board, fields in the order of the statistics file.
struct BoardResult {
    // Seconds since 2001-01-01 00:00:00 UTC, fractions included.
    double finishedAt = 0;
    std::string outcome;     // "cleared" or "abandoned"
    std::string dimension;   // "2D" or "3D"
    std::string difficulty;  // raw difficulty name
    std::string layout;      // raw layout name
    std::int64_t reshuffles = 0;
    std::int64_t tilesLeft = 0;
    std::int64_t seconds = 0;
    std::string appVersion;

    friend bool operator==(const BoardResult&, const BoardResult&) = default;
};

inline constexpr const char* kOutcomeCleared = "cleared";
inline constexpr const char* kOutcomeAbandoned = "abandoned";
// A board needing this many reshuffles or more is listed among the heavy ones.
inline constexpr std::int64_t kHeavyReshuffles = 5;
inline constexpr std::size_t kHeavyGroupsShown = 5;

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC.
inline constexpr double kReferenceDateOffset = 978307200.0;

// "3D Hard Turtle": dimension, difficulty and layout.
std::string shapeKey(const BoardResult& result);
// The results by shape key; each list keeps the input order.
std::map<std::string, std::vector<BoardResult>> groupByShape(
    const std::vector<BoardResult>& results);
std::string reportText(const std::vector<BoardResult>& results);

// "1.4 (57)"; a missing part reads "?".
std::string formatAppVersion(const std::optional<std::string>& shortVersion,
                             const std::optional<std::string>& buildNumber);

}  // namespace duel
