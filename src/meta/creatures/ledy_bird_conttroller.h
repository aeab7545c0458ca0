#pragma once
/// A ladybird set free from a fairy card: it picks a random heading, turns toward it little by little, crawls
/// away and is gone after a while, or as soon as it leaves the level's area.
#include "engine/component.h"

namespace meta {

class LedyBirdConttroller : public engine::Component {
  public:
    static constexpr float TURN_FACTOR = 0.05f;
    /// In the ladybird's own units a second, which its scale makes into table units.
    static constexpr float SPEED = 0.3f;
    static constexpr double LIFETIME_SECONDS = 7;
    static constexpr int HEADINGS = 360;
    static constexpr std::string_view LEVEL_AREA_TAG = "LevelCollider";

    float heading = 0;

  protected:
    void Start() override;
    void Update() override;

  private:
    double age_ = 0;
};

}  // namespace meta
