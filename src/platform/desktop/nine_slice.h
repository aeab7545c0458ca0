#pragma once
/// Cuts a sliced picture into nine pieces: the corners keep the size of their borders, the edges stretch along
/// their length and the centre fills the rest, so a panel or button can take any size without smearing its frame.
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/canvas_mapping.h"

namespace platform::desktop {

struct SlicePiece {
    PixelRect source;
    PixelRect target;
};

/// `sourceBorder` is in pixels of the source, `targetBorder` in pixels of the target. Where the target is too
/// small for its borders they shrink in proportion; pieces of no size are left out.
std::vector<SlicePiece> NineSlice(const PixelRect& source, const engine::Border& sourceBorder, const PixelRect& target,
                                  const engine::Border& targetBorder);

}  // namespace platform::desktop
