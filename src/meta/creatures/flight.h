#pragma once
/// A creature's flights over a map: from a waiting point, after a first wait of 1 s, it flies one of its paths at a
/// time, chosen at random, each flight starting a random number of seconds after the one before, for as long as
/// its object is on. Birds and the bat differ only in their numbers.
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace meta {

/// One flight: from and to a local position and scale, turned by `rotation` (degrees about z) throughout.
struct Track {
    engine::Vec3 positionStart, positionEnd, scaleStart, scaleEnd, rotation;
};
using BatPath = Track;

/// The numbers that set birds and the bat apart.
struct FlightNumbers {
    engine::Vec3 waitingPoint;
    double flightSeconds;
    /// Whole seconds between the starts of two flights, both ends included.
    int fewestSeconds, mostSeconds;
};

class Flight : public engine::Component {
  public:
    static constexpr double FIRST_WAIT = 1;

    std::vector<Track> tracks;

    /// Puts the creature at its waiting point, drops the flight under way and starts a new chain of flights.
    void EagleActivate();
    /// Parks the creature at the first path's start once a flight has ended.
    void FinishedFly();

  protected:
    explicit Flight(FlightNumbers numbers) : numbers_(numbers) {}

  private:
    engine::Routine Chain();
    void Fly(const Track& track);

    FlightNumbers numbers_;
    std::optional<engine::RoutineId> chain_;
};

}  // namespace meta
