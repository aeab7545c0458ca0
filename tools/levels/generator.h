#pragma once
/// Makes the game's 500 levels from the shapes, the hand-laid first levels and a seed: each location draws on
/// every shape once, neighbours never share one, and every level is tuned by simulation. The same seed gives
/// the same levels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shape.h"
#include "table/level_file.h"

namespace levels {

struct GenerateOptions {
    std::uint64_t seed = 1;
    /// Levels to make, for trying changes on the first few; the game needs all of them.
    int count = 500;
    /// Called with a line for each level made.
    std::function<void(const std::string&)> log;
};

/// The ten location files, first to last.
std::vector<table::LevelFile> Generate(const std::vector<Shape>& shapes, const std::vector<table::LevelObject>& hand,
                                       const GenerateOptions& options);

/// The location rules in the form the deal takes them.
std::vector<table::PackObject> PacksOf(int location);

}  // namespace levels
