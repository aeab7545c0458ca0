#pragma once
/// A label of the level screen's star bar that tells, on the first seven levels, the score needed for one, two or
/// three stars; which of the three is told by the label object's name.
#include <string>

#include "engine/component.h"
#include "table/level.h"

namespace flow {

class HelpStars : public engine::Component {
  public:
    engine::Ref<table::Level> level;
    int progress = 0;
    std::string helpText;
    std::string helpStar;

    void ShowHelpText();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    /// The label's text as the scene gave it, which later levels show again.
    std::string sceneText_;
};

}  // namespace flow
