/*
 * Turns a list of bot-play results into one plain-text report. reportText makes a single pass that
 * gathers the time span, the counts and copies of the abandoned and the heavy boards, then derives
 * the averages and writes the lines in order. The copies are grouped by shape and ranked by group
 * size, so the shapes that fail most often come first.
 */
#include "duel/rules/StatsReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace duel {

namespace {

constexpr std::string_view kHeading = "───────── WATCH BOT PLAY — STATS ─────────\n";
constexpr std::string_view kClosingRule = "──────────────────────────────────────────";
constexpr std::string_view kEmptyReport = "[stats] no boards recorded";

// Fixed-point with the C conventions (a point, no grouping), whatever the process locale.
std::string fixed(double value, int precision) {
    // The largest double has 309 digits before the point, so with the two decimals at most asked
    // for here the text fits.
    char buffer[512];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc()) {
        return "?";
    }
    return std::string(buffer, end);
}

// A sum of 64-bit counts read from a file can leave 64 bits.
std::string decimal(__int128 value) {
    // The loop below produces no digit for zero.
    if (value == 0) {
        return "0";
    }
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        // The remainder has the sign of the value, so each digit is negated instead of the whole
        // value, whose minimum has no positive counterpart. For -57 the digits 7 and 5 are
        // collected, then the sign, and "75-" is reversed.
        const int digit = static_cast<int>(value % 10);
        digits.push_back(static_cast<char>('0' + (negative ? -digit : digit)));
        value /= 10;
    }
    if (negative) {
        digits.push_back('-');
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string decimal(std::size_t value) {
    return std::to_string(value);
}

// Largest group first; groups of one size in key order, so that the report is reproducible.
std::vector<std::pair<std::string, std::size_t>> groupsBySize(
    const std::vector<BoardResult>& results) {
    std::vector<std::pair<std::string, std::size_t>> groups;
    for (const auto& [key, members] : groupByShape(results)) {
        groups.emplace_back(key, members.size());
    }
    // The map hands the groups over in key order, and only a stable sort keeps that order among
    // equal sizes.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return groups;
}

void appendGroupLine(std::string& text, const std::pair<std::string, std::size_t>& group) {
    text += "  ";
    text += decimal(group.second);
    text += "×  ";
    text += group.first;
    text += '\n';
}

}  // namespace

std::string shapeKey(const BoardResult& result) {
    return result.dimension + ' ' + result.difficulty + ' ' + result.layout;
}

std::map<std::string, std::vector<BoardResult>> groupByShape(
    const std::vector<BoardResult>& results) {
    std::map<std::string, std::vector<BoardResult>> groups;
    for (const auto& result : results) {
        // The first result of a shape creates its empty list here.
        groups[shapeKey(result)].push_back(result);
    }
    return groups;
}

std::string reportText(const std::vector<BoardResult>& results) {
    if (results.empty()) {
        return std::string(kEmptyReport);
    }
    const std::size_t n = results.size();
    // Needs a first element, which the early return for an empty list guarantees; the same return
    // keeps the divisions by n below from dividing by zero.
    double earliest = results.front().finishedAt;
    double latest = earliest;
    std::size_t cleared = 0;
    std::vector<BoardResult> abandoned;
    std::vector<BoardResult> heavy;
    __int128 reshuffles = 0;
    for (const auto& result : results) {
        // The results need not be in time order, so both ends of the span are searched for.
        earliest = std::min(earliest, result.finishedAt);
        latest = std::max(latest, result.finishedAt);
        cleared += result.outcome == kOutcomeCleared ? 1 : 0;
        if (result.outcome == kOutcomeAbandoned) {
            abandoned.push_back(result);
        }
        // Independent of the outcome: an abandoned board with 5 or more reshuffles is in both
        // lists.
        if (result.reshuffles >= kHeavyReshuffles) {
            heavy.push_back(result);
        }
        reshuffles += result.reshuffles;
    }
    // The span runs from the first finish to the last, so a single board gives 0 minutes, and 119
    // seconds are cut to 1.
    const double minutes = std::trunc((latest - earliest) / 60.0);
    // One abandoned board out of 8 gives 12.5.
    const double share = static_cast<double>(abandoned.size()) * 100.0 / static_cast<double>(n);
    const double perBoard = static_cast<double>(reshuffles) / static_cast<double>(n);

    std::string text(kHeading);
    // Taken from the last result in the list, so a list that spans several versions shows just
    // this one.
    text += "version:   " + results.back().appVersion + '\n';
    text += "boards:    " + decimal(n) + " over " + fixed(minutes, 0) + " min\n";
    text += "cleared:   " + decimal(cleared) + '\n';
    text += "ABANDONED: " + decimal(abandoned.size()) + "   (" + fixed(share, 1) +
            "%)  <- should be 0\n";
    text += "reshuffles: " + decimal(reshuffles) + " total, " + fixed(perBoard, 2) + " per board\n";
    if (!abandoned.empty()) {
        text += "\nABANDONED BY SHAPE — this is where to look:\n";
        for (const auto& group : groupsBySize(abandoned)) {
            appendGroupLine(text, group);
        }
    }
    if (!heavy.empty()) {
        // The 5 in this text is written out and has to agree with kHeavyReshuffles. The number
        // after it counts all heavy boards, including those whose group is cut off below.
        text += "\nboards needing ≥5 reshuffles: " + decimal(heavy.size()) + '\n';
        const auto groups = groupsBySize(heavy);
        for (std::size_t i = 0; i < groups.size() && i < kHeavyGroupsShown; ++i) {
            appendGroupLine(text, groups[i]);
        }
    }
    text += kClosingRule;
    return text;
}

std::string formatAppVersion(const std::optional<std::string>& shortVersion,
                             const std::optional<std::string>& buildNumber) {
    // Each part falls back on its own: "1.4" without a build number gives "1.4 (?)".
    return shortVersion.value_or("?") + " (" + buildNumber.value_or("?") + ")";
}

}  // namespace duel
