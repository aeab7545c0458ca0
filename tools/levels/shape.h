#pragma once
/// The hand-drawn layouts the levels are made from. A shape is a text file of up to 11 lines of 17 characters,
/// one character a grid cell: "." is empty, a digit 1 to 9 is a card of that layer, and a letter A to I is a card
/// of layer 1 to 9 that is a good place for a fairy. Lines starting with "#" are notes; the first names the shape.
#include <filesystem>
#include <string>
#include <vector>

namespace levels {

struct Cell {
    int row = 0;
    int column = 0;
    int layer = 0;
    /// Marked in the drawing as a place for a fairy.
    bool prize = false;
};

struct Shape {
    /// The file's stem, which names the shape.
    std::string name;
    std::string title;
    std::vector<Cell> cells;
};

/// Reads one drawing; a fault names the file and line.
Shape ReadShape(const std::filesystem::path& file);
/// Every drawing of a folder, in file-name order.
std::vector<Shape> ReadShapes(const std::filesystem::path& folder);

/// Where the drawing's cards of one layer overlap, empty when none do.
std::string OverlapFault(const std::vector<Cell>& cells);

/// One of the drawing's placements on the grid: mirrored and moved by `variant`, and from the tenth variant on a
/// few of its uppermost cards left out, so that each use of a shape lays different cards.
std::vector<Cell> Placement(const Shape& shape, int variant);

/// Tells two placements apart: the same cards on the same cells give the same key.
std::string PlacementKey(const std::vector<Cell>& cells);

}  // namespace levels
