#pragma once
// How the Bump play screen arranges itself in the space it is given: wide (ladder panel, board,
// control panel side by side under the top bar), compact (a low landscape space: the board at
// full height beside a narrow column) or column (everything else: one centred column), with the
// board side and the widths of its panels and cards. The home screen's narrow form is decided
// here too.

enum class MergePlayLayoutKind { wide = 0, compact = 1, column = 2 };

struct MergePlayLayout {
    MergePlayLayoutKind kind = MergePlayLayoutKind::wide;
    double boardSide = 0;
    // The wide layout's ladder and control panels, or the compact layout's panel column.
    double panelWidth = 0;
    // The column layout's goal card, ladder section and control row.
    double cardWidth = 0;
    friend bool operator==(const MergePlayLayout&, const MergePlayLayout&) = default;
};

// Wide from 820 x 600 up in landscape; compact in landscape below 600 high; the column otherwise.
// While the bot plays, the wide layout keeps 70 points more below the board for the bot bar; an
// open ladder strip takes 132 points more of the column layout's height.
MergePlayLayout mergePlayLayout(double width, double height, bool botActive, bool ladderOpen);

// The home screen is narrow below 700 points.
bool mergeHomeIsCompact(double width);
