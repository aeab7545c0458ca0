#include "platform/desktop/sprite_textures.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/log.h"
#include "platform/desktop/image_scaler.h"

namespace platform::desktop {

namespace {
// A large picture that has not been drawn for this long is let go.
constexpr std::uint64_t LARGE_IDLE_MS = 8000;
// A size made on purpose, or asked for, that no frame has drawn for this many paints is dropped.
constexpr std::uint64_t SIZE_IDLE_PAINTS = 120;
// A size is made once it has been asked for this often in a row, in one paint or in consecutive ones: a sprite
// at rest, or several copies of one sprite. A size met once, as in a tween, is left to the renderer to stretch.
constexpr int ASKS_BEFORE_MAKING = 3;
// Within this many pixels the window-scale picture is used as it is.
constexpr int SIZE_SLACK = 1;
// A size that grows a picture past its own pixels, to more than this many, is stretched by the renderer and not
// made: growing adds no detail that the renderer's own interpolation lacks, and a small picture stretched over a
// large area (a backdrop of 4096 x 4096 pixels) would take 64 MiB, and as much again while it is scaled.
constexpr long long MOST_GROWN_PIXELS = 1024LL * 1024;

bool IsOpaque(SDL_Surface& surface) {
    if (SDL_HasColorKey(&surface)) return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(surface.format->format)) return true;
    // A picture already in RGBA order is read as it is, so that a large one is not copied to be looked at.
    SurfaceHandle converted;
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba) return false;
    constexpr int ALPHA_BYTE = 3, BYTES = 4;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * BYTES + ALPHA_BYTE] != SDL_ALPHA_OPAQUE) return false;
    }
    return true;
}

int Round(float value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}
}  // namespace

void PrepareDecoding() {
    IMG_Init(IMG_INIT_PNG);
}

DecodedPicture DecodePicture(const BakedAssets& assets, std::string name) {
    DecodedPicture decoded{std::move(name), nullptr, false, nullptr};
    if (const ImageFile* file = assets.Image(decoded.name)) decoded.source.reset(IMG_Load(file->path.c_str()));
    if (decoded.source) decoded.opaque = IsOpaque(*decoded.source);
    return decoded;
}

void ScaleToWindow(const BakedAssets& assets, DecodedPicture& picture, float windowScale) {
    const ImageFile* file = assets.Image(picture.name);
    if (!file || !picture.source) return;
    const int width = Round(file->size.x * windowScale), height = Round(file->size.y * windowScale);
    if (width != picture.source->w || height != picture.source->h)
        picture.scaled = ScaleImage(*picture.source, width, height, file->border);
}

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, const BakedAssets& assets)
    : renderer_(renderer), assets_(assets) {}

SpriteTextures::Picture* SpriteTextures::Load(std::string_view name) {
    if (auto found = pictures_.find(name); found != pictures_.end())
        return found->second.broken ? nullptr : &found->second;
    const ImageFile* file = assets_.Image(name);
    if (!file) {
        if (reported_.emplace(name).second) engine::Log::Warning("no picture named {}", name);
        return nullptr;
    }
    SurfaceHandle source(IMG_Load(file->path.c_str()));
    Picture& picture = pictures_[std::string(name)];
    picture.file = file;
    if (!source) {
        // Kept without pixels, so that a broken file is not read again every frame.
        engine::Log::Warning("cannot read {}: {}", file->path.string(), IMG_GetError());
        picture.broken = true;
        return nullptr;
    }
    picture.opaque = IsOpaque(*source);
    picture.source = std::move(source);
    return &picture;
}

void SpriteTextures::Adopt(DecodedPicture decoded) {
    const ImageFile* file = assets_.Image(decoded.name);
    if (!file || !decoded.source || pictures_.contains(decoded.name)) return;
    Picture& picture = pictures_[decoded.name];
    picture.file = file;
    picture.opaque = decoded.opaque;
    picture.source = std::move(decoded.source);
    picture.scaledAhead = std::move(decoded.scaled);
}

std::optional<SpriteTextures::Sized> SpriteTextures::Make(Picture& picture, int width, int height) {
    SurfaceHandle scaled = std::move(picture.scaledAhead);
    if (scaled && (scaled->w != width || scaled->h != height)) scaled.reset();
    if (!scaled && !picture.source) picture.source.reset(IMG_Load(picture.file->path.c_str()));
    if (!scaled && !picture.source) {
        engine::Log::Warning("cannot read {}: {}", picture.file->path.string(), IMG_GetError());
        return std::nullopt;
    }
    if (!scaled && (width != picture.source->w || height != picture.source->h)) {
        scaled = ScaleImage(*picture.source, width, height, picture.file->border);
        if (!scaled) return std::nullopt;
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, scaled ? scaled.get() : picture.source.get()));
    // The decoded pixels go once a texture is made: a large picture's weigh several times its window-size texture,
    // and together the small ones' weigh as much as all their textures. Another size is made only of a sprite at
    // rest, seldom, and reads the file again then; a tween's sizes are stretched from the texture made.
    picture.source.reset();
    if (!texture) {
        engine::Log::Warning("cannot make a texture of {}: {}", picture.file->path.string(), SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return Sized{std::move(texture), width, height, paint_};
}

std::optional<ScaledPicture> SpriteTextures::AtWindowScale(std::string_view name, float windowScale) {
    Picture* picture = Load(name);
    if (!picture) return std::nullopt;
    picture->lastPaint = paint_;
    if (!picture->base.texture || picture->baseScale != windowScale) {
        auto made =
            Make(*picture, Round(picture->file->size.x * windowScale), Round(picture->file->size.y * windowScale));
        if (!made) return std::nullopt;
        picture->base = std::move(*made);
        picture->baseScale = windowScale;
    }
    return ScaledPicture{picture->base.texture.get(), picture->base.width, picture->base.height, picture->opaque};
}

std::optional<ScaledPicture> SpriteTextures::AtSize(std::string_view name, float windowScale, int width, int height) {
    auto base = AtWindowScale(name, windowScale);
    if (!base || (std::abs(base->width - width) <= SIZE_SLACK && std::abs(base->height - height) <= SIZE_SLACK))
        return base;
    Picture& picture = pictures_.find(name)->second;
    const Size size{width, height};
    if (auto exact = picture.exact.find(size); exact != picture.exact.end()) {
        exact->second.lastPaint = paint_;
        return ScaledPicture{exact->second.texture.get(), width, height, picture.opaque};
    }
    if (width > picture.file->size.x && height > picture.file->size.y &&
        static_cast<long long>(width) * height > MOST_GROWN_PIXELS)
        return base;
    Asked& asked = picture.asked[size];
    asked.count = asked.lastPaint + 1 >= paint_ ? asked.count + 1 : 1;
    asked.lastPaint = paint_;
    if (asked.count < ASKS_BEFORE_MAKING) return base;
    picture.asked.erase(size);
    auto made = Make(picture, width, height);
    if (!made) return base;
    const auto& [at, added] = picture.exact.insert_or_assign(size, std::move(*made));
    return ScaledPicture{at->second.texture.get(), width, height, picture.opaque};
}

bool SpriteTextures::Opaque(std::string_view name) {
    const Picture* picture = Load(name);
    return picture && picture->opaque;
}

void SpriteTextures::EndPaint(std::uint64_t nowMs) {
    for (auto& [name, picture] : pictures_)
        if (picture.lastPaint == paint_) picture.lastTicks = nowMs;
    std::erase_if(pictures_, [&](const auto& entry) {
        const Picture& picture = entry.second;
        return picture.file && picture.file->large && nowMs - picture.lastTicks > LARGE_IDLE_MS;
    });
    for (auto& [name, picture] : pictures_) {
        std::erase_if(picture.exact,
                      [&](const auto& sized) { return paint_ - sized.second.lastPaint > SIZE_IDLE_PAINTS; });
        std::erase_if(picture.asked, [&](const auto& asked) { return asked.second.lastPaint + 1 < paint_; });
    }
    ++paint_;
}

}  // namespace platform::desktop
