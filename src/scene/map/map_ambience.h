#pragma once
/// The ambient life of each place's map: thistledown seeds drifting over every place, and the creatures that fly
/// over some of them (a gull over the seashore, an eagle over the mountain pass, a bat over the mushroom hollow).
#include <vector>

#include "engine/object.h"

namespace scene {

/// One animation object per place, all hidden; the map shows the one of the place on show.
std::vector<engine::Ref<engine::Object>> BuildMapAmbience(engine::Object& container, int places);

}  // namespace scene
