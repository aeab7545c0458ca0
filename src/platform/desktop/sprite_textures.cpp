#include "platform/desktop/sprite_textures.h"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <vector>

#include "engine/log.h"
#include "platform/desktop/image_scaler.h"
#include "platform/desktop/pictures_ahead.h"
#include "platform/desktop/png_reader.h"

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
    // A picture already in RGBA order, or in the texture layout, is read as it is, so that a large one is not copied
    // to be looked at.
    SurfaceHandle converted;
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 && surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba) return false;
    const Uint32 alpha = rgba->format->Amask;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * sizeof pixel, sizeof pixel);
            if ((pixel & alpha) != alpha) return false;
        }
    }
    return true;
}

// A buffer of this many bytes or more is mapped apart from the heap.
constexpr std::size_t LARGE_BUFFER_BYTES = std::size_t{256} << 10;
// Freeing this many bytes at once hands the allocator's free pages back to the system.
constexpr std::size_t HAND_BACK_BYTES = std::size_t{4} << 20;

/// Pixel buffers, decoded, scaled and made into textures, come and go by the megabyte. Past its first large free the
/// allocator would serve buffers of that size from its heap, where what they leave when they go stays with the
/// process; a fixed bound keeps every large buffer in pages of its own, handed back the moment it is freed.
void KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BUFFER_BYTES)) == 1; }();
    (void)once;
#endif
}

/// The allocator keeps for itself what it got back from a large picture, in the middle of its heap where it cannot
/// shrink; handing those pages back keeps the process as large as what it holds, not as what it once held.
void HandBackFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// The layout that software blits copy and blend fastest, as a window's and the painter's targets hold theirs, for the
/// pixels to be laid out in; nothing when they are in it already, or when they have a palette or a colour key, which
/// the renderer turns into a texture itself.
std::optional<Uint32> TextureLayoutFor(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(&surface)) return std::nullopt;
    const Uint32 wanted = SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    if (format == wanted) return std::nullopt;
    return wanted;
}

/// The pixels in the texture layout; nothing when they need not or cannot be laid out in it.
SurfaceHandle InTextureLayout(SDL_Surface& surface) {
    const std::optional<Uint32> wanted = TextureLayoutFor(surface);
    return wanted ? SurfaceHandle(SDL_ConvertSurfaceFormat(&surface, *wanted, 0)) : nullptr;
}

// Pixels are laid out into a texture through a buffer of about this many bytes.
constexpr std::size_t LAYOUT_BAND_BYTES = std::size_t{64} << 10;

/// A texture in `layout` of the pixels, laid out a band of rows at a time, so that pixels in another layout are not
/// held a second time, whole, beside the texture they are made into: a picture read in RGB bytes takes a third more
/// in the texture's layout. The same pixels as those of a texture made of the pixels converted whole.
TextureHandle MadeInLayout(SDL_Renderer& renderer, SDL_Surface& pixels, Uint32 layout) {
    TextureHandle texture(SDL_CreateTexture(&renderer, layout, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    if (!texture) return nullptr;
    constexpr int BYTES = 4;
    const int pitch = pixels.w * BYTES;
    const int bandRows = std::clamp(static_cast<int>(LAYOUT_BAND_BYTES / static_cast<std::size_t>(pitch)), 1, pixels.h);
    std::vector<Uint8> band(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(bandRows));
    if (SDL_MUSTLOCK(&pixels) && SDL_LockSurface(&pixels) != 0) return nullptr;
    bool laidOut = true;
    for (int top = 0; laidOut && top < pixels.h; top += bandRows) {
        const int rows = std::min(bandRows, pixels.h - top);
        const SDL_Rect rect{0, top, pixels.w, rows};
        laidOut = SDL_ConvertPixels(
                      pixels.w, rows, pixels.format->format,
                      static_cast<const Uint8*>(pixels.pixels) + static_cast<std::ptrdiff_t>(top) * pixels.pitch,
                      pixels.pitch, layout, band.data(), pitch) == 0 &&
                  SDL_UpdateTexture(texture.get(), &rect, band.data(), pitch) == 0;
    }
    if (SDL_MUSTLOCK(&pixels)) SDL_UnlockSurface(&pixels);
    return laidOut ? std::move(texture) : nullptr;
}

/// The largest rectangle of opaque pixels that holds the middle pixel and spans a band of whole rows' opaque runs,
/// or an empty one when it covers less than half the picture. Only pixels in the texture layout with alpha are looked
/// at; a card's rounded, soft-edged corners leave most of it inside.
SDL_Rect OpaqueCore(const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || surface.w < 3 || surface.h < 3) return {};
    constexpr Uint32 OPAQUE_ALPHA = 0xFF000000u;
    const auto opaqueAt = [&](int x, int y) {
        Uint32 pixel = 0;
        SDL_memcpy(&pixel,
                   static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
                       static_cast<std::ptrdiff_t>(x) * sizeof pixel,
                   sizeof pixel);
        return (pixel & OPAQUE_ALPHA) == OPAQUE_ALPHA;
    };
    // Each row's run of opaque pixels through the middle column, as [left, right).
    const int middleX = surface.w / 2, middleY = surface.h / 2;
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        int left = middleX, right = middleX;
        if (opaqueAt(middleX, y)) {
            while (left > 0 && opaqueAt(left - 1, y))
                --left;
            while (right < surface.w && opaqueAt(right, y))
                ++right;
        }
        runs[static_cast<std::size_t>(y)] = {left, right};
    }
    // The runs shared by every row from the middle one up to each row, and down to each.
    std::vector<std::pair<int, int>> shared(runs.size());
    shared[static_cast<std::size_t>(middleY)] = runs[static_cast<std::size_t>(middleY)];
    for (int y = middleY - 1; y >= 0; --y) {
        const auto& below = shared[static_cast<std::size_t>(y + 1)];
        const auto& own = runs[static_cast<std::size_t>(y)];
        shared[static_cast<std::size_t>(y)] = {std::max(below.first, own.first), std::min(below.second, own.second)};
    }
    for (int y = middleY + 1; y < surface.h; ++y) {
        const auto& above = shared[static_cast<std::size_t>(y - 1)];
        const auto& own = runs[static_cast<std::size_t>(y)];
        shared[static_cast<std::size_t>(y)] = {std::max(above.first, own.first), std::min(above.second, own.second)};
    }
    SDL_Rect best{};
    long long bestArea = 0;
    for (int top = middleY; top >= 0; --top) {
        const auto& up = shared[static_cast<std::size_t>(top)];
        if (up.second <= up.first) break;
        for (int bottom = middleY; bottom < surface.h; ++bottom) {
            const auto& down = shared[static_cast<std::size_t>(bottom)];
            const int left = std::max(up.first, down.first), right = std::min(up.second, down.second);
            if (right <= left) break;
            const long long area = static_cast<long long>(right - left) * (bottom + 1 - top);
            if (area > bestArea) {
                bestArea = area;
                best = {left, top, right - left, bottom + 1 - top};
            }
        }
    }
    return bestArea * 2 >= static_cast<long long>(surface.w) * surface.h ? best : SDL_Rect{};
}

// Only a picture of at most this many pixels is looked at for being of one colour.
constexpr int MOST_UNIFORM_PIXELS = 64 * 64;

/// Whether every pixel holds the same value, read in the texture layout; false for one in another layout.
bool IsUniform(SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4 || SDL_HasColorKey(&surface)) return false;
    const auto* first = static_cast<const Uint8*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = first + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (SDL_memcmp(row + static_cast<std::ptrdiff_t>(x) * 4, first, 4) != 0) return false;
    }
    return true;
}

int Round(float value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

/// Decodes the baked picture that a texture of `width` x `height` pixels is made of: the half one when it serves,
/// else the whole one. A half picture that cannot be read, or is not of the size its bake gives, is passed over for
/// the whole one. Null when that cannot be read either. What it has to say goes to `warnings` when given, for a thread
/// other than the log's to hand over, else to the log.
SurfaceHandle DecodeFor(const ImageFile& file, int width, int height, std::vector<std::string>* warnings = nullptr,
                        PngLayout layout = PngLayout::AsDecoded) {
    // Laid out as a texture only when it is the texture's size: another size is scaled from the layout it is read in.
    const auto layoutAt = [&](int bakeWidth, int bakeHeight) {
        return bakeWidth == width && bakeHeight == height ? layout : PngLayout::AsDecoded;
    };
    if (file.HalfServes(width, height)) {
        SurfaceHandle half = ReadPicture(file.half, layoutAt(file.HalfWidth(), file.HalfHeight()));
        if (half && half->w == file.HalfWidth() && half->h == file.HalfHeight()) return half;
        std::string warning =
            half ? fmt::format("{} is {} x {}, not {} x {}; the whole picture is read instead", file.half.string(),
                               half->w, half->h, file.HalfWidth(), file.HalfHeight())
                 : fmt::format("cannot read {}: {}; the whole picture is read instead", file.half.string(),
                               IMG_GetError());
        if (warnings)
            warnings->push_back(std::move(warning));
        else
            engine::Log::Warning(std::string_view(warning));
    }
    return ReadPicture(file.path, layoutAt(static_cast<int>(file.size.x), static_cast<int>(file.size.y)));
}

/// Whether a picture read whole is small and of one colour throughout, as read in the texture layout.
bool LooksUniform(SDL_Surface& source) {
    if (source.w * source.h > MOST_UNIFORM_PIXELS) return false;
    SurfaceHandle laidOut = InTextureLayout(source);
    return (laidOut || source.format->BytesPerPixel == 4) && IsUniform(laidOut ? *laidOut : source);
}

/// Whether decoded pixels serve for a texture of `width` x `height`: the whole picture for any size, a half one for
/// sizes up to its own.
bool Serves(const SDL_Surface& decoded, const ImageFile& file, int width, int height) {
    return (decoded.w >= static_cast<int>(file.size.x) && decoded.h >= static_cast<int>(file.size.y)) ||
           (width <= decoded.w && height <= decoded.h);
}

/// Whether covering `width` x `height` pixels grows the picture past its own pixels to more than MOST_GROWN_PIXELS,
/// which is left to the renderer to stretch.
bool GrownFar(const ImageFile& file, int width, int height) {
    return width > file.size.x && height > file.size.y && static_cast<long long>(width) * height > MOST_GROWN_PIXELS;
}

/// The bytes of the bake that a texture of `width` x `height` pixels is read from, at four bytes a pixel.
std::size_t BakeBytes(const ImageFile& file, int width, int height) {
    constexpr std::size_t BYTES = 4;
    const std::size_t pixels =
        file.HalfServes(width, height)
            ? static_cast<std::size_t>(file.HalfWidth()) * static_cast<std::size_t>(file.HalfHeight())
            : static_cast<std::size_t>(file.size.x) * static_cast<std::size_t>(file.size.y);
    return pixels * BYTES;
}

/// The size of the picture that the nine-slice borders are measured in, whichever bake is scaled.
SDL_Point BordersOf(const ImageFile& file) {
    return {static_cast<int>(file.size.x), static_cast<int>(file.size.y)};
}

/// What a painting will make of one picture, decoded on another thread: the pixels of each size, made as the painting
/// would make them one by one. Each size is made of the bake that it would read: the file read whole when the picture
/// is new and small (its first size is made of that), else the bake that serves the size, as none is held once a
/// texture is made. A bake that serves several sizes is read once.
struct AheadJob {
    std::string name;
    const ImageFile* file = nullptr;
    /// New and small: read whole at once, as its first use would read it, to learn whether it is of one colour.
    bool readWhole = false;
    /// Whether the first size's bake tells whether the picture is opaque.
    bool learnsOpacity = false;
    /// The sizes to make, in the order they are made: the window-scale one first, when it is made.
    std::vector<std::pair<int, int>> sizes;
    std::optional<std::pair<int, int>> base;
    std::vector<std::pair<int, int>> others;

    // What the thread gives back.
    bool read = false;
    /// Why the first bake could not be read, when it could not.
    std::string error;
    bool opaque = false, uniform = false;
    /// The file read whole, for a new small picture.
    SurfaceHandle whole;
    std::vector<ReadyPixels> ready;
    std::vector<std::string> warnings;
    std::size_t mostDecodedBytes = 0;
};

/// The most bytes that a job may hold at once: each bake that it reads and each size that it makes, counted at four
/// bytes a pixel.
std::size_t MostHeld(const AheadJob& job) {
    constexpr std::size_t BYTES = 4;
    const auto pixels = [](float width, float height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES;
    };
    std::size_t bytes = 0;
    for (std::size_t step = 0; step < job.sizes.size(); ++step) {
        const auto [width, height] = job.sizes[step];
        const bool half = !(job.readWhole && step == 0) && job.file->HalfServes(width, height);
        const float bakeWidth = half ? static_cast<float>(job.file->HalfWidth()) : job.file->size.x;
        const float bakeHeight = half ? static_cast<float>(job.file->HalfHeight()) : job.file->size.y;
        bytes += pixels(bakeWidth, bakeHeight);
        // A size that is the bake's own is the bake itself.
        if (static_cast<float>(width) != bakeWidth || static_cast<float>(height) != bakeHeight)
            bytes += pixels(static_cast<float>(width), static_cast<float>(height));
    }
    return bytes;
}

void RunAhead(AheadJob& job) {
    const ImageFile& file = *job.file;
    // The bakes read, by whether the half one serves.
    SurfaceHandle bakes[2];
    constexpr int WHOLE = 0, HALF = 1;
    const auto keyOf = [&](std::size_t step) {
        if (job.readWhole && step == 0) return WHOLE;
        return file.HalfServes(job.sizes[step].first, job.sizes[step].second) ? HALF : WHOLE;
    };
    const auto noteBytes = [&](const SDL_Surface& bake) {
        job.mostDecodedBytes = std::max(job.mostDecodedBytes, static_cast<std::size_t>(bake.h) * bake.pitch);
    };
    if (job.readWhole) {
        bakes[WHOLE].reset(IMG_Load(file.path.c_str()));
        if (!bakes[WHOLE]) {
            job.error = IMG_GetError();
            return;
        }
        noteBytes(*bakes[WHOLE]);
        job.read = true;
        job.opaque = IsOpaque(*bakes[WHOLE]);
        job.uniform = LooksUniform(*bakes[WHOLE]);
        // A picture of one colour is made into a tile of the file held, as now.
        if (job.uniform) {
            job.whole = std::move(bakes[WHOLE]);
            return;
        }
    }
    std::size_t lastUse[2] = {0, 0};
    // A bake that makes textures of one size only is read in the texture layout, when that is its own size.
    PngLayout layouts[2] = {PngLayout::AsTexture, PngLayout::AsTexture};
    std::optional<std::pair<int, int>> firstSize[2];
    for (std::size_t step = 0; step < job.sizes.size(); ++step) {
        const int key = keyOf(step);
        lastUse[key] = step;
        if (!firstSize[key])
            firstSize[key] = job.sizes[step];
        else if (*firstSize[key] != job.sizes[step])
            layouts[key] = PngLayout::AsDecoded;
    }
    for (std::size_t step = 0; step < job.sizes.size(); ++step) {
        const auto [width, height] = job.sizes[step];
        const int key = keyOf(step);
        SurfaceHandle& bake = bakes[key];
        if (!bake) {
            bake = DecodeFor(file, width, height, &job.warnings, layouts[key]);
            if (!bake) {
                // Only the first bake's failure is told here; a later size is left to be read as it is drawn.
                if (step == 0) {
                    job.error = IMG_GetError();
                    return;
                }
                continue;
            }
            noteBytes(*bake);
        }
        if (step == 0 && job.learnsOpacity) job.opaque = IsOpaque(*bake);
        job.read = true;
        // The file read whole at the first size is held by the picture, as its first use would hold it.
        const bool heldWhole = job.readWhole && key == WHOLE;
        if (heldWhole && step == 0 && bake->w == width && bake->h == height) continue;
        SurfaceHandle pixels;
        if (bake->w != width || bake->h != height)
            pixels = ScaleImage(*bake, width, height, file.border, 0, BordersOf(file));
        else if (lastUse[key] == step && !heldWhole)
            pixels = std::move(bake);
        else
            pixels.reset(SDL_DuplicateSurface(bake.get()));
        if (!pixels) continue;
        if (SurfaceHandle laidOut = InTextureLayout(*pixels)) pixels = std::move(laidOut);
        // The rectangle of opaque pixels is looked for here too, as the painting would look for it in the same pixels.
        const SDL_Rect core = OpaqueCore(*pixels);
        job.ready.push_back({job.sizes[step], std::move(pixels), core});
        if (lastUse[key] == step && !heldWhole) bake.reset();
    }
    if (job.readWhole) job.whole = std::move(bakes[WHOLE]);
}
}  // namespace

struct SpriteTextures::LargeAhead {
    AheadJob job;
    std::future<void> decoded;
};

void PrepareDecoding() {
    IMG_Init(IMG_INIT_PNG);
}

DecodedPicture DecodePicture(const BakedAssets& assets, std::string name) {
    DecodedPicture decoded{std::move(name), nullptr, false, nullptr};
    // The smallest bake, which serves any window of up to half the canvas.
    if (const ImageFile* file = assets.Image(decoded.name)) decoded.source = DecodeFor(*file, 1, 1);
    if (decoded.source) decoded.opaque = IsOpaque(*decoded.source);
    return decoded;
}

void ScaleToWindow(const BakedAssets& assets, DecodedPicture& picture, float windowScale) {
    const ImageFile* file = assets.Image(picture.name);
    if (!file || !picture.source) return;
    const int width = Round(file->size.x * windowScale), height = Round(file->size.y * windowScale);
    // A window larger than the half picture needs the whole one.
    if (!Serves(*picture.source, *file, width, height)) {
        picture.source = DecodeFor(*file, width, height);
        if (!picture.source) return;
    }
    if (width != picture.source->w || height != picture.source->h)
        picture.scaled = ScaleImage(*picture.source, width, height, file->border, 0, BordersOf(*file));
}

SpriteTextures::SpriteTextures(SDL_Renderer& renderer, const BakedAssets& assets, std::size_t mostBytes)
    : renderer_(renderer), assets_(assets), mostBytes_(mostBytes) {
    KeepLargeBuffersApart();
}

SpriteTextures::~SpriteTextures() = default;

SpriteTextures::Picture* SpriteTextures::Load(std::string_view name) {
    if (large_ && large_->job.name == name) FinishLarge();
    if (auto found = pictures_.find(name); found != pictures_.end())
        return found->second.broken ? nullptr : &found->second;
    const ImageFile* file = assets_.Image(name);
    if (!file) {
        if (reported_.emplace(name).second) engine::Log::Warning("no picture named {}", name);
        return nullptr;
    }
    Picture& picture = pictures_[std::string(name)];
    picture.file = file;
    // A small picture is read at once, whole, to know whether it is of one colour; any other when a size of it is
    // made or its opacity is asked, from the bake that size needs.
    if (file->size.x * file->size.y > static_cast<float>(MOST_UNIFORM_PIXELS)) return &picture;
    SurfaceHandle source(IMG_Load(file->path.c_str()));
    if (!source) {
        Broken(picture, IMG_GetError());
        return nullptr;
    }
    picture.opaque = IsOpaque(*source);
    picture.opacityKnown = true;
    picture.uniform = LooksUniform(*source);
    picture.source = std::move(source);
    return &picture;
}

void SpriteTextures::Broken(Picture& picture, std::string_view why) {
    // Kept without pixels, so that a broken file is not read again every frame.
    engine::Log::Warning("cannot read {}: {}", picture.file->path.string(), why);
    ++generation_;
    picture.broken = true;
    picture.source.reset();
}

bool SpriteTextures::Decode(Picture& picture, int width, int height) {
    if (picture.source && Serves(*picture.source, *picture.file, width, height)) return true;
    picture.source = DecodeFor(*picture.file, width, height);
    if (!picture.source) {
        Broken(picture, IMG_GetError());
        return false;
    }
    if (!picture.opacityKnown) picture.opaque = IsOpaque(*picture.source);
    picture.opacityKnown = true;
    return true;
}

void SpriteTextures::Adopt(DecodedPicture decoded) {
    const ImageFile* file = assets_.Image(decoded.name);
    if (!file || !decoded.source || pictures_.contains(decoded.name)) return;
    Picture& picture = pictures_[decoded.name];
    picture.file = file;
    picture.opaque = decoded.opaque;
    picture.opacityKnown = true;
    picture.source = std::move(decoded.source);
    picture.scaledAhead = std::move(decoded.scaled);
}

void SpriteTextures::DecodeAhead(std::span<const PictureUse> uses, float windowScale,
                                 const std::function<void()>& meanwhile) {
    leftOut_.clear();
    // A large picture that this painting has decoded on a thread of its own is waited for only where it is drawn.
    if (decodingThreads_ <= 0) return;
    // What each use would make, found as AtWindowScale and AtSize find it, without making anything.
    std::vector<AheadJob> jobs;
    std::map<std::string_view, std::size_t, std::less<>> jobOf;
    std::map<std::pair<std::string_view, Size>, int> asks;
    bool readsLarge = false;
    for (const PictureUse& use : uses) {
        const ImageFile* file = assets_.Image(use.name);
        if (!file) continue;
        const auto found = pictures_.find(use.name);
        const Picture* picture = found == pictures_.end() ? nullptr : &found->second;
        if (large_ && large_->job.name == use.name) continue;
        // Pixels already held are made into textures as they are, and a broken picture is not read again.
        if (picture &&
            (picture->broken || picture->uniform || picture->source || picture->scaledAhead || !picture->ready.empty()))
            continue;
        // A picture that the renderer stretches far past its own pixels, as a backdrop, takes copies of the window's
        // size as it is drawn: one newly shown is as much at once as a large picture's reading.
        if (GrownFar(*file, use.width, use.height) && !(picture && picture->lastPaint + 1 >= paint_)) readsLarge = true;
        const Size base{Round(file->size.x * windowScale), Round(file->size.y * windowScale)};
        bool needsBase = true;
        std::optional<Size> exact;
        if (!use.sliced &&
            (std::abs(base.first - use.width) > SIZE_SLACK || std::abs(base.second - use.height) > SIZE_SLACK)) {
            const Size size{use.width, use.height};
            if (picture && picture->exact.contains(size)) {
                needsBase = false;
            } else if (!GrownFar(*file, use.width, use.height)) {
                auto [count, added] = asks.try_emplace({use.name, size}, 0);
                if (added && picture)
                    if (const auto asked = picture->asked.find(size);
                        asked != picture->asked.end() && asked->second.lastPaint + 1 >= paint_)
                        count->second = asked->second.count;
                if (++count->second == ASKS_BEFORE_MAKING) exact = size;
            }
        }
        if (needsBase && picture && picture->base.texture && picture->baseScale == windowScale) needsBase = false;
        if (!needsBase && !exact) continue;
        if ((needsBase && BakeBytes(*file, base.first, base.second) >= HAND_BACK_BYTES) ||
            (exact && BakeBytes(*file, exact->first, exact->second) >= HAND_BACK_BYTES))
            readsLarge = true;
        auto [at, added] = jobOf.try_emplace(use.name, jobs.size());
        if (added) {
            AheadJob& job = jobs.emplace_back();
            job.name = use.name;
            job.file = file;
            job.readWhole = !picture && file->size.x * file->size.y <= static_cast<float>(MOST_UNIFORM_PIXELS);
            job.learnsOpacity = !job.readWhole && !(picture && picture->opacityKnown);
        }
        AheadJob& job = jobs[at->second];
        if (needsBase) job.base = base;
        if (exact) job.others.push_back(*exact);
    }
    // Before a painting that reads a large picture, or newly shows one stretched far, the heap's free pages go back
    // to the system, so that they do not come on top of what such a painting holds at once: after the room for a large
    // picture is made, so that the textures let go of for it go back with them.
    if (jobs.empty()) {
        if (readsLarge) HandBackBeforeLargeRead();
        return;
    }
    // The window-scale size is made first, as every use of a picture without one makes it before any other.
    for (AheadJob& job : jobs) {
        if (job.base) job.sizes.push_back(*job.base);
        for (const Size& other : job.others)
            job.sizes.push_back(other);
    }
    // What is decoded ahead is held until the painting makes its textures, all of it at once: past a bound, pictures
    // are decoded one by one as they are drawn, as each lets go of its pixels before the next is read.
    // Pixels decoded ahead earlier in this painting and not yet made into textures count against it too. One picture
    // larger than the bound by itself, as the map's, is decoded beside the others all the same: drawn, it would be
    // read on the painting's thread while they are held, after room for its textures was made; room is made first.
    std::size_t held = 0, largeRoom = 0;
    for (const auto& [name, created] : ahead_)
        if (const auto found = pictures_.find(name); found != pictures_.end()) {
            const Picture& picture = found->second;
            for (const ReadyPixels& ready : picture.ready)
                held += static_cast<std::size_t>(ready.pixels->h) * ready.pixels->pitch;
            if (picture.source) held += static_cast<std::size_t>(picture.source->h) * picture.source->pitch;
        }
    bool largeTaken = false;
    std::string largeName;
    std::erase_if(jobs, [&](const AheadJob& job) {
        const std::size_t bytes = MostHeld(job);
        if (held + bytes <= MOST_AHEAD_BYTES) {
            held += bytes;
            return false;
        }
        if (bytes <= MOST_AHEAD_BYTES) {
            leftOut_.insert(job.name);
            return true;
        }
        if (largeTaken || large_) return true;
        largeTaken = true;
        largeName = job.name;
        for (const auto& [width, height] : job.sizes)
            largeRoom += static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL;
        return false;
    });
    // With no room made since the last time, what was left out is read as it is drawn.
    if (jobs.empty()) {
        leftOut_.clear();
        if (readsLarge) HandBackBeforeLargeRead();
        return;
    }
    if (largeTaken) {
        // The textures that this painting draws are its own already, so that none of them goes to make the room.
        for (const PictureUse& use : uses) {
            const auto found = pictures_.find(use.name);
            if (found == pictures_.end()) continue;
            if (found->second.base.texture) found->second.base.lastPaint = paint_;
            if (const auto exact = found->second.exact.find({use.width, use.height});
                exact != found->second.exact.end())
                exact->second.lastPaint = paint_;
        }
        Trim(largeRoom);
        HandBackBeforeLargeRead();
        // It is decoded on a thread of its own, and the painting waits for it only where it first asks for the
        // picture: meanwhile it draws what lies under it, as the map's backdrop.
        const auto at =
            std::find_if(jobs.begin(), jobs.end(), [&](const AheadJob& job) { return job.name == largeName; });
        large_ = std::make_unique<LargeAhead>();
        large_->job = std::move(*at);
        jobs.erase(at);
        large_->decoded = std::async(std::launch::async, [job = &large_->job] {
            RunAhead(*job);
            SDL_TLSCleanup();
        });
        if (jobs.empty()) {
            if (meanwhile) meanwhile();
            return;
        }
    }
    if (readsLarge) HandBackBeforeLargeRead();
    if (!pool_) {
        PrepareDecoding();
        pool_ = std::make_unique<DecodingPool>(decodingThreads_);
    }
    // The largest first, so that one long decoding does not start last.
    std::vector<AheadJob*> order;
    for (AheadJob& job : jobs)
        order.push_back(&job);
    std::stable_sort(order.begin(), order.end(), [](const AheadJob* a, const AheadJob* b) {
        return a->file->size.x * a->file->size.y > b->file->size.x * b->file->size.y;
    });
    std::vector<std::function<void()>> runs;
    for (AheadJob* job : order)
        runs.emplace_back([job] { RunAhead(*job); });
    pool_->RunAll(runs, meanwhile);
    // Each picture is left as its first use would have left it, with the pixels of each size beside it.
    for (AheadJob& job : jobs)
        Apply(job);
}

void SpriteTextures::FinishLarge() {
    if (!large_) return;
    large_->decoded.wait();
    Apply(large_->job);
    large_.reset();
}

void SpriteTextures::Clear() {
    FinishLarge();
    ++generation_;
    pictures_.clear();
    ahead_.clear();
}

template <class Job>
void SpriteTextures::Apply(Job& job) {
    for (const std::string& warning : job.warnings)
        engine::Log::Warning(std::string_view(warning));
    if (!job.read && job.error.empty()) return;
    const auto [at, created] = pictures_.try_emplace(job.name);
    Picture& picture = at->second;
    picture.file = job.file;
    if (!job.read) {
        Broken(picture, job.error);
        return;
    }
    if (job.readWhole) {
        picture.uniform = job.uniform;
        picture.source = std::move(job.whole);
    }
    if (job.readWhole || job.learnsOpacity) {
        picture.opaque = job.opaque;
        picture.opacityKnown = true;
    }
    if (job.mostDecodedBytes >= HAND_BACK_BYTES) handBack_ = true;
    picture.ready = std::move(job.ready);
    ahead_.emplace_back(std::move(job.name), created);
}

bool SpriteTextures::ReadsLarge(const Picture& picture, int width, int height) const {
    const Size size{width, height};
    if (picture.scaledAhead && picture.scaledAhead->w == width && picture.scaledAhead->h == height) return false;
    if (std::any_of(picture.ready.begin(), picture.ready.end(),
                    [&](const ReadyPixels& ready) { return ready.size == size; }))
        return false;
    if (picture.source && Serves(*picture.source, *picture.file, width, height)) return false;
    return BakeBytes(*picture.file, width, height) >= HAND_BACK_BYTES;
}

void SpriteTextures::HandBackBeforeLargeRead() {
    if (handedBack_ == paint_) return;
    HandBackFreedPages();
    handedBack_ = paint_;
}

std::optional<ReadyPixels> SpriteTextures::TakeReady(Picture& picture, Size size) {
    const auto found = std::find_if(picture.ready.begin(), picture.ready.end(),
                                    [&](const ReadyPixels& ready) { return ready.size == size; });
    if (found == picture.ready.end()) return std::nullopt;
    ReadyPixels ready = std::move(*found);
    picture.ready.erase(found);
    return ready;
}

std::size_t SpriteTextures::heldAhead() const {
    // A large picture still being decoded holds what it will give.
    std::size_t held = large_ ? large_->job.sizes.size() : 0;
    for (const auto& [name, picture] : pictures_)
        held += picture.ready.size();
    return held;
}

void SpriteTextures::LetGoAhead() {
    FinishLarge();
    for (const auto& [name, created] : ahead_) {
        const auto found = pictures_.find(name);
        if (found == pictures_.end()) continue;
        found->second.ready.clear();
        // One that the painting did not draw after all, as when it ended before drawing, is as if never read; a
        // broken one stays, told of once.
        if (created && !found->second.broken && found->second.lastPaint != paint_) {
            pictures_.erase(found);
            ++generation_;
        }
    }
    ahead_.clear();
    leftOut_.clear();
}

std::optional<SpriteTextures::Sized> SpriteTextures::Make(Picture& picture, int width, int height) {
    // Room is made before the file is read and scaled, so that what those hold adds to less.
    Trim(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL);
    // Before a large picture is read, the pages that the allocator keeps from what was freed go back to the system,
    // so that they do not come on top of the picture's own: reading one is the most the process holds at once. A
    // painting that DecodeAhead saw coming has handed them back before it drew anything.
    if (ReadsLarge(picture, width, height)) HandBackBeforeLargeRead();
    // A picture scaled ahead, while the window opened or before this painting, is taken as it is when it has the size
    // asked for.
    SurfaceHandle pixels = std::move(picture.scaledAhead);
    if (pixels && (pixels->w != width || pixels->h != height)) pixels.reset();
    // The opaque rectangle of pixels decoded ahead, found in them as they are laid out for the texture.
    std::optional<SDL_Rect> coreAhead;
    if (!pixels)
        if (std::optional<ReadyPixels> ready = TakeReady(picture, {width, height})) {
            pixels = std::move(ready->pixels);
            coreAhead = ready->core;
        }
    std::size_t decodedBytes = 0;
    if (pixels) {
        if (picture.source) decodedBytes = static_cast<std::size_t>(picture.source->h) * picture.source->pitch;
        picture.source.reset();
    } else {
        // The decoded pixels held, when they serve for this size, else the bake that does.
        if (!Decode(picture, width, height)) return std::nullopt;
        pixels = std::move(picture.source);
        decodedBytes = static_cast<std::size_t>(pixels->h) * pixels->pitch;
    }
    // The decoded pixels go once a texture is made: a large picture's weigh several times its window-size texture,
    // and together the small ones' weigh as much as all their textures. Another size is made only of a sprite at
    // rest, seldom, and reads the file again then; a tween's sizes are stretched from the texture made.
    if (width != pixels->w || height != pixels->h) {
        SurfaceHandle scaled = ScaleImage(*pixels, width, height, picture.file->border, 0, BordersOf(*picture.file));
        if (!scaled) {
            picture.source = std::move(pixels);
            return std::nullopt;
        }
        // A scaled picture lets go of the decoded one before its texture is made, so that the two never add up.
        pixels = std::move(scaled);
        coreAhead.reset();
    }
    TextureHandle texture;
    SDL_Rect core{};
    if (const std::optional<Uint32> layout = TextureLayoutFor(*pixels); layout && picture.opaque) {
        // No opaque core is looked for in an opaque picture, so its pixels need not be laid out whole.
        texture = MadeInLayout(renderer_, *pixels, *layout);
    } else {
        if (layout)
            if (SurfaceHandle laidOut = InTextureLayout(*pixels)) {
                pixels = std::move(laidOut);
                coreAhead.reset();
            }
        texture.reset(SDL_CreateTextureFromSurface(&renderer_, pixels.get()));
        if (texture && !picture.opaque) core = coreAhead ? *coreAhead : OpaqueCore(*pixels);
    }
    pixels.reset();
    // Pixels read after the free pages were handed back were mapped apart, and went back with their freeing.
    if (decodedBytes >= HAND_BACK_BYTES && handedBack_ != paint_) handBack_ = true;
    if (!texture) {
        engine::Log::Warning("cannot make a texture of {}: {}", picture.file->path.string(), SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return Sized{std::move(texture), width, height, paint_, core};
}

std::optional<ScaledPicture> SpriteTextures::AtWindowScale(std::string_view name, float windowScale, Held* held) {
    if (held) *held = {};
    Picture* picture = Load(name);
    if (!picture) return std::nullopt;
    picture->lastPaint = paint_;
    if (!picture->base.texture || picture->baseScale != windowScale) {
        if (picture->base.texture) ++generation_;
        picture->base = {};
        auto made =
            Make(*picture, Round(picture->file->size.x * windowScale), Round(picture->file->size.y * windowScale));
        if (!made) return std::nullopt;
        picture->base = std::move(*made);
        picture->baseScale = windowScale;
    }
    picture->base.lastPaint = paint_;
    if (held) *held = Held{picture, &picture->base, generation_};
    return ScaledPicture{picture->base.texture.get(), picture->base.width, picture->base.height, picture->opaque,
                         picture->base.core};
}

std::optional<ScaledPicture> SpriteTextures::AtSize(std::string_view name, float windowScale, int width, int height,
                                                    Held* held) {
    if (held) *held = {};
    Picture* picture = Load(name);
    if (!picture) return std::nullopt;
    // A size of its own is drawn without the window-scale texture, which the budget may then let go.
    if (std::abs(Round(picture->file->size.x * windowScale) - width) <= SIZE_SLACK &&
        std::abs(Round(picture->file->size.y * windowScale) - height) <= SIZE_SLACK)
        return AtWindowScale(name, windowScale, held);
    const Size size{width, height};
    if (auto exact = picture->exact.find(size); exact != picture->exact.end()) {
        picture->lastPaint = paint_;
        exact->second.lastPaint = paint_;
        if (held) *held = Held{picture, &exact->second, generation_};
        return ScaledPicture{exact->second.texture.get(), width, height, picture->opaque, exact->second.core};
    }
    if (GrownFar(*picture->file, width, height)) return AtWindowScale(name, windowScale, held);
    // Asked for at a size not yet made: what a later use is given is not known yet, so nothing is held.
    auto base = AtWindowScale(name, windowScale);
    if (!base) return base;
    Asked& asked = picture->asked[size];
    asked.count = asked.lastPaint + 1 >= paint_ ? asked.count + 1 : 1;
    asked.lastPaint = paint_;
    if (asked.count < ASKS_BEFORE_MAKING) return base;
    picture->asked.erase(size);
    auto made = Make(*picture, width, height);
    if (!made) return base;
    const auto& [at, added] = picture->exact.insert_or_assign(size, std::move(*made));
    if (held) *held = Held{picture, &at->second, generation_};
    return ScaledPicture{at->second.texture.get(), width, height, picture->opaque, at->second.core};
}

std::optional<ScaledPicture> SpriteTextures::Tile(std::string_view name, Held* held) {
    if (held) *held = {};
    Picture* picture = Load(name);
    if (!picture || !picture->uniform) return std::nullopt;
    picture->lastPaint = paint_;
    if (!picture->tile.texture) {
        // Made through the scaler as every size of the picture is, so that the colour is the one they all hold.
        if (!picture->source) picture->source.reset(IMG_Load(picture->file->path.c_str()));
        SurfaceHandle scaled = picture->source ? ScaleImage(*picture->source, TILE_PIXELS, TILE_PIXELS,
                                                            picture->file->border, 0, BordersOf(*picture->file))
                                               : nullptr;
        if (scaled)
            if (SurfaceHandle laidOut = InTextureLayout(*scaled)) scaled = std::move(laidOut);
        if (!scaled || !IsUniform(*scaled)) {
            picture->uniform = false;
            return std::nullopt;
        }
        TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, scaled.get()));
        if (!texture) {
            picture->uniform = false;
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, scaled->pixels, sizeof pixel);
        SDL_GetRGBA(pixel, scaled->format, &picture->colour.r, &picture->colour.g, &picture->colour.b,
                    &picture->colour.a);
        picture->tile = Sized{std::move(texture), TILE_PIXELS, TILE_PIXELS, paint_};
    }
    picture->tile.lastPaint = paint_;
    if (held) *held = Held{picture, &picture->tile, generation_};
    return ScaledPicture{picture->tile.texture.get(), TILE_PIXELS, TILE_PIXELS, picture->opaque, {}, picture->colour};
}

bool SpriteTextures::Opaque(std::string_view name, float windowScale) {
    Picture* picture = Load(name);
    if (!picture) return false;
    // Read from the bake that its window-scale texture is made of, which it keeps for that.
    if (!picture->opacityKnown &&
        !Decode(*picture, Round(picture->file->size.x * windowScale), Round(picture->file->size.y * windowScale)))
        return false;
    return picture->opaque;
}

bool SpriteTextures::KeepInUse(const Held& held) {
    if (!Holds(held)) return false;
    held.picture_->lastPaint = paint_;
    held.sized_->lastPaint = paint_;
    return true;
}

void SpriteTextures::EndPaint(std::uint64_t nowMs) {
    FinishLarge();
    for (auto& [name, picture] : pictures_)
        if (picture.lastPaint == paint_) picture.lastTicks = nowMs;
    const auto idle = std::erase_if(pictures_, [&](const auto& entry) {
        const Picture& picture = entry.second;
        return picture.file && picture.file->large && nowMs - picture.lastTicks > LARGE_IDLE_MS;
    });
    if (idle > 0) {
        handBack_ = true;
        ++generation_;
    }
    for (auto& [name, picture] : pictures_) {
        if (std::erase_if(picture.exact,
                          [&](const auto& sized) { return paint_ - sized.second.lastPaint > SIZE_IDLE_PAINTS; }) > 0)
            ++generation_;
        std::erase_if(picture.asked, [&](const auto& asked) { return asked.second.lastPaint + 1 < paint_; });
    }
    Trim(0);
    if (handBack_) HandBackFreedPages();
    handBack_ = false;
    ++paint_;
}

std::size_t SpriteTextures::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, picture] : pictures_) {
        bytes += picture.base.Bytes() + picture.tile.Bytes();
        for (const auto& [size, sized] : picture.exact)
            bytes += sized.Bytes();
    }
    return bytes;
}

void SpriteTextures::ShareBudget(std::size_t bytes) {
    sharedBytes_ = bytes;
    Trim(0);
}

void SpriteTextures::Trim(std::size_t room) {
    std::size_t bytes = textureBytes() + sharedBytes_;
    if (bytes + room <= mostBytes_) return;
    struct Kept {
        std::uint64_t lastPaint;
        Picture* picture;
        std::optional<Size> exact;  // none for the window-scale texture
    };
    std::vector<Kept> kept;
    for (auto& [name, picture] : pictures_) {
        if (picture.base.texture && picture.base.lastPaint != paint_)
            kept.push_back({picture.base.lastPaint, &picture, std::nullopt});
        for (const auto& [size, sized] : picture.exact)
            if (sized.lastPaint != paint_) kept.push_back({sized.lastPaint, &picture, size});
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.lastPaint < b.lastPaint; });
    std::size_t freed = 0;
    for (const Kept& oldest : kept) {
        if (bytes + room <= mostBytes_) break;
        ++generation_;
        if (oldest.exact) {
            const auto found = oldest.picture->exact.find(*oldest.exact);
            bytes -= found->second.Bytes();
            freed += found->second.Bytes();
            oldest.picture->exact.erase(found);
        } else {
            bytes -= oldest.picture->base.Bytes();
            freed += oldest.picture->base.Bytes();
            oldest.picture->base = {};
        }
    }
    if (freed >= HAND_BACK_BYTES) handBack_ = true;
}

}  // namespace platform::desktop
