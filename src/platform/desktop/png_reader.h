#pragma once
/// A reader for the PNGs that the art's bake writes: eight bits a channel, RGB or RGBA, not interlaced. It gives the
/// same surface as the general decoder, byte for byte, in about half the time, most of which the general one spends
/// undoing the rows' filters one byte at a time. The map's picture alone took 42 ms to read.
#include <filesystem>

#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

/// The pixels of `file` in an RGB24 surface, or RGBA32 when it has alpha; null for a PNG of any other kind, or with
/// any chunk but its image data, its header and end and a few that only describe it, and for a file that cannot be
/// read or is not whole and sound. The general decoder then reads it, and says what is wrong with it.
SurfaceHandle ReadBakedPng(const std::filesystem::path& file);

/// The picture as ReadBakedPng reads it where it can, else as the general decoder does.
SurfaceHandle ReadPicture(const std::filesystem::path& file);

}  // namespace platform::desktop
