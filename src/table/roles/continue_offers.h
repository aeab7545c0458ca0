#pragma once
/// The continue window as the level screen fills it when the moves run out: which offers it shows. The window
/// itself lives with the level flow.
#include "engine/component.h"

namespace table {

class ContinueOffers : public engine::Component {
  public:
    /// `isFreeON` asks for the offers that also free obstacles; `isEvenCountLoose` picks the second set of each.
    virtual void PackSet(bool isFreeON, bool isEvenCountLoose) = 0;
};

}  // namespace table
