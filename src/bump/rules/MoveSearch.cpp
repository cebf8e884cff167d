#include "bump/rules/MoveSearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

using Cell = std::uint8_t;
constexpr int kMaxCells = MergeGame::kMaxSide * MergeGame::kMaxSide;
constexpr double kNoValue = -std::numeric_limits<double>::infinity();

// level^3.5 for every level, correctly rounded. Written out rather than taken from std::pow, whose
// last bit differs between C libraries (and between code paths of one), so that every machine
// values a board alike and picks the same direction.
constexpr std::array<double, kMergeTopLevel + 1> kLevelSumTerms{
    0x0p+0,
    0x1p+0,
    0x1.6a09e667f3bcdp+3,
    0x1.761f7b40a80b0p+5,
    0x1p+7,
    0x1.17822cdf264ecp+8,
    0x1.088b7e0e7b3ffp+9,
    0x1.c5bf10c89ab81p+9,
    0x1.6a09e667f3bcdp+10,
    0x1.116p+11,
    0x1.8b48e29793d2fp+11,
    0x1.13e6d76edd525p+12,
    0x1.761f7b40a80b0p+12,
    0x1.ef1656a3aef1fp+12,
    0x1.40d8dcea95665p+13,
    0x1.987a8ce394908p+13,
    0x1p+14,
    0x1.3c834591b643ep+14,
    0x1.829c526b41e7cp+14,
    0x1.d326c05cbb751p+14,
};

// level^4, for the monotonicity steps.
constexpr std::array<std::int64_t, kMergeTopLevel + 1> kMonotonicityTerms = [] {
    std::array<std::int64_t, kMergeTopLevel + 1> terms{};
    for (std::size_t level = 0; level < terms.size(); ++level) {
        const auto l = static_cast<std::int64_t>(level);
        terms[level] = l * l * l * l;
    }
    return terms;
}();

Cell toCell(std::int64_t level) {
    return static_cast<Cell>(std::clamp<std::int64_t>(level, kMergeEmptyLevel, kMergeTopLevel));
}

// The value of the m cells start, start + step, ...: empty cells, runs of equal tiles (empty cells
// between them do not break a run), the smaller of the falling and rising fourth-power steps, and
// the sum of level^3.5, added in line order.
double lineValue(const Cell* cells, int start, int step, int m) {
    int empty = 0;
    int runs = 0;
    int group = 0;
    Cell groupLevel = 0;
    std::int64_t falling = 0;
    std::int64_t rising = 0;
    double levelSum = 0.0;
    Cell previous = 0;
    for (int k = 0; k < m; ++k) {
        const Cell level = cells[start + k * step];
        levelSum += kLevelSumTerms[level];
        if (k > 0) {
            const std::int64_t drop = kMonotonicityTerms[previous] - kMonotonicityTerms[level];
            if (drop > 0) {
                falling += drop;
            } else {
                rising -= drop;
            }
        }
        if (level == kMergeEmptyLevel) {
            ++empty;
        } else if (level == groupLevel) {
            ++group;
        } else {
            if (group >= 2) {
                runs += group;
            }
            groupLevel = level;
            group = 1;
        }
        previous = level;
    }
    if (group >= 2) {
        runs += group;
    }
    const auto penalty = static_cast<double>(std::min(falling, rising));
    using namespace mergesearch;
    return kLineBase + kEmptyWeight * empty + kRunWeight * runs - kPenaltyWeight * penalty -
           kLevelSumWeight * levelSum;
}

double boardValue(const Cell* cells, int n) {
    double total = 0.0;
    for (int row = 0; row < n; ++row) {
        total += lineValue(cells, row * n, 1, n);
    }
    for (int column = 0; column < n; ++column) {
        total += lineValue(cells, column, n, n);
    }
    return total;
}

namespace packed {

constexpr int kMaxSide = 8;
using Line = std::uint64_t;
// No line holds a byte of 0xFF (levels stop at 19), so this marks an unused memo entry.
constexpr Line kNoLine = ~Line{0};

constexpr Line laneMask(int n) {
    return n >= 8 ? ~Line{0} : (Line{1} << (8 * n)) - 1;
}

std::uint8_t byteAt(Line line, int k) {
    return static_cast<std::uint8_t>(line >> (8 * k));
}

// Reverses the order of the first n bytes.
Line reversed(Line line, int n) {
    return __builtin_bswap64(line) >> (8 * (kMaxSide - n));
}

Line slideTowardFirst(Line line, int n) {
    std::array<std::uint8_t, kMaxSide> tiles{};
    int count = 0;
    for (int k = 0; k < n; ++k) {
        if (const std::uint8_t level = byteAt(line, k)) {
            tiles[static_cast<std::size_t>(count++)] = level;
        }
    }
    Line out = 0;
    int position = 0;
    mergeLineTiles(tiles.data(), count,
                   [&](std::uint8_t level, int, int) { out |= Line{level} << (8 * position++); });
    return out;
}

// A 0x80 in every byte of the first n that is zero.
Line emptyLanes(Line line, int n) {
    constexpr Line kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((line & kLow7) + kLow7) | line | kLow7) & laneMask(n);
}

using Lines = std::array<Line, kMaxSide>;

// Rows to columns and back: byte c of line r becomes byte r of line c. Three rounds swap ever
// smaller blocks across the diagonal; boards up to 4 x 4 skip the first.
Lines transposed(Lines a, int n) {
    if (n > 4) {
        for (int i = 0; i < 4; ++i) {
            const Line t = ((a[i] >> 32) ^ a[i + 4]) & 0x00000000FFFFFFFFULL;
            a[i] ^= t << 32;
            a[i + 4] ^= t;
        }
    }
    const int blocks = n > 4 ? 8 : 4;
    for (int base = 0; base < blocks; base += 4) {
        for (int i = base; i < base + 2; ++i) {
            const Line t = ((a[i] >> 16) ^ a[i + 2]) & 0x0000FFFF0000FFFFULL;
            a[i] ^= t << 16;
            a[i + 2] ^= t;
        }
    }
    for (int i = 0; i < blocks; i += 2) {
        const Line t = ((a[i] >> 8) ^ a[i + 1]) & 0x00FF00FF00FF00FFULL;
        a[i] ^= t << 8;
        a[i + 1] ^= t;
    }
    return a;
}

// Line values and slides already worked out in this search. Direct-mapped: a clash only costs
// the work again, never a wrong value.
class LineMemo {
public:
    explicit LineMemo(int n) : m_n(n) {
        for (auto& entry : m_values) {
            entry.line = kNoLine;
        }
        for (auto& entry : m_slides) {
            entry.line = kNoLine;
        }
    }

    double value(Line line) {
        ValueEntry& entry = m_values[slot(line, kValueBits)];
        if (entry.line != line) {
            std::array<Cell, kMaxSide> cells{};
            for (int k = 0; k < m_n; ++k) {
                cells[static_cast<std::size_t>(k)] = byteAt(line, k);
            }
            entry.line = line;
            entry.value = lineValue(cells.data(), 0, 1, m_n);
        }
        return entry.value;
    }

    // The line after a move toward its first byte (left, up) or its last (right, down).
    Line towardFirst(Line line) { return slides(line).towardFirst; }
    Line towardLast(Line line) { return slides(line).towardLast; }

private:
    static constexpr int kValueBits = 12;
    static constexpr int kSlideBits = 11;
    struct ValueEntry {
        Line line;
        double value;
    };
    struct SlideEntry {
        Line line;
        Line towardFirst;
        Line towardLast;
    };

    static std::size_t slot(Line line, int bits) {
        return static_cast<std::size_t>((line * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
    }

    const SlideEntry& slides(Line line) {
        SlideEntry& entry = m_slides[slot(line, kSlideBits)];
        if (entry.line != line) {
            entry.line = line;
            entry.towardFirst = slideTowardFirst(line, m_n);
            entry.towardLast = reversed(slideTowardFirst(reversed(line, m_n), m_n), m_n);
        }
        return entry;
    }

    int m_n;
    std::array<ValueEntry, std::size_t{1} << kValueBits> m_values;
    std::array<SlideEntry, std::size_t{1} << kSlideBits> m_slides;
};

}  // namespace packed

using EmptyCells = std::array<std::uint16_t, kMaxCells>;

// Boards as n x n bytes, row-major: any side up to MergeGame::kMaxSide. Cells are named by index.
class ByteBoards {
public:
    using Board = std::array<Cell, kMaxCells>;

    explicit ByteBoards(int n) : m_n(n) {}

    Board load(const Cell* cells) const {
        Board board{};
        std::memcpy(board.data(), cells, static_cast<std::size_t>(m_n * m_n));
        return board;
    }

    bool slide(const Board& in, Board& out, MergeDirection direction) const {
        bool changed = false;
        for (int i = 0; i < m_n; ++i) {
            const MergeLine line = mergeLineOf(direction, m_n, i);
            auto write = [&](int cell, Cell level) {
                out[static_cast<std::size_t>(cell)] = level;
                changed = changed || in[static_cast<std::size_t>(cell)] != level;
            };
            const int outputs =
                mergeBoardLine(in.data(), m_n, line,
                               [&](Cell level, int target, int, int) { write(target, level); });
            for (int k = outputs; k < m_n; ++k) {
                write(line.start + k * line.step, kMergeEmptyLevel);
            }
        }
        return changed;
    }

    double value(const Board& board) const { return boardValue(board.data(), m_n); }

    int emptyCells(const Board& board, EmptyCells& empty) const {
        int count = 0;
        for (int i = 0; i < m_n * m_n; ++i) {
            if (board[static_cast<std::size_t>(i)] == kMergeEmptyLevel) {
                empty[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(i);
            }
        }
        return count;
    }

    // `board` is a copy of `original` but for the cells placed on it.
    void place(Board& board, const Board&, int cell, Cell level) const {
        board[static_cast<std::size_t>(cell)] = level;
    }
    void unplace(Board& board, const Board& original, int cell) const {
        board[static_cast<std::size_t>(cell)] = original[static_cast<std::size_t>(cell)];
    }

private:
    int m_n;
};

// Boards up to 8 x 8 as packed lines: a whole line fits one 64-bit word (byte k = the level at
// position k, read left to right or top to bottom) and the board is kept both as rows and as
// columns. Lines repeat all over the search tree, so their values and slides are worked out once
// per search and looked up after that. The values are those of lineValue, added in the same
// order, so both forms give the same numbers to the last bit. Cells are named row * 8 + column.
class PackedBoards {
public:
    using Line = packed::Line;
    using Lines = packed::Lines;
    struct Board {
        Lines rows{};
        Lines columns{};
    };

    explicit PackedBoards(int n) : m_n(n), m_memo(n) {}

    Board load(const Cell* cells) const {
        Board board;
        for (int row = 0; row < m_n; ++row) {
            for (int column = 0; column < m_n; ++column) {
                board.rows[static_cast<std::size_t>(row)] |= Line{cells[row * m_n + column]}
                                                             << (8 * column);
            }
        }
        board.columns = packed::transposed(board.rows, m_n);
        return board;
    }

    bool slide(const Board& in, Board& out, MergeDirection direction) {
        const bool alongRows =
            direction == MergeDirection::left || direction == MergeDirection::right;
        const bool towardFirst =
            direction == MergeDirection::left || direction == MergeDirection::up;
        const Lines& from = alongRows ? in.rows : in.columns;
        Lines& to = alongRows ? out.rows : out.columns;
        bool changed = false;
        for (int i = 0; i < m_n; ++i) {
            const Line line = from[static_cast<std::size_t>(i)];
            const Line moved = towardFirst ? m_memo.towardFirst(line) : m_memo.towardLast(line);
            to[static_cast<std::size_t>(i)] = moved;
            changed = changed || moved != line;
        }
        if (!changed) {
            return false;
        }
        (alongRows ? out.columns : out.rows) = packed::transposed(to, m_n);
        return true;
    }

    double value(const Board& board) {
        double total = 0.0;
        for (int row = 0; row < m_n; ++row) {
            total += m_memo.value(board.rows[static_cast<std::size_t>(row)]);
        }
        for (int column = 0; column < m_n; ++column) {
            total += m_memo.value(board.columns[static_cast<std::size_t>(column)]);
        }
        return total;
    }

    int emptyCells(const Board& board, EmptyCells& empty) const {
        int count = 0;
        for (int row = 0; row < m_n; ++row) {
            for (Line lanes = packed::emptyLanes(board.rows[static_cast<std::size_t>(row)], m_n);
                 lanes; lanes &= lanes - 1) {
                const int column = __builtin_ctzll(lanes) / 8;
                empty[static_cast<std::size_t>(count++)] =
                    static_cast<std::uint16_t>(row * packed::kMaxSide + column);
            }
        }
        return count;
    }

    void place(Board& board, const Board& original, int cell, Cell level) const {
        const auto [row, column] = position(cell);
        board.rows[row] = original.rows[row] | Line{level} << (8 * column);
        board.columns[column] = original.columns[column] | Line{level} << (8 * row);
    }
    void unplace(Board& board, const Board& original, int cell) const {
        const auto [row, column] = position(cell);
        board.rows[row] = original.rows[row];
        board.columns[column] = original.columns[column];
    }

private:
    static std::pair<std::size_t, std::size_t> position(int cell) {
        return {static_cast<std::size_t>(cell / packed::kMaxSide),
                static_cast<std::size_t>(cell % packed::kMaxSide)};
    }

    int m_n;
    packed::LineMemo m_memo;
};

// The expectimax itself, over either form of board.
template <class Boards>
class Expectimax {
public:
    using Board = typename Boards::Board;

    Expectimax(Boards& boards, Cell base) : m_boards(boards), m_base(base) {}

    // The root's choice: each direction valued by a chance node one layer deeper than the
    // bottom; strictly greater values win, so of equal ones the earlier direction stays.
    std::optional<MergeDirection> best(const Board& root) {
        Board slid;
        double bestValue = kNoValue;
        std::optional<MergeDirection> chosen;
        for (MergeDirection direction : kAllMergeDirections) {
            if (!m_boards.slide(root, slid, direction)) {
                continue;
            }
            const double value = chance(slid, mergesearch::kRootDepth);
            if (value > bestValue) {
                bestValue = value;
                chosen = direction;
            }
        }
        return chosen;
    }

    // Step 1: the empty cells in index order; a full board is valued as it stands.
    // Step 2: k = min(empty, 6) of them, every (empty / k)-th from the first.
    // Step 3: each sampled cell with each spawn level, weighted, averaged over k.
    double chance(const Board& board, int depth) {
        EmptyCells empty;
        const int emptyCount = m_boards.emptyCells(board, empty);
        if (emptyCount == 0) {
            return m_boards.value(board);
        }
        const int samples = std::min(emptyCount, mergesearch::kSampleCells);
        const int stride = emptyCount / samples;
        const std::array<std::pair<Cell, double>, 2> outcomes{
            std::pair{m_base, mergesearch::kCommonSpawnWeight},
            std::pair{static_cast<Cell>(m_base + 1), mergesearch::kRareSpawnWeight}};
        Board spawned = board;
        double total = 0.0;
        for (int s = 0; s < samples; ++s) {
            const int cell = empty[static_cast<std::size_t>(s * stride)];
            for (const auto& [level, weight] : outcomes) {
                m_boards.place(spawned, board, cell, level);
                total += weight * choice(spawned, depth);
            }
            m_boards.unplace(spawned, board, cell);
        }
        return total / samples;
    }

private:
    // The best value over the four directions of a board just spawned on; a board that no
    // direction changes is stuck.
    double choice(const Board& board, int depth) {
        Board slid;
        double best = kNoValue;
        bool anyMove = false;
        for (MergeDirection direction : kAllMergeDirections) {
            if (!m_boards.slide(board, slid, direction)) {
                continue;
            }
            anyMove = true;
            const double value = depth > 0 ? chance(slid, depth - 1) : m_boards.value(slid);
            if (value > best) {
                best = value;
            }
        }
        return anyMove ? best : mergesearch::kStuckValue;
    }

    Boards& m_boards;
    Cell m_base;
};

// Runs `search` with the fastest form of board for the side.
template <class Search>
auto withBoards(int n, Search&& search) {
    if (n <= packed::kMaxSide) {
        PackedBoards boards(n);
        return search(boards);
    }
    ByteBoards boards(n);
    return search(boards);
}

bool loadCells(std::span<const std::int64_t> cells, int n, std::array<Cell, kMaxCells>& out) {
    if (n < 0 || n > MergeGame::kMaxSide || cells.size() != static_cast<std::size_t>(n * n)) {
        return false;
    }
    std::transform(cells.begin(), cells.end(), out.begin(), toCell);
    return true;
}

Cell toBase(std::int64_t base) {
    return static_cast<Cell>(std::clamp<std::int64_t>(base, 0, kMergeTopLevel - 1));
}

}  // namespace

std::optional<MergeDirection> bestMergeDirection(const MergeGame& game) {
    std::array<Cell, kMaxCells> cells{};
    loadCells(game.cells(), game.n(), cells);
    return withBoards(game.n(), [&](auto& boards) {
        Expectimax search(boards, toBase(game.spawnBase()));
        return search.best(boards.load(cells.data()));
    });
}

double expectimaxScore(std::span<const std::int64_t> cells, int n, std::int64_t base, int depth) {
    std::array<Cell, kMaxCells> board{};
    if (!loadCells(cells, n, board)) {
        return 0.0;
    }
    return withBoards(n, [&](auto& boards) {
        Expectimax search(boards, toBase(base));
        return search.chance(boards.load(board.data()), depth);
    });
}

double scoreBoard(std::span<const std::int64_t> cells, int n) {
    std::array<Cell, kMaxCells> board{};
    if (!loadCells(cells, n, board)) {
        return 0.0;
    }
    return boardValue(board.data(), n);
}

double scoreLine(std::span<const std::int64_t> line) {
    std::array<Cell, MergeGame::kMaxSide> cells{};
    if (line.size() > cells.size()) {
        return 0.0;
    }
    std::transform(line.begin(), line.end(), cells.begin(), toCell);
    return lineValue(cells.data(), 0, 1, static_cast<int>(line.size()));
}
