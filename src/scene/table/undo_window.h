#pragma once
/// The window that asks before a move is taken back for gold: the price on a gold badge, and a button that pays.
#include "engine/template.h"

namespace scene {

engine::Template UndoWindowTemplate();

}  // namespace scene
