#pragma once
/// The surprise rules of one location: which enemy cards the deal may place and how many stock cards a Steal
/// card takes.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "table/card_vocabulary.h"

namespace table {

/// Levels per location, for finding a level's surprise rules.
constexpr int LEVELS_IN_PACK = 50;

struct SurpriseObject {
    /// Rules of kind `None` place nothing.
    SurpriseCard surprise = SurpriseCard::None;
    /// How many eligible grid cards the placement examines for this rule.
    int count = 0;
    /// Chance in percent that an examined card becomes a surprise card.
    int persentEmergence = 0;
    /// Stock cards a Steal card turns onto the pile when it is played.
    int countStollenCards = 0;
};

struct PackObject {
    std::string description{};
    /// The 1-based location the rules apply to.
    int num = 0;
    std::vector<SurpriseObject> cards{};
};

/// The first rules whose location is that of the 0-based level, if any.
const PackObject* PackFor(std::span<const PackObject> packs, int curLevel, int levelsInPack = LEVELS_IN_PACK);

/// How many stock cards a Steal card takes: the first Steal rule with a count above 0 decides.
std::optional<int> StolenCardCount(const PackObject& pack);

}  // namespace table
