/*
 * Reads card layouts drawn as text and derives the variants that levels are built on. Reading
 * checks each drawing, including that no two cards of a layer overlap; a placement then mirrors
 * and moves the whole drawing, which keeps that property. The key reduces a placement to a string,
 * so that equal ones can be recognised.
 */
#include "shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "table/card_vocabulary.h"

namespace levels {
namespace {

constexpr char EMPTY = '.';

}  // namespace

Shape ReadShape(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    Shape shape{.name = file.stem().string(), .title = {}, .cells = {}};
    std::string line;
    int row = 0;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Comment lines do not count as rows, even inside the drawing. The first one with any text
        // gives the title.
        if (line.starts_with('#')) {
            const auto start = line.find_first_not_of("# ");
            if (shape.title.empty() && start != std::string::npos) shape.title = line.substr(start);
            continue;
        }
        // Empty lines count only once the drawing has begun; from then on each is an empty row and
        // adds to the row limit, also at the end of the file.
        if (line.empty() && row == 0) continue;
        ++row;
        if (row > table::ROW_COUNT || static_cast<int>(line.size()) > table::COLUMN_COUNT) {
            throw std::runtime_error(fmt::format("{}:{}: the grid has {} rows of {} cells", file.string(), lineNumber,
                                                 table::ROW_COUNT, table::COLUMN_COUNT));
        }
        for (std::size_t c = 0; c < line.size(); ++c) {
            const char ch = line[c];
            if (ch == EMPTY || ch == ' ') continue;
            Cell cell{.row = row, .column = static_cast<int>(c) + 1, .layer = 0, .prize = false};
            // A digit is a plain card and a letter a prize card on the same scale: `3` and `C`
            // both give layer 3. Position 4 in the line, counted from 0, becomes column 5.
            if (ch >= '1' && ch <= '9') {
                cell.layer = ch - '0';
            } else if (ch >= 'A' && ch <= 'I') {
                cell.layer = ch - 'A' + 1;
                cell.prize = true;
            } else {
                throw std::runtime_error(fmt::format("{}:{}: '{}' is neither '.', a layer 1-9 nor a prize A-I",
                                                     file.string(), lineNumber, ch));
            }
            shape.cells.push_back(cell);
        }
    }
    if (shape.cells.empty()) throw std::runtime_error(fmt::format("{}: draws no card", file.string()));
    if (const std::string fault = OverlapFault(shape.cells); !fault.empty())
        throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
    return shape;
}

std::vector<Shape> ReadShapes(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // The directory is listed in no fixed order; sorting makes the order of the shapes, and
    // whatever is drawn from it by a seed, repeatable.
    std::ranges::sort(files);
    std::vector<Shape> shapes;
    for (const auto& file : files)
        shapes.push_back(ReadShape(file));
    return shapes;
}

std::string OverlapFault(const std::vector<Cell>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Cell& a = cells[i];
            const Cell& b = cells[j];
            // A card covers two by two cells, so two of them overlap when both distances are at
            // most 1. Row 3 column 5 meets row 4 column 6, but not row 3 column 7.
            if (a.layer == b.layer && std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1) {
                return fmt::format("two cards of layer {} overlap at row {} column {} and row {} column {}", a.layer,
                                   a.row, a.column, b.row, b.column);
            }
        }
    }
    return {};
}

// Numbers the placements of a drawing: even variants are plain, odd ones mirrored, and each pair
// uses the next move. `variant` must not be negative. With 5 possible moves there are 10
// placements, so variant 13 gives v = 3, the mirrored drawing at `moves[1]`, with one card left
// out.
std::vector<Cell> Placement(const Shape& shape, int variant) {
    int top = table::ROW_COUNT;
    int bottom = 1;
    int left = table::COLUMN_COUNT;
    int right = 1;
    for (const Cell& c : shape.cells) {
        top = std::min(top, c.row);
        bottom = std::max(bottom, c.row);
        left = std::min(left, c.column);
        right = std::max(right, c.column);
    }
    // The moves that keep the drawing on the grid, nearest first, each mirrored and plain.
    std::vector<std::pair<int, int>> moves{{0, 0}};
    for (int d = 1; d <= table::COLUMN_COUNT; ++d) {
        for (const auto& [dr, dc] :
             std::vector<std::pair<int, int>>{{0, d}, {0, -d}, {d, 0}, {-d, 0}, {d, d}, {-d, -d}}) {
            if (top + dr >= 1 && bottom + dr <= table::ROW_COUNT && left + dc >= 1 && right + dc <= table::COLUMN_COUNT)
                moves.emplace_back(dr, dc);
        }
    }
    const int placements = static_cast<int>(moves.size()) * 2;
    const int v = variant % placements;
    const bool mirrored = v % 2 == 1;
    const auto [dr, dc] = moves[static_cast<std::size_t>(v / 2)];
    std::vector<Cell> cells;
    for (Cell c : shape.cells) {
        // Mirrors within the drawing's own bounds, so the moves checked above still fit: with
        // columns 3 to 9, column 4 becomes 8.
        if (mirrored) c.column = left + right - c.column;
        c.row += dr;
        c.column += dc;
        cells.push_back(c);
    }
    // Past the plain placements, leave out a few of the uppermost cards.
    const int leaveOut = variant / placements;
    // Stops at 8 cards, so from some variant on the same placements come round again.
    for (int k = 0; k < leaveOut && cells.size() > 8; ++k) {
        const auto upper = std::ranges::max_element(cells, [](const Cell& a, const Cell& b) {
            return std::tie(a.layer, a.column, a.row) < std::tie(b.layer, b.column, b.row);
        });
        cells.erase(upper);
    }
    // Lowest layer first, then by row and column, so the result does not depend on the order
    // before.
    std::ranges::sort(cells, [](const Cell& a, const Cell& b) {
        return std::tie(a.layer, a.row, a.column) < std::tie(b.layer, b.row, b.column);
    });
    return cells;
}

// Sorting makes the key independent of the order of the cells. The sort is by text, which is
// enough for comparing keys. Prizes are left out, so placements that differ only in them share a
// key.
std::string PlacementKey(const std::vector<Cell>& cells) {
    std::vector<std::string> parts;
    for (const Cell& c : cells)
        parts.push_back(fmt::format("{}:{}:{}", c.layer, c.row, c.column));
    std::ranges::sort(parts);
    std::string key;
    for (const auto& p : parts)
        key += p + ";";
    return key;
}

}  // namespace levels
