#include "sim_player.h"

#include <algorithm>

#include "platform/device.h"
#include "sim_table.h"
#include "table/rules/play_rule.h"

namespace levels {
namespace {

using namespace table;

/// How far the player follows a run of visible fitting cards.
constexpr int LOOKAHEAD = 7;
/// Chance in percent that a fitting card is played without looking ahead.
constexpr int CARELESS_PERCENT = 12;
/// The worth of a play that would free the last fairy with a goal unmet, which loses at once.
constexpr double LOSING_MOVE = -1000;
constexpr double UNCOVER_WORTH = 0.4;
constexpr double FAIRY_WORTH = 0.6;
constexpr double TOOL_WORTH = 1.5;
constexpr double BLUE_WORTH = 2.0;

bool IsTool(StateCard state) {
    return state == StateCard::Machete || rules::IsKey(state);
}

/// The longest run of plays from `pile` over the free, visible cards, with `gone` marking cards played on the way.
int LongestRun(const SimTable& t, int pile, std::vector<char>& gone, int depth) {
    if (depth == 0) return 0;
    int best = 0;
    const auto& cards = t.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (gone[i] || !cards[i].OnGrid() || rules::BlocksCard(cards[i].state)) continue;
        if (cards[i].state == StateCard::Bandage) continue;
        const bool covered =
            std::ranges::any_of(t.Above(i), [&](std::size_t j) { return cards[j].OnGrid() && !gone[j]; });
        if (covered) continue;
        // A card whose face is still hidden cannot be planned for.
        if (!t.FaceSeen(i) || !rules::CanPlay(cards[i].value, pile)) continue;
        gone[i] = 1;
        best = std::max(best, 1 + LongestRun(t, cards[i].value, gone, depth - 1));
        gone[i] = 0;
        if (best >= depth) break;
    }
    return best;
}

int Uncovers(const SimTable& t, std::size_t slot) {
    int count = 0;
    const auto& cards = t.cards();
    for (const std::size_t below : t.Beneath(slot)) {
        if (!cards[below].OnGrid()) continue;
        const bool alone =
            std::ranges::all_of(t.Above(below), [&](std::size_t j) { return j == slot || !cards[j].OnGrid(); });
        if (alone) ++count;
    }
    return count;
}

double Worth(const SimTable& t, std::size_t slot) {
    const ItemCard& card = t.cards()[slot];
    const auto& score = t.score();
    const bool lastFairy = IsFairy(card.under) && score.countPrizeCard == 1;
    if (lastFairy) {
        rules::ScoreState after = score;
        rules::CalculationScore(after, t.level(), card);
        if (!rules::GoalsMet(after, t.level())) return LOSING_MOVE;
    }
    std::vector<char> gone(t.cards().size(), 0);
    gone[slot] = 1;
    double worth = 1 + LongestRun(t, card.value, gone, LOOKAHEAD);
    worth += UNCOVER_WORTH * Uncovers(t, slot);
    if (IsFairy(card.under)) worth += FAIRY_WORTH;
    if (IsTool(card.state)) worth += TOOL_WORTH;
    if (card.type == TypeCard::Blue) worth += BLUE_WORTH;
    return worth;
}

}  // namespace

Outcome PlayDeal(const LevelObject& level, std::span<const PackObject> packs, int curLevel, bool shuffled,
                 std::uint64_t seed) {
    platform::Random random(seed);
    const RandomRange range = RangeOf(random);
    SimTable t(level, packs, curLevel, shuffled, range);
    for (;;) {
        switch (t.End()) {
            case rules::EndOfMove::Win:
                return {.won = true, .score = t.FinalScore()};
            case rules::EndOfMove::Lose:
                return {};
            case rules::EndOfMove::PlayOn:
                break;
        }
        const std::vector<std::size_t> moves = t.Moves();
        std::vector<std::size_t> plain;
        std::vector<std::size_t> bandaged;
        for (const std::size_t m : moves) {
            (t.cards()[m].state == StateCard::Bandage ? bandaged : plain).push_back(m);
        }
        if (!plain.empty()) {
            std::vector<double> worth;
            for (const std::size_t m : plain)
                worth.push_back(Worth(t, m));
            std::vector<std::size_t> sound;
            for (std::size_t k = 0; k < plain.size(); ++k) {
                if (worth[k] > LOSING_MOVE) sound.push_back(k);
            }
            const bool otherMove = !bandaged.empty() || t.CanDraw() || t.HasBonus();
            if (!sound.empty() || !otherMove) {
                std::size_t pick = sound.empty() ? 0 : sound.front();
                if (!sound.empty() && random.Range(0, 100) < CARELESS_PERCENT) {
                    pick = sound[static_cast<std::size_t>(random.Range(0, static_cast<int>(sound.size())))];
                } else {
                    for (const std::size_t k : sound) {
                        if (worth[k] > worth[pick]) pick = k;
                    }
                }
                t.PlayGrid(plain[pick]);
                continue;
            }
        }
        // Stuck: a fitting bandaged card first, whose bandage comes off as the stock turns; then a bare draw; a
        // bonus card only once the stock is empty.
        if (!bandaged.empty()) {
            t.PlayGrid(bandaged.front());
        } else if (t.CanDraw()) {
            t.Draw();
        } else if (t.HasBonus()) {
            t.PlayBonus();
        } else {
            return {};
        }
    }
}

}  // namespace levels
