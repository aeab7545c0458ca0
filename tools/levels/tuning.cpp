/*
 * Rates a level by playing many seeded deals of it on several threads, then fits the level to the
 * results. MeasureLevel gathers wins and their scores, TuneStock calls it again and again while
 * bisecting on the stock size, and SetStars turns a list of winning scores into three rising
 * thresholds. Seeds come from the level and deal numbers, so a measurement repeats exactly and
 * does not depend on how threads are scheduled.
 */
#include "tuning.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "content_rules.h"
#include "level_design.h"
#include "sim_player.h"

namespace levels {
namespace {

// With 240 deals one win shifts the rate by about 0.42 points, which is as fine as the search can
// see.
constexpr int SEARCH_DEALS = 240;
constexpr int THREADS = 3;
constexpr int STAR_STEP = 50;
constexpr double SECOND_STAR_SHARE = 0.5;
constexpr double THIRD_STAR_SHARE = 0.2;

}  // namespace

Measure MeasureLevel(const table::LevelObject& level, std::span<const table::PackObject> packs, int number,
                     std::uint64_t seed, int deals) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(deals));
    const bool shuffled = Shuffled(number);
    // Each worker takes every third deal, the second one 1, 4, 7 and so on, and writes only to
    // those slots, so no lock is needed.
    const auto play = [&](int first) {
        for (int k = first; k < deals; k += THREADS) {
            outcomes[static_cast<std::size_t>(k)] =
                PlayDeal(level, packs, number - 1, shuffled,
                         MixSeed(seed, static_cast<std::uint64_t>(number), static_cast<std::uint64_t>(k)));
        }
    };
    {
        // The inner block ends the jthreads' life, which joins them before the outcomes are read.
        std::vector<std::jthread> workers;
        for (int t = 1; t < THREADS; ++t)
            workers.emplace_back(play, t);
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
    // The high end is measured before the low one so that either early return leaves the level
    // holding the stock whose rate it returns.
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
    // With a target of 50 and a band low of 40, rates of 48 and 55 pick the smaller stock: it
    // misses by 2 instead of 5 and is at least 45.
    const bool lowNearer = band.target - lowRate < highRate - band.target && lowRate >= band.low + 5;
    // Set again because the last stock tried need not be the chosen one.
    SetStock(level, lowNearer ? low : high, faces);
    return lowNearer ? lowRate : highRate;
}

void SetStars(table::LevelObject& level, std::vector<int> winScores) {
    // Rounds down to a step of 50, so 1230 becomes 1200, and never goes below 50.
    level.progress1Star = std::max(LowestWinScore(level) / STAR_STEP * STAR_STEP, STAR_STEP);
    std::ranges::sort(winScores);
    // The threshold among the scores won whose share of wins at or above it comes nearest the share asked for.
    const auto threshold = [&](double share, int above) {
        // Used when no winning score lies above the previous star, as with an empty list.
        int best = above + STAR_STEP;
        double bestMiss = 2;
        for (std::size_t k = 0; k < winScores.size(); ++k) {
            // Of equal scores only the first counts, since from there on the sorted list holds all
            // wins at or above that score: index 5 of 10 gives 0.5.
            if (winScores[k] <= above || (k > 0 && winScores[k] == winScores[k - 1])) continue;
            const double reached = static_cast<double>(winScores.size() - k) / static_cast<double>(winScores.size());
            if (std::abs(reached - share) < bestMiss) {
                bestMiss = std::abs(reached - share);
                best = winScores[k];
            }
        }
        return best;
    };
    level.progress2Star = threshold(SECOND_STAR_SHARE, level.progress1Star);
    level.progress3Star = threshold(THIRD_STAR_SHARE, level.progress2Star);
}

}  // namespace levels
