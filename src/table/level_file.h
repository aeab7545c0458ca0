#pragma once
/// Reads the level files: one location a file, `{"surprises":[...],"levels":[...]}` with the records' own field
/// names and the enumerations as numbers, a field left out being zero, false or empty. A file is checked whole
/// before anything is handed back, and a fault names the file, the level (from 1) and the card.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "table/level_object.h"
#include "table/pack_object.h"

namespace table {

class LevelFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One location's file.
struct LevelFile {
    std::vector<SurpriseObject> surprises{};
    std::vector<LevelObject> levels{};
};

/// Every level of the game in order, and the surprise rules of each location.
struct LevelBook {
    std::vector<LevelObject> Levels{};
    std::vector<PackObject> packs{};
};

/// Locations the game has, and so the most level files there are.
constexpr int LOCATION_COUNT = 10;

/// Parses and checks one file's text; `file` is the name that faults give.
LevelFile ParseLevelFile(std::string_view text, const std::string& file);
LevelFile LoadLevelFile(const std::filesystem::path& path);

/// Loads 01.json, 02.json... from a folder. Each location holds at most `LEVELS_IN_PACK` levels and only the
/// last may hold fewer, so that a level's location follows from its number.
LevelBook LoadLevels(const std::filesystem::path& folder);

/// The name of a location's file, "01.json" for the first.
std::string LevelFileName(int location);

}  // namespace table
