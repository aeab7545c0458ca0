#pragma once
/// The in-level tutorial as the level screen and the cards see it: whether a step is on show, what it highlights,
/// and the calls that open and close its steps. The tutorial itself lives with the meta-game.
#include "core/roles/tutorial.h"
#include "engine/object.h"

namespace table {

class LevelTutorial : public core::Tutorial {
  public:
    /// What the step on show highlights.
    enum class ETypeObject { card = 0, booster = 1 };

    /// Shown while a step is displayed.
    engine::Ref<engine::Object> container;
    bool isTutorialActive = false;
    ETypeObject typeObject = ETypeObject::card;

    /// Shows the current tutorial level's first step once no story, window or map covers the level.
    virtual void OpenTutorial() = 0;
    /// Whether the step on show on that 1-based level closes by a tap on its highlighted card.
    virtual bool ClosingByCard(int level) const = 0;
    /// Fades the step on show out and goes on to the next one; nothing without a step on show.
    virtual void CloseTutorial() = 0;
};

}  // namespace table
