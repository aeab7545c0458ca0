#pragma once
/// The video ads and offers as a level asks for them: an interstitial at the deal of some levels, and the offer
/// check seven seconds into later ones. Both live with the shop.
#include "engine/component.h"

namespace table {

class Interstitials : public engine::Component {
  public:
    /// Shows an interstitial when one becomes ready soon, unless ads were removed.
    virtual void ShowVideo() = 0;
};

class Offers : public engine::Component {
  public:
    /// Shows the first offer that may be shown; true when one was.
    virtual bool TryActivateOffer() = 0;
};

}  // namespace table
