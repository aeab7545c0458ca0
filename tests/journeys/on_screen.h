#pragma once
// What the player sees of the balance: the header's gold, the lives bottle and the count badges of the boosters
// and magic cards, read from the drawn widgets of the open scene, in the shape of the "player" command's fields.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// The text of the first drawn label of that name or path: active and not faded out; none when nothing shows it.
std::optional<std::string> ShownText(Driver& game, std::string_view name);
/// The gold of whichever header is drawn: the level screen's, the map's or the locations screen's.
std::optional<std::string> ShownGold(Driver& game);
/// The level screen's figures: "gold", "life" from its bottle, "extra5_joker" and "magic_cards" from the count
/// badges (0 where no badge shows a count).
nlohmann::json LevelScreenFigures(Driver& game);
/// The same fields of the "player" command.
nlohmann::json PlayerFigures(Driver& game);

}  // namespace playtest
