/*
 * Gathers the player's gold, lives, boosters and magic cards from two sides: as the widgets draw
 * them and as the "player" command reports them. Both sides give a JSON object with the same four
 * fields, so a test can compare them directly. The widget side goes through one lookup that treats
 * a fully faded object as absent.
 */
#include "journeys/on_screen.h"

#include <fmt/format.h>
#include <array>

#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace playtest {
namespace {

// The level header's label must stay first, since LevelScreenFigures reads it by index 0.
constexpr std::array<std::string_view, 3> GOLD_LABELS{"LevelWindow/Header/MoneyLabel", "MapMoneyLabel",
                                                      "LocationsMoneyLabel"};
// The order here is the order of the numbers in "extra5_joker", as the order of MAGIC_CARDS is
// that of "magic_cards".
constexpr std::array<std::string_view, 2> BOOSTERS{"CardsBooster", "JokerBooster"};
constexpr std::array<std::string_view, 4> MAGIC_CARDS{"BackupMagicCard", "NextMagicCard", "TurnMagicCard",
                                                      "FreeMagicCard"};
constexpr std::string_view BOTTLE = "LevelWindow/Header/Bottle";
constexpr std::string_view BOTTLE_PREFIX = "bottle_";

engine::Object* Drawn(Driver& game, std::string_view name) {
    engine::Object* object = game.app().scene().Find(name);
    return object && object->WorldAlpha() > 0 ? object : nullptr;
}

/// A badge's count, 0 when the badge or its number is not drawn.
int BadgeCount(Driver& game, std::string_view row, std::string_view button) {
    // For example "LevelWindow/Boosters/JokerBooster/Info/Count". A drawn count must start with a
    // number, or std::stoi throws.
    const auto text = ShownText(game, fmt::format("LevelWindow/{}/{}/Info/Count", row, button));
    return text ? std::stoi(*text) : 0;
}

}  // namespace

std::optional<std::string> ShownText(Driver& game, std::string_view name) {
    engine::Object* object = Drawn(game, name);
    const auto* label = object ? object->Get<engine::Label>() : nullptr;
    if (!label) return std::nullopt;
    return label->ShownText();
}

std::optional<std::string> ShownGold(Driver& game) {
    for (const std::string_view name : GOLD_LABELS)
        if (auto text = ShownText(game, name)) return text;
    return std::nullopt;
}

nlohmann::json LevelScreenFigures(Driver& game) {
    nlohmann::json figures;
    const auto gold = ShownText(game, GOLD_LABELS[0]);
    // Gold that is not drawn becomes null, not 0, so a hidden label cannot pass for an empty
    // purse.
    figures["gold"] = gold ? nlohmann::json(std::stoi(*gold)) : nlohmann::json();
    engine::Object* bottle = Drawn(game, BOTTLE);
    const auto* sprite = bottle ? bottle->Get<engine::Sprite>() : nullptr;
    // The lives are read from the picture's name: "bottle_3" loses its prefix and gives 3. A
    // bottle that is not drawn or has another sprite gives null.
    figures["life"] = sprite && sprite->name.starts_with(BOTTLE_PREFIX)
                          ? nlohmann::json(std::stoi(sprite->name.substr(BOTTLE_PREFIX.size())))
                          : nlohmann::json();
    figures["extra5_joker"] = nlohmann::json::array();
    for (const std::string_view booster : BOOSTERS)
        figures["extra5_joker"].push_back(BadgeCount(game, "Boosters", booster));
    figures["magic_cards"] = nlohmann::json::array();
    for (const std::string_view card : MAGIC_CARDS)
        figures["magic_cards"].push_back(BadgeCount(game, "MagicCards", card));
    return figures;
}

nlohmann::json PlayerFigures(Driver& game) {
    const nlohmann::json player = game.Run("player");
    nlohmann::json figures;
    for (const char* field : {"gold", "life", "extra5_joker", "magic_cards"})
        figures[field] = player[field];
    return figures;
}

}  // namespace playtest
