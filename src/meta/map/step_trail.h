#pragma once
/// The marks on the path towards a step from the step before it, named "Breadcrumbs" followed by the step's level
/// so that the map greys them while the step is locked. It lays them once, when its step has been named and
/// placed.
#include <string>

#include "engine/component.h"

namespace meta {

class StepTrail : public engine::Component {
  public:
    static constexpr int MARKS = 3;
    /// Shares of the way from the step before at which the first and the last mark lie.
    static constexpr float FIRST_SHARE = 0.36f;
    static constexpr float LAST_SHARE = 0.68f;

    /// The drawing depth of the marks, under the step's own picture.
    int depth = 0;
    /// The levels of one location, for the step's place on its path.
    int levelsInPack = 50;

  protected:
    void Start() override;
};

}  // namespace meta
