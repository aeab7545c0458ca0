#pragma once
/// The tutorial's overlay on the level screen: the dimmer that a lifted card or button rises above, the popup with
/// its words, and the hand and the arrow that point.
namespace table {
class Level;
}

namespace scene {

void BuildTutorialOverlay(table::Level& level);

}  // namespace scene
