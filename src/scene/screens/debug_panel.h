#pragma once
/// The developers' panel: a strip of tools that no tap of a player reaches. The start menu keeps it hidden; a
/// developer switches it on from code.
#include "engine/object.h"
#include "engine/template.h"

namespace scene {

inline constexpr const char* DEBUG_PANEL = "DebugPanel";

/// Built hidden under `parent`; its button opens `promotion`.
engine::Object& BuildDebugPanel(engine::Object& parent, engine::Template promotion);

}  // namespace scene
