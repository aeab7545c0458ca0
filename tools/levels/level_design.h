#pragma once
/// Lays a level out of a placement of a shape: which cards hide the fairies, which carry obstacles or are blue,
/// which lie face down, the goals, the bonus cards and a stock of a given size. The level number decides which
/// mechanics may appear; `hardness` (0 to 4) asks for more of them.
#include <cstdint>
#include <optional>
#include <vector>

#include "shape.h"
#include "table/level_object.h"

namespace levels {

struct Mechanics {
    int fairies = 1;
    int bonusCards = 0;
    bool blue = false;
    int bandages = 0;
    int combo = 0;
    bool comboBlue = false;
    int vines = 0;
    int machetes = 0;
    int locks = 0;
    int colouredLocks = 0;
    int branches = 0;
    int chains = 0;
    /// Chance in percent that a covered card lies face down rather than dimmed.
    int faceDownPercent = 50;
    /// Deeper fairies for a higher hardness.
    int hardness = 0;
};

Mechanics ChooseMechanics(int level, int hardness, std::uint64_t seed);

/// The level, with `stock` stock cards; faces, obstacles and goals are drawn from `seed`. Empty when the
/// placement cannot hold the mechanics with every lock and vine in reach.
std::optional<table::LevelObject> Design(const std::vector<Cell>& cells, const Mechanics& mechanics,
                                         std::uint64_t seed);

/// Replaces the level's stock with `stock` cards of faces drawn from `seed`.
void SetStock(table::LevelObject& level, int stock, std::uint64_t seed);
int StockOf(const table::LevelObject& level);

/// Draws a face that is not a joker.
table::NameCard RandomFace(std::uint64_t& state);

/// Mixes a seed with more numbers into a new one, so that every level and deal has seeds of its own.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0);

}  // namespace levels
