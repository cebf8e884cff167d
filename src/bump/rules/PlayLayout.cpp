#include "bump/rules/PlayLayout.h"

#include <algorithm>

namespace {

// The wide layout.
constexpr double kWideMinWidth = 820;
constexpr double kWideMinHeight = 600;
constexpr double kPanelShare = 0.17;
constexpr double kPanelMin = 190;
constexpr double kPanelMax = 250;
// Two panels, two gaps of 26 and the margins around the row.
constexpr double kWideHorizontalReserve = 110;
// The top bar and the hint line; the bot bar takes 70 more.
constexpr double kWideVerticalReserve = 190;
constexpr double kBotBarReserve = 70;
constexpr double kWideBoardMin = 240;
constexpr double kWideBoardMax = 640;

// The compact layout.
constexpr double kCompactVerticalReserve = 20;
constexpr double kCompactBoardMin = 180;
constexpr double kCompactHorizontalReserve = 32;
constexpr double kCompactPanelMin = 220;

// The column layout: bottom padding, top bar, goal card, hint line, ladder toggle, control row
// and the gaps between them; the open strip adds its own height.
constexpr double kColumnReserve = 10 + 52 + 46 + 40 + 26 + 70 + 48;
constexpr double kLadderStripReserve = 132;
constexpr double kColumnSideMargin = 16;
constexpr double kColumnBoardMin = 190;
constexpr double kColumnBoardMax = 880;
constexpr double kColumnCardMargin = 28;
constexpr double kColumnCardMax = 760;

constexpr double kHomeCompactBelow = 700;

}  // namespace

MergePlayLayout mergePlayLayout(double width, double height, bool botActive, bool ladderOpen) {
    const bool landscape = width > height;
    if (landscape && width >= kWideMinWidth && height >= kWideMinHeight) {
        const double panel = std::clamp(width * kPanelShare, kPanelMin, kPanelMax);
        const double across = width - 2 * panel - kWideHorizontalReserve;
        const double down = height - kWideVerticalReserve - (botActive ? kBotBarReserve : 0);
        const double side = std::clamp(std::min(across, down), kWideBoardMin, kWideBoardMax);
        return {MergePlayLayoutKind::wide, side, panel, 0};
    }
    if (landscape && height < kWideMinHeight) {
        const double side = std::max(height - kCompactVerticalReserve, kCompactBoardMin);
        const double panel = std::max(width - side - kCompactHorizontalReserve, kCompactPanelMin);
        return {MergePlayLayoutKind::compact, side, panel, 0};
    }
    const double reserve = kColumnReserve + (ladderOpen ? kLadderStripReserve : 0);
    const double fits = std::min(height - reserve, width - kColumnSideMargin);
    const double side = fits > kColumnBoardMax ? kColumnBoardMax : std::max(fits, kColumnBoardMin);
    const double card = std::min(width - kColumnCardMargin, kColumnCardMax);
    return {MergePlayLayoutKind::column, side, 0, card};
}

bool mergeHomeIsCompact(double width) {
    return width < kHomeCompactBelow;
}
