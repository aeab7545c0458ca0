#pragma once
/// The background pictures of the locations and levels, by name: the map shows one a location, the level screen
/// one for every ten levels.
#include <string>
#include <vector>

#include "engine/component.h"

namespace core {

class FonesKeeper : public engine::Component {
  public:
    std::vector<std::string> fones;
};

}  // namespace core
