#include "core/player/life_regeneration.h"

#include <algorithm>

namespace core {
namespace {

constexpr Lives Full(int life) {
    return {life, 0, 0};
}

}  // namespace

Lives RegenerateLives(Lives lives, int change, int now) {
    int n = lives.life;
    if (change < 0) n = std::max(lives.life + change, 0);
    if (change > 0) n = std::min(lives.life + change, MAX_LIFE);
    // A count above the maximum is kept as it is when nothing is spent or added.
    if (n >= MAX_LIFE) return Full(n);
    if (lives.life_time == 0) return {n, now, LIFE_REFILL_SECONDS};

    const long long elapsed = static_cast<long long>(now) - lives.life_time;
    if (elapsed < 0) return {n, now, LIFE_REFILL_SECONDS};
    const long long gained = elapsed / LIFE_REFILL_SECONDS;
    if (n + gained >= MAX_LIFE) return Full(MAX_LIFE);
    return {n + static_cast<int>(gained), lives.life_time + static_cast<int>(gained) * LIFE_REFILL_SECONDS,
            LIFE_REFILL_SECONDS - static_cast<int>(elapsed % LIFE_REFILL_SECONDS)};
}

}  // namespace core
