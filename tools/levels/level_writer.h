#pragma once
/// Writes a location's level file in the form the game reads and people diff: one card a line, fields at their
/// default left out, the enumerations as numbers.
#include <filesystem>
#include <string>
#include <vector>

#include "table/level_file.h"

namespace levels {

std::string LevelFileText(const table::LevelFile& file);
void WriteLevelFile(const std::filesystem::path& path, const table::LevelFile& file);

}  // namespace levels
