/*
 * Answers each question about a level or location from its number alone, using small tables and
 * remainders. Nothing is stored between calls, so callers get the same plan in whatever order they
 * ask.
 */
#include "schedule.h"

#include <algorithm>
#include <array>

namespace levels {
namespace {

// Holds the `FIRST_` levels from `FIRST_BONUS` to `FIRST_CHAIN`; moving one of those means
// changing this list too.
constexpr std::array TUTORIAL_LEVELS{1, 2, 6, 7, 8, 12, 15, 21, 26, 34, 39};
constexpr int LAST_HAND_LAID = 4;
constexpr int FIRST_SHUFFLED = 5;
constexpr int PLAIN_DIFFICULTY_UP_TO = 6;
constexpr int DIFFICULTIES = 3;

struct BandRow {
    int low, high, target, firstLocationTarget;
};
constexpr std::array<BandRow, DIFFICULTIES> BANDS{{{70, 95, 82, 87}, {50, 75, 62, 67}, {30, 55, 42, 47}}};

}  // namespace

bool IsTutorialLevel(int level) {
    return std::ranges::find(TUTORIAL_LEVELS, level) != TUTORIAL_LEVELS.end();
}

bool LaidByHand(int level) {
    return level <= LAST_HAND_LAID || IsTutorialLevel(level);
}

// With hand-laid levels ending at 4 and shuffling starting at 5, this is the exact opposite of
// `LaidByHand`; the two constants must move together.
bool Shuffled(int level) {
    return level >= FIRST_SHUFFLED && !IsTutorialLevel(level);
}

int Difficulty(int level) {
    if (level <= PLAIN_DIFFICULTY_UP_TO) return 1;
    switch (level % DIFFICULTIES) {
        case 0:
            return 3;
        case 2:
            return 2;
        default:
            return 1;
    }
}

Band BandFor(int level) {
    // Level 50 has difficulty 2 and aims at 67; level 53, past the first location, aims at 62.
    const BandRow& row = BANDS[static_cast<std::size_t>(Difficulty(level) - 1)];
    return {.low = row.low,
            .high = row.high,
            .target = level <= LEVELS_PER_LOCATION ? row.firstLocationTarget : row.target};
}

std::vector<table::SurpriseObject> SurprisesOf(int location) {
    using table::SurpriseCard;
    if (location < 2) return {};
    // Mix cards first, Steal cards from the third location, both growing in number and chance.
    std::vector<table::SurpriseObject> rules;
    // Whole-number division adds a card every three locations: 1 at location 2, 2 at location 5, 3
    // at location 8.
    const int mixCount = 1 + (location - 2) / 3;
    rules.push_back({.surprise = SurpriseCard::Mix,
                     .count = mixCount,
                     .persentEmergence = 20 + 3 * location,
                     .countStollenCards = 0});
    if (location >= 3) {
        rules.push_back({.surprise = SurpriseCard::Steal,
                         .count = 1 + (location - 3) / 4,
                         .persentEmergence = 15 + 3 * location,
                         .countStollenCards = location < 7 ? 1 : 2});
    }
    return rules;
}

}  // namespace levels
