#include "classic-solo/rules/SoloScore.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "classic-solo/rules/Checked.h"

namespace {

std::int64_t doublingFor(std::int64_t faan) {
    return std::int64_t{1} << std::clamp<std::int64_t>(faan, 0, SoloScore::kFaanLimit);
}

// A sign or symbol before a number; built by appending (GCC 12 warns falsely on "+" + string).
std::string prefixed(const char* prefix, std::string number) {
    std::string text(prefix);
    text += number;
    return text;
}

// "%.2f" without the process locale: the card reads "×1.60" whatever the desktop's number format.
std::string twoDecimals(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::int64_t SoloScore::totalFaan() const {
    std::int64_t faan = 0;
    for (const SoloScoreItem& item : items) {
        faan = checkedAdd(faan, item.faan);
    }
    return faan;
}

std::vector<SoloScoreLine> SoloScore::breakdownLines() const {
    using V = SoloTextValue;
    std::vector<SoloScoreLine> lines;
    // Step 1. Faan items.
    for (const SoloScoreItem& item : items) {
        if (item.faan > 0) {
            lines.push_back(
                {item.name, SoloText::localized("+%lld faan", {V::integer(item.faan)})});
        }
    }
    // Step 2. The total, always; its value is the base points.
    const std::int64_t faan = totalFaan();
    SoloText total;
    if (faan < 1) {
        total = SoloText::localized("Chicken hand 雞糊 · 0 faan");
    } else if (faan < kFaanLimit) {
        total = SoloText::localized("%lld faan → ×%lld",
                                    {V::integer(faan), V::integer(doublingFor(faan))});
    } else {
        total = SoloText::localized("%lld faan · LIMIT → ×%lld",
                                    {V::integer(faan), V::integer(doublingFor(faan))});
    }
    lines.push_back({total, SoloText::verbatim(std::to_string(basePoints(*this)))});
    // Step 3. Flat points.
    for (const SoloScoreItem& item : items) {
        if (item.points > 0) {
            lines.push_back(
                {item.name, SoloText::verbatim(prefixed("+", std::to_string(item.points)))});
        }
    }
    // Step 4. The multiplier, unless it is exactly 1.
    if (multiplier != 1.0) {
        lines.push_back(
            {multiplierLabel, SoloText::verbatim(prefixed("×", twoDecimals(multiplier)))});
    }
    return lines;
}

std::int64_t basePoints(const SoloScore& score) {
    return SoloScore::kBasePoints * doublingFor(score.totalFaan());
}

std::int64_t totalPoints(const SoloScore& score) {
    std::int64_t points = basePoints(score);
    for (const SoloScoreItem& item : score.items) {
        points = checkedAdd(points, item.points);
    }
    return points;
}
