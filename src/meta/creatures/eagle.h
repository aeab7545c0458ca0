#pragma once
/// A bird over a map ("Gull", "Eagle"): flights of 10 s, one starting every 10 to 19 s, its wings flapping all the
/// while; it restarts when it is created and whenever the place it belongs to is shown.
#include "engine/widgets/animation/named_animation.h"
#include "meta/creatures/flight.h"

namespace meta {

class Eagle : public Flight {
  public:
    static constexpr std::string_view FLAP = "Flap";

    Eagle() : Flight({{-10, -5, 1}, 10, 10, 19}) {}

    bool isEagle = false;
    engine::Ref<engine::NamedAnimation> animator;

  protected:
    void Start() override;
    void Update() override;
};

/// The bat over a map: flights of 5 s, one starting every 5 to 14 s; it restarts whenever its object is shown.
class Bat : public Flight {
  public:
    Bat() : Flight({{-14.55f, -0.95f, 1}, 5, 5, 14}) {}

  protected:
    void OnEnable() override { EagleActivate(); }
};

/// On a place's animation: restarts the named bird whenever the place is shown.
class MapBirdActivate : public engine::Component {
  public:
    explicit MapBirdActivate(std::string birdName = "Gull") : bird(std::move(birdName)) {}
    std::string bird;

  protected:
    void OnEnable() override;
};

}  // namespace meta
