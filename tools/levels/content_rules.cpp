/*
 * Checks laid levels against the content rules and hands back every breach it finds as a line of
 * text, an empty list meaning none. BookFaults walks the book, runs LevelFaults on each level and
 * adds what only shows between levels, such as repeated layouts and neighbours of one shape.
 * LevelFaults goes through cards, mechanics and goals, then asks ReachFault, LowestWinScore and,
 * for levels laid by hand, WinnableAsLaid. ReachFault rests on one greedy play that ignores faces,
 * while WinnableAsLaid searches positions move by move. Both play on copies, so the level passed
 * in stays as it was.
 */
#include "content_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "goals.h"
#include "schedule.h"
#include "sim_table.h"
#include "table/level_content.h"
#include "table/rules/assist_search.h"
#include "table/rules/cover.h"
#include "table/rules/obstacles.h"
#include "table/rules/score.h"
#include "table/rules/uncover.h"
#include "tutorial_steps.h"

namespace levels {
namespace {

using namespace table;

bool Has(const LevelObject& level, const std::function<bool(const ItemCard&)>& test) {
    return std::ranges::any_of(level.cards, test);
}

bool IsPlainLock(StateCard s) {
    return s == StateCard::Lock;
}
// Any lock that needs a key of its own colour; the plain one is left out so that the two kinds can
// first appear on different levels.
bool IsColouredLock(StateCard s) {
    return rules::IsLock(s) && s != StateCard::Lock;
}

/// Each mechanic by the first level it may appear on.
struct Mechanic {
    const char* name;
    int first;
    std::function<bool(const LevelObject&)> present;
};

// The names have to read well in both messages of LevelFaults, "holds ... before level" and "is
// where ... first appear".
std::vector<Mechanic> Mechanics() {
    // Turns a test on one card's state into a test on a whole level. The returned lambda keeps its
    // own copy of `test` because the Mechanic outlives this call; the inner one can use a
    // reference, since Has is done before it returns.
    const auto state = [](auto test) {
        return [test](const LevelObject& l) { return Has(l, [&](const ItemCard& c) { return test(c.state); }); };
    };
    return {
        {"bonus cards", FIRST_BONUS, [](const LevelObject& l) { return !l.bonusCards.empty(); }},
        {"a blue card", FIRST_BLUE,
         [](const LevelObject& l) { return Has(l, [](const ItemCard& c) { return c.type == TypeCard::Blue; }); }},
        {"a bandage", FIRST_BANDAGE, state([](StateCard s) { return s == StateCard::Bandage; })},
        {"a streak goal", FIRST_COMBO, [](const LevelObject& l) { return l.combo > 0; }},
        {"vines", FIRST_VINE, state([](StateCard s) { return s == StateCard::Liana; })},
        {"locks", FIRST_LOCK, state(IsPlainLock)},
        {"branches", FIRST_BRANCH,
         state([](StateCard s) { return rules::StageKindOf(s) == rules::StageKind::Branch; })},
        {"chains", FIRST_CHAIN, state([](StateCard s) { return rules::StageKindOf(s) == rules::StageKind::Chain; })},
        {"coloured locks", FIRST_COLOURED_LOCK, state(IsColouredLock)},
        {"a blue streak goal", FIRST_BLUE_COMBO, [](const LevelObject& l) { return l.comboBlue; }},
    };
}

/// Plays every card it can reach, obstacles and all, faces aside; the fairies last and the last fairy only once
/// the blue card is gone. What is left on the grid is what no order reaches.
std::vector<ItemCard> PlayAllReachable(const LevelObject& level) {
    // The copies keep the order of level.cards, so an index into the result names the same card in
    // the level. ReachFault depends on that.
    std::vector<ItemCard> cards = level.cards;
    for (auto& c : cards)
        c = DealtCopy(c);
    const auto machetes = static_cast<int>(std::ranges::count(cards, StateCard::Machete, &ItemCard::state));
    rules::Vines vines{.countMachete = machetes, .currentLiana = rules::VineSegmentsAtDeal(machetes)};
    std::vector<rules::StagedCard> staged = rules::StagedCardsAtDeal(cards);
    const auto fairiesLeft = [&] {
        return std::ranges::count_if(cards, [](const ItemCard& c) { return c.OnGrid() && IsFairy(c.under); });
    };
    const auto blueLeft = [&] {
        return std::ranges::any_of(cards, [](const ItemCard& c) { return c.OnGrid() && c.type == TypeCard::Blue; });
    };
    // Each round does one thing, a bandage off or a card off the grid, then looks again from the
    // first card, because that step may have freed others. It ends when neither pass finds a card
    // to take.
    for (;;) {
        std::optional<std::size_t> pick;
        // The first pass takes free cards without a fairy, and only if there is none does the
        // second consider fairies.
        for (int pass = 0; pass < 2 && !pick; ++pass) {
            for (std::size_t i = 0; i < cards.size() && !pick; ++i) {
                if (!rules::IsFree(cards, i)) continue;
                const bool fairy = IsFairy(cards[i].under);
                if (pass == 0 && fairy) continue;
                // With two fairies left and the blue card still on the grid, one fairy may go; the
                // count is then 1 and the other waits until the blue card has left.
                if (fairy && fairiesLeft() == 1 && blueLeft()) continue;
                pick = i;
            }
        }
        if (!pick) return cards;
        ItemCard& card = cards[*pick];
        // Taking off the bandage uses up the round but leaves the card on the grid, so a later
        // round can pick it again. The stages do not step for it.
        if (card.state == StateCard::Bandage) {
            rules::TakeOffBandage(card);
            continue;
        }
        if (rules::IsKey(card.state)) {
            rules::PlayKey(cards, *pick);
        } else if (card.state == StateCard::Machete) {
            rules::PlayMachete(cards, *pick, vines);
        }
        // The stages step once for each card played, and the card leaves the grid only after its
        // key or machete has done its work.
        rules::StepStages(cards, staged, -1);
        card.LeaveGrid();
    }
}

std::string Describe(std::size_t index, const char* what) {
    return fmt::format("cards[{}], {}, can never be reached", index, what);
}

}  // namespace

// Without a colon, find gives npos and substr returns the whole description, so such a note counts
// as the shape name in full.
std::string ShapeOf(const LevelObject& level) {
    return level.description.substr(0, level.description.find(':'));
}

std::string ReachFault(const LevelObject& level) {
    const std::vector<ItemCard> left = PlayAllReachable(level);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Ordinary cards left on the grid are no fault. What a leftover card is gets read from the
        // level as laid, not from the copy, whose states the play may have changed.
        if (!left[i].OnGrid()) continue;
        if (IsFairy(level.cards[i].under)) return Describe(i, "a fairy");
        if (level.cards[i].type == TypeCard::Blue) return Describe(i, "the blue card");
        if (rules::IsKey(level.cards[i].state)) return Describe(i, "a key");
        if (level.cards[i].state == StateCard::Machete) return Describe(i, "a machete");
    }
    return {};
}

int LowestWinScore(const LevelObject& level) {
    rules::Slots onField;
    for (std::size_t i = 0; i < level.cards.size(); ++i) {
        if (level.cards[i].OnGrid()) onField.push_back(i);
    }
    // A set, because one card may lie over several fairies but is played only once. Two fairies
    // with two covering cards each, one of them shared, give three cards here, not four.
    std::set<std::size_t> covering;
    int score = 0;
    int bonus = rules::FIRST_FAIRY_BONUS;
    for (std::size_t i = 0; i < level.cards.size(); ++i) {
        if (!IsFairy(level.cards[i].under)) continue;
        score += bonus;
        // The bonus grows with each fairy, so the sum depends only on how many fairies there are,
        // not on their order.
        bonus += rules::FAIRY_BONUS_STEP;
        for (const std::size_t c : rules::SearchNuisanceCards(level.cards, onField, i)) {
            // A fairy that lies over another fairy has already been counted through its bonus.
            if (!IsFairy(level.cards[c].under)) covering.insert(c);
        }
    }
    return score + (rules::POINTS_PER_CARD + rules::POINTS_PER_STREAK_CARD) * static_cast<int>(covering.size());
}

// Depth-first search over plays, draws and bonus cards, stopping at the first win.
bool WinnableAsLaid(const LevelObject& level) {
    constexpr std::size_t MOST_POSITIONS = 2'000'000;
    std::set<std::string> seen;
    // Always answers with the low end of the range, so the table meets no chance and a position
    // leads to the same next ones every time.
    const RandomRange none = [](int from, int) { return from; };
    std::function<bool(const SimTable&)> search = [&](const SimTable& t) {
        switch (t.End()) {
            case rules::EndOfMove::Win:
                return true;
            case rules::EndOfMove::Lose:
                return false;
            case rules::EndOfMove::PlayOn:
                break;
        }
        // A position met before is not searched again: had it led to a win, the search would have
        // ended there. Past the cap every further unfinished position counts as lost, so false can
        // also mean that the search gave up.
        if (seen.size() > MOST_POSITIONS || !seen.insert(t.Key()).second) return false;
        for (const std::size_t move : t.Moves()) {
            // Each try starts from its own copy, so a failed branch leaves `t` as it was for the
            // next one.
            SimTable next = t;
            next.PlayGrid(move);
            if (search(next)) return true;
        }
        if (t.CanDraw()) {
            SimTable next = t;
            next.Draw();
            if (search(next)) return true;
        }
        if (t.HasBonus()) {
            SimTable next = t;
            next.PlayBonus();
            if (search(next)) return true;
        }
        return false;
    };
    return search(SimTable(level, {}, 0, false, none));
}

std::vector<std::string> LevelFaults(const LevelObject& level, int number) {
    std::vector<std::string> faults;
    const auto fault = [&](std::string text) { faults.push_back(fmt::format("level {}: {}", number, text)); };
    if (auto f = ContentFault(level)) fault(*f);
    for (std::size_t i = 0; i < level.cards.size(); ++i) {
        const ItemCard& a = level.cards[i];
        if (IsFairy(a.under) && a.type != TypeCard::Gold)
            fault(fmt::format("cards[{}] hides a fairy but is not gold", i));
        if (a.type == TypeCard::Gold && !IsFairy(a.under))
            fault(fmt::format("cards[{}] is gold but hides no fairy", i));
        for (std::size_t j = i + 1; j < level.cards.size(); ++j) {
            const ItemCard& b = level.cards[j];
            if (!a.OnGrid() || !b.OnGrid() || a.layer != b.layer) continue;
            // A card reaches over the neighbouring half-steps, so two cards of a layer need a
            // distance of 2 in rows or in columns. Rows 4 and 5 with columns 6 and 7 overlap; rows
            // 4 and 6 do not, whatever the columns.
            if (std::abs(Number(a.row) - Number(b.row)) <= 1 && std::abs(Number(a.column) - Number(b.column)) <= 1)
                fault(fmt::format("cards[{}] and cards[{}] of layer {} overlap", i, j, a.layer));
        }
    }
    for (const Mechanic& m : Mechanics()) {
        const bool present = m.present(level);
        if (present && number < m.first) fault(fmt::format("holds {} before level {}", m.name, m.first));
        // After its first level a mechanic may come or stay away; only the first level itself must
        // show it.
        if (!present && number == m.first) fault(fmt::format("is where {} first appear, but holds none", m.name));
    }
    if (std::ranges::count_if(level.cards, [](const ItemCard& c) { return c.type == TypeCard::Blue; }) > 1)
        fault("holds more than one blue card");
    const bool blue = Has(level, [](const ItemCard& c) { return c.type == TypeCard::Blue; });
    if (level.comboBlue && (!blue || level.combo < SHORTEST_STREAK_GOAL))
        fault("asks for a blue streak without a blue card or a streak length");
    if (blue && level.combo > 0 && !level.comboBlue)
        fault("pairs a blue card with a plain streak goal, which no text names");
    const int longest = level.comboBlue ? LONGEST_BLUE_STREAK_GOAL : LONGEST_STREAK_GOAL;
    // The goal text is compared only when the streak length has one, because TargetOf computes its
    // number from the length without a range check. A streak goal of 0 means none and goes
    // straight to the comparison.
    if (level.combo != 0 && (level.combo < SHORTEST_STREAK_GOAL || level.combo > longest))
        fault(fmt::format("streak goal {} has no text", level.combo));
    else if (level.levelTarget != TargetOf(level))
        fault(fmt::format("goal text {} does not match its goals, which call for {}", Number(level.levelTarget),
                          Number(TargetOf(level))));
    if (const std::string reach = ReachFault(level); !reach.empty()) fault(reach);
    // A threshold equal to the lowest score passes, since that win still earns the star.
    if (level.progress1Star > LowestWinScore(level))
        fault(fmt::format("a win may score {} and earn no star, below the first threshold {}", LowestWinScore(level),
                          level.progress1Star));
    if (IsTutorialLevel(number)) {
        for (const std::string& f : TutorialFaults(level, number))
            fault(f);
    }
    // The order of the test matters for speed: the search runs only for levels laid by hand.
    if (LaidByHand(number) && !WinnableAsLaid(level)) fault("is played as laid but cannot be won as laid");
    return faults;
}

std::vector<std::string> BookFaults(const LevelBook& book) {
    std::vector<std::string> faults;
    if (book.Levels.size() != static_cast<std::size_t>(LEVEL_COUNT))
        faults.push_back(fmt::format("the game holds {} levels, not {}", book.Levels.size(), LEVEL_COUNT));
    std::map<std::string, int> layouts;
    for (std::size_t i = 0; i < book.Levels.size(); ++i) {
        const LevelObject& level = book.Levels[i];
        const int number = static_cast<int>(i) + 1;
        for (auto& f : LevelFaults(level, number))
            faults.push_back(std::move(f));
        // The set sorts the cells, so two levels with the same places get the same key even if
        // their cards are listed in another order. Faces and mechanics play no part.
        std::set<std::string> cells;
        for (const ItemCard& c : level.cards) {
            if (c.OnGrid()) cells.insert(fmt::format("{}:{}:{}", c.layer, Number(c.row), Number(c.column)));
        }
        std::string key;
        for (const std::string& cell : cells)
            key += cell + ";";
        // emplace keeps the earlier entry, so if levels 3, 7 and 9 share a layout, both 7 and 9
        // are reported against level 3.
        if (const auto [at, fresh] = layouts.emplace(key, number); !fresh)
            faults.push_back(fmt::format("level {} lays the cards of level {}", number, at->second));
        if (i > 0 && ShapeOf(level) == ShapeOf(book.Levels[i - 1]))
            faults.push_back(fmt::format("levels {} and {} share the shape {}", number - 1, number, ShapeOf(level)));
    }
    for (const PackObject& pack : book.packs) {
        for (const SurpriseObject& rule : pack.cards) {
            if (pack.num < 2 && rule.surprise != SurpriseCard::None && rule.count > 0)
                faults.push_back(fmt::format("location {} has surprise cards", pack.num));
        }
    }
    return faults;
}

}  // namespace levels
