#pragma once
/// The four magic cards by index: aside, next card, face-up and obstacles remover, with the names and counters
/// under which analytics counts their use.
#include <array>
#include <cstdint>
#include <string_view>

#include "online/analytics/devtodev_tarnwick.h"

namespace flow {

struct MagicKind {
    std::string_view analyticsName;
    std::int32_t online::DevtodevTarnwick::*counter;
};

inline constexpr int ASIDE = 0;
inline constexpr int NEXT_CARD = 1;
inline constexpr int FACE_UP = 2;
inline constexpr int OBSTACLES_REMOVER = 3;

inline constexpr std::array<MagicKind, 4> MAGIC_KINDS{{
    {"Aside", &online::DevtodevTarnwick::aside},
    {"Next card", &online::DevtodevTarnwick::next_card},
    {"Face-up", &online::DevtodevTarnwick::faceup},
    {"Obstacles remover", &online::DevtodevTarnwick::obstacles_remover},
}};

}  // namespace flow
