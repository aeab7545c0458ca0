/*
 * Cuts source and target into three spans along each axis, then pairs the spans of the same row
 * and column, so that each piece says which part of the picture fills which part of the target.
 */
#include "platform/desktop/nine_slice.h"

#include <array>

namespace platform::desktop {

namespace {

/// Three spans along one axis: the first border, the stretched middle, the last border.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    // Borders of 30 and 10 in a length of 20 are scaled by 20 / 40 to 15 and 5; from 0 the cuts
    // are then 0, 15, 15 and 20, leaving no middle. The second test prevents a division by zero.
    if (first + last > length && first + last > 0) {
        const float shrink = length / (first + last);
        first *= shrink;
        last *= shrink;
    }
    return {start, start + first, start + length - last, start + length};
}

}  // namespace

std::vector<SlicePiece> NineSlice(const PixelRect& source, const engine::Border& sourceBorder, const PixelRect& target,
                                  const engine::Border& targetBorder) {
    // Pixels run downwards, so the top border comes first along y.
    const auto sx = Cuts(source.x, source.w, sourceBorder.left, sourceBorder.right);
    const auto sy = Cuts(source.y, source.h, sourceBorder.top, sourceBorder.bottom);
    const auto tx = Cuts(target.x, target.w, targetBorder.left, targetBorder.right);
    const auto ty = Cuts(target.y, target.h, targetBorder.top, targetBorder.bottom);
    std::vector<SlicePiece> pieces;
    pieces.reserve(9);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SlicePiece piece{{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]},
                                   {tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]}};
            // Zero borders or a squeezed-out middle give empty spans, so fewer than nine pieces
            // may come back.
            if (piece.source.w > 0 && piece.source.h > 0 && piece.target.w > 0 && piece.target.h > 0)
                pieces.push_back(piece);
        }
    return pieces;
}

}  // namespace platform::desktop
