#pragma once
/// The level's exit window "ExitWindow": asks whether to give the level up, which costs a life. Staying closes it
/// without its close event; giving up closes it with the event, on which the level screen ends the attempt.
#include "engine/template.h"

namespace scene {

engine::Template ExitWindowTemplate();

}  // namespace scene
