#pragma once
/// The plain fields of the player-state store under their own names, for the driver's `player` command.
#include <nlohmann/json.hpp>

namespace core {
class SocialManager;
}

namespace playtest {

nlohmann::json PlayerFields(const core::SocialManager& player);

}  // namespace playtest
