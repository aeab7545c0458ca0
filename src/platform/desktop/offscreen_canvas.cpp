/*
 * Paints draw lists through SDL's software renderer into a 32-bit surface, which can then be saved
 * or read pixel by pixel. The surface, the renderer and the painter are made in that order, each
 * needing the one before. Saving and reading go straight to the surface's memory, so they show
 * what earlier paints left there.
 */
#include "platform/desktop/offscreen_canvas.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform::desktop {

namespace {
constexpr float BYTE_MAX = 255.f;
}  // namespace

OffscreenCanvas::OffscreenCanvas(const BakedAssets& assets, int pixelWidth, int pixelHeight)
    : mapping_(pixelWidth, pixelHeight),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, mapping_.pixelWidth(), mapping_.pixelHeight(), 32,
                                              SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_)
        throw std::runtime_error(
            fmt::format("cannot make a {} x {} picture: {}", pixelWidth, pixelHeight, SDL_GetError()));
    // The renderer draws into the surface without owning it; surface_ is declared first so that it
    // is destroyed after the renderer.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    painter_ = std::make_unique<SdlPainter>(*renderer_, assets, surface_.get());
}

void OffscreenCanvas::Paint(const engine::DrawList& list) {
    painter_->Paint(list, mapping_);
    // SDL may batch its drawing, and without the flush the surface could be read before the last
    // commands reach it.
    SDL_RenderFlush(renderer_.get());
}

void OffscreenCanvas::SavePng(const std::filesystem::path& file) const {
    // A window shows no coverage: the picture is saved without it, or a viewer would let its background show
    // through where translucent sprites blended to a hair short of opaque.
    const SurfaceHandle opaque(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
}

engine::Color OffscreenCanvas::PixelAt(int x, int y) const {
    // Outside the picture the answer is transparent black, and no memory is read.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows lie a pitch apart, which may be more than the width times the pixel size.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * surface_->format->BytesPerPixel, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / BYTE_MAX, g / BYTE_MAX, b / BYTE_MAX, a / BYTE_MAX};
}

}  // namespace platform::desktop
