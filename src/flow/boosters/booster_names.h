#pragma once
/// The seven buttons of the booster row, by object name: price field, item name of their requests, analytics
/// names and counters, and, for the five removers, the block flag of the level screen and the obstacle states
/// whose absence blocks them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/player/social_manager.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "table/card_vocabulary.h"
#include "table/level.h"

namespace flow {

class Booster;

/// The obstacle states, by number, whose presence on any card keeps a remover shown.
struct StateSpan {
    table::StateCard first, last;
};

struct BoosterButtonKind {
    std::string_view objectName;
    int core::SocialManager::*price;
    std::string_view itemName;
    /// One tap's effect on the level in play.
    void (*effect)(Booster&);
    std::string_view analyticsName;
    std::int32_t online::DevtodevTarnwick::*counter;
    /// Removers only: the level screen's block flag.
    bool table::Level::*blocked;
    std::array<StateSpan, 2> keepsShown;
    std::string_view resourceCurrency;
};

using table::StateCard;

const std::array<BoosterButtonKind, 7>& BoosterButtons();

/// The row of the button named `objectName`, or nullptr.
const BoosterButtonKind* BoosterButtonNamed(std::string_view objectName);

}  // namespace flow
