#pragma once
/// What the driver's table commands need of the level screen: its plain fields, the card objects by slot, and a
/// deal of any level.
#include <nlohmann/json.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace table {
class Level;
}

namespace playtest {

/// The level screen, shown or not.
table::Level* LevelScreen(const engine::Scene& scene);
/// The plain fields of the level screen under their own names, and `cards`: each slot's fields with `enabled`.
nlohmann::json TableFields(const table::Level& level);
/// The object of a card slot, or of a bonus card; nullptr when there is none.
engine::Object* CardObject(const table::Level& level, int index, bool bonus);
/// Leaves whatever screen is shown and deals level `number`, counted from 1.
void DealLevel(engine::Scene& scene, table::Level& level, int number);

}  // namespace playtest
