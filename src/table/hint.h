#pragma once
/// The hint over the table of the very first level: it fades in when the level screen is shown and fades out ten
/// seconds later, or at once when the player skips hints ("SkipHintsOnClick" on the event bus). On any other level
/// it only answers a skip. It sits on the hint's overlay object inside the level screen.
#include <optional>

#include "engine/component.h"
#include "engine/routine.h"

namespace table {

class Level;

class Hint : public engine::Component {
  public:
    static constexpr double STAY_SECONDS = 10;
    static constexpr float FADE_IN_SECONDS = 0.3f;
    static constexpr float FADE_OUT_SECONDS = 0.2f;

    /// The level screen, looked up each time the overlay is enabled.
    engine::Ref<Level> level;

    engine::Routine HideHint(bool InstantClose);
    void SkipHints();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<engine::RoutineId> hiding_;
    /// The overlay's alpha as the scene made it, which it takes back when the screen is left.
    float sceneAlpha_ = 0;
};

}  // namespace table
