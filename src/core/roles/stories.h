#pragma once
/// The story player as the start menu sees it: Play of a new player opens the first story, and the start menu
/// shows the story journal's button once a story has been shown. The player itself lives with the meta-game.
#include "engine/component.h"
#include "engine/object.h"

namespace core {

class Stories : public engine::Component {
  public:
    /// The story journal's button.
    engine::Ref<engine::Object> storyJournalButton;

    /// Opens story `index` when the term store's language is a story language; otherwise story 0 starts level 1
    /// at once and any other story does nothing.
    virtual void Show(int index) = 0;
};

}  // namespace core
