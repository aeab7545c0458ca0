#pragma once
/// Resizes a picture once, with a filter that averages what it shrinks and blends what it grows, so that sprites
/// stay smooth at any window size and the per-frame copies need no scaling.
#include "engine/draw_list.h"
#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

/// A new RGBA surface of the given size; transparent edges do not darken, as colours are blended by their alpha.
/// With nine-slice borders each slice is scaled on its own, so that no colour bleeds across a slice line when the
/// slices are later stretched apart. The borders are in pixels of the picture at `bordersOf` pixels, of which the
/// source may be a smaller bake (its own size when a side is 0), and the slice lines fall where they would in a
/// scaling of that one. A large picture is scaled in `bands` of rows at once, each on a thread of its own (0 lets its
/// size choose); the pixels are the same for any count. Returns null when SDL cannot make the surface.
SurfaceHandle ScaleImage(SDL_Surface& source, int width, int height, const engine::Border& border = {}, int bands = 0,
                         SDL_Point bordersOf = {});

}  // namespace platform::desktop
