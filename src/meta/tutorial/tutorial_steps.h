#pragma once
/// The steps of the in-level tutorial: on which level, what each step lifts above the dimmer, what it says, where
/// its popup stands and how it closes. A level's tutorial ends when its last step closes.
#include <span>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class Object;
}
namespace table {
class Level;
}

namespace meta::tutorial {

enum class Target { Card, BonusCard, Button };
/// How the step's pointers show: by card shows the arrow, a dimmer step on a card the hand, on a button both.
enum class Closes { ByCard, Dimmer };

struct Step {
    int level;
    int step;
    Target target;
    /// The card's index for a card or a bonus card.
    int index;
    /// The level screen's field of a button.
    engine::Ref<engine::Object> table::Level::*button;
    const char* term;
    engine::Vec3 popup;
    Closes closes;
    /// Seconds of real time between the arrow and the rest of the step.
    float liftDelay = 0;
};

/// Every step of every tutorial level, by level and step.
std::span<const Step> Steps();
/// The step of a level, or nullptr when it has none by that number.
const Step* FindStep(int level, int step);
/// The number of steps of a level's tutorial; 0 for a level without one.
int StepCount(int level);
/// The levels that have a tutorial, in order.
std::span<const int> TutorialLevels();

}  // namespace meta::tutorial
