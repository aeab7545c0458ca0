#pragma once
/// Shows the story journal's button on its screen once a story has been opened, each time the screen shows.
#include "engine/component.h"
#include "engine/object.h"

namespace meta {

class StoryJournalShow : public engine::Component {
  public:
    engine::Ref<engine::Object> button;

  protected:
    void OnEnable() override;
};

}  // namespace meta
