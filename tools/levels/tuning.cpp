#include "tuning.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "content_rules.h"
#include "level_design.h"
#include "sim_player.h"

namespace levels {
namespace {

constexpr int SEARCH_DEALS = 240;
constexpr int THREADS = 3;
constexpr int STAR_STEP = 50;
constexpr double SECOND_STAR_SHARE = 0.5;
constexpr double THIRD_STAR_SHARE = 0.8;

int RoundTo(int value, int step) {
    return (value + step / 2) / step * step;
}

}  // namespace

Measure MeasureLevel(const table::LevelObject& level, std::span<const table::PackObject> packs, int number,
                     std::uint64_t seed, int deals) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(deals));
    const bool shuffled = Shuffled(number);
    const auto play = [&](int first) {
        for (int k = first; k < deals; k += THREADS) {
            outcomes[static_cast<std::size_t>(k)] =
                PlayDeal(level, packs, number - 1, shuffled,
                         MixSeed(seed, static_cast<std::uint64_t>(number), static_cast<std::uint64_t>(k)));
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < THREADS; ++t) workers.emplace_back(play, t);
        play(0);
    }
    Measure m{.deals = deals, .wins = 0, .winScores = {}};
    for (const Outcome& o : outcomes) {
        if (!o.won) continue;
        ++m.wins;
        m.winScores.push_back(o.score);
    }
    return m;
}

double TuneStock(table::LevelObject& level, std::span<const table::PackObject> packs, int number, std::uint64_t seed,
                 const Band& band) {
    const std::uint64_t faces = MixSeed(seed, static_cast<std::uint64_t>(number), 1);
    const auto rateWith = [&](int stock) {
        SetStock(level, stock, faces);
        return MeasureLevel(level, packs, number, seed, SEARCH_DEALS).Rate();
    };
    int low = 1;
    int high = MOST_STOCK;
    double highRate = rateWith(high);
    if (highRate < band.target) return highRate;
    double lowRate = rateWith(low);
    if (lowRate >= band.target) return lowRate;
    // The rate rises with the stock: find the first stock that reaches the target.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        const double rate = rateWith(mid);
        if (rate >= band.target) {
            high = mid;
            highRate = rate;
        } else {
            low = mid;
            lowRate = rate;
        }
    }
    const bool lowNearer = band.target - lowRate < highRate - band.target && lowRate >= band.low + 5;
    SetStock(level, lowNearer ? low : high, faces);
    return lowNearer ? lowRate : highRate;
}

void SetStars(table::LevelObject& level, std::vector<int> winScores) {
    const int lowest = LowestWinScore(level);
    level.progress1Star = std::max(lowest / STAR_STEP * STAR_STEP, STAR_STEP);
    std::ranges::sort(winScores);
    const auto at = [&](double share) {
        if (winScores.empty()) return 0;
        const auto k = static_cast<std::size_t>(std::floor(share * static_cast<double>(winScores.size())));
        return winScores[std::min(k, winScores.size() - 1)];
    };
    level.progress2Star = std::max(RoundTo(at(SECOND_STAR_SHARE), STAR_STEP), level.progress1Star + STAR_STEP);
    level.progress3Star = std::max(RoundTo(at(THIRD_STAR_SHARE), STAR_STEP), level.progress2Star + STAR_STEP);
}

}  // namespace levels
