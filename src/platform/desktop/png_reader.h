#pragma once
/// A reader for the PNGs that the art's bake writes: eight bits a channel, RGB or RGBA, not interlaced. It gives the
/// same surface as the general decoder, byte for byte, in about half the time, most of which the general one spends
/// undoing the rows' filters one byte at a time. The map's picture alone took 42 ms to read.
#include <filesystem>

#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

/// How the pixels are laid out: as the general decoder lays them out, RGB24 or RGBA32 with alpha; or as a texture
/// holds them, RGB888 or ARGB8888, the same bytes as the general decoder's surface converted to that.
enum class PngLayout { AsDecoded, AsTexture };

/// The pixels of `file`; null for a PNG of any other kind, or with any chunk but its image data, its header and end
/// and a few that only describe it, and for a file that cannot be read or is not whole and sound. The general decoder
/// then reads it, and says what is wrong with it.
SurfaceHandle ReadBakedPng(const std::filesystem::path& file, PngLayout layout = PngLayout::AsDecoded);

/// The picture as ReadBakedPng reads it where it can, else as the general decoder does, in its own layout.
SurfaceHandle ReadPicture(const std::filesystem::path& file, PngLayout layout = PngLayout::AsDecoded);

}  // namespace platform::desktop
