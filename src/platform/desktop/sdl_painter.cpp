#include "platform/desktop/sdl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "platform/desktop/nine_slice.h"

namespace platform::desktop {

namespace {
constexpr float BYTE_MAX = 255.f;

Uint8 Byte(float unit) {
    return static_cast<Uint8>(std::lround(std::clamp(unit, 0.f, 1.f) * BYTE_MAX));
}

std::uint32_t Rgb(const engine::Color& color) {
    return std::uint32_t{Byte(color.r)} << 16 | std::uint32_t{Byte(color.g)} << 8 | std::uint32_t{Byte(color.b)};
}

SDL_FRect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

/// The command's rectangle in pixels before rotation, centred on its centre.
SDL_FRect Target(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    const engine::Vec2 centre = mapping.ToPixel(command.centre);
    const float width = std::abs(command.size.x) * mapping.scale(), height = std::abs(command.size.y) * mapping.scale();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// Whether a rectangle, turned by `degrees` about its centre, can touch the window: upright, by its own edges; turned,
/// by the circle it sweeps.
bool MayShow(const SDL_FRect& target, const CanvasMapping& mapping, float degrees) {
    const auto width = static_cast<float>(mapping.pixelWidth()), height = static_cast<float>(mapping.pixelHeight());
    if (degrees == 0)
        return target.x + target.w >= 0 && target.y + target.h >= 0 && target.x <= width && target.y <= height;
    const float reach = std::hypot(target.w, target.h) / 2;
    const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
    return cx + reach >= 0 && cy + reach >= 0 && cx - reach <= width && cy - reach <= height;
}

/// Texels beyond the window's edge that an upright copy keeps, for the filter to mix the edge's pixels as in the
/// whole copy.
constexpr int FILTER_TEXELS = 1;

/// One direction of the part of an upright copy that the window shows: texels [from, from + count) of `texels`,
/// over pixels [at, at + length) of a copy over [start, start + extent), mirrored when `mirrored`.
struct ShownSpan {
    int from = 0, count = 0;
    float at = 0, length = 0;
};

ShownSpan Shown(float start, float extent, int texels, int window, bool mirrored) {
    const float end = start + extent;
    if (start >= 0 && end <= static_cast<float>(window)) return {0, texels, start, extent};
    const float left = std::max(start, 0.f), right = std::min(end, static_cast<float>(window));
    // A copy squeezed to nothing, as mid-flip, or beside the window in this direction shows no texel.
    if (extent <= 0 || right <= left) return {};
    const float perPixel = static_cast<float>(texels) / extent;
    // The shown pixels in texels of the picture, counted from the copy's start, or from its end when mirrored.
    const float first = (mirrored ? end - right : left - start) * perPixel;
    const float last = (mirrored ? end - left : right - start) * perPixel;
    const int from = std::max(0, static_cast<int>(std::floor(first)) - FILTER_TEXELS);
    const int to = std::min(texels, static_cast<int>(std::ceil(last)) + FILTER_TEXELS);
    const float near = static_cast<float>(from) / perPixel, far = static_cast<float>(to) / perPixel;
    const float at = std::round(mirrored ? end - far : start + near);
    return {from, to - from, at, std::round(mirrored ? end - near : start + far) - at};
}

/// Whether a stretched copy starts above or left of the window, or is larger than it, which the software renderer
/// stretches whole into a surface of its own; it cuts one that only runs past the right or bottom edge itself.
bool ReachesPastTopLeft(const SDL_FRect& target, const CanvasMapping& mapping) {
    return target.x < 0 || target.y < 0 || target.w > static_cast<float>(mapping.pixelWidth()) ||
           target.h > static_cast<float>(mapping.pixelHeight());
}

/// The texels and pixels of an upright copy of a `width` x `height` texture over `target` that the window can show.
/// The software renderer stretches or mirrors a copy that reaches past the window's top or left into a surface of its
/// whole size before it copies what shows: the map's backdrop, a small picture stretched over 4096 x 4096 pixels,
/// took 64 MiB and 140 ms a painting. Cut to what shows, the texels keep their places to within a pixel.
std::pair<SDL_Rect, SDL_FRect> ShownPart(int width, int height, const SDL_FRect& target, bool mirrored,
                                         const CanvasMapping& mapping) {
    const ShownSpan across = Shown(target.x, target.w, width, mapping.pixelWidth(), mirrored);
    const ShownSpan down = Shown(target.y, target.h, height, mapping.pixelHeight(), false);
    return {{across.from, down.from, across.count, down.count}, {across.at, down.at, across.length, down.length}};
}

/// Whole-pixel edges: SDL cuts a float rectangle's corner and size apart, so neighbouring pieces could leave a gap.
SDL_FRect Snap(const SDL_FRect& rect) {
    const float left = std::round(rect.x), top = std::round(rect.y);
    return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

/// Canvas angles turn counter-clockwise with y up; SDL's turn clockwise with y down: the same sense on screen
/// needs the opposite sign.
double ScreenAngle(float degrees) {
    return -static_cast<double>(degrees);
}

/// A changed part larger than this share of the target is painted as a whole.
constexpr long long MOST_PARTIAL_SHARE_PERCENT = 60;
constexpr long long PERCENT = 100;
/// Pixels around a command that its filtering and rounding to whole pixels may still touch.
constexpr int BOUNDS_MARGIN = 2;
/// More separate changed parts than this are painted as the one rectangle around them all.
constexpr std::size_t MOST_PARTS = 6;
/// Past this many commands gone and come between two paintings, every command between the first and the last
/// difference counts as changed.
constexpr int MOST_EDITS = 48;
/// The stretched panels kept together: twice the pixels of the phone's window, room for a window's frame and
/// parchment, its buttons and the bars of the table under it.
constexpr std::size_t MOST_PANEL_BYTES = std::size_t{2} * 576 * 1024 * sizeof(Uint32);

/// Whether two commands paint the same pixels: equal, or an upright plain sprite that moved by less than rounds
/// its edges to other whole pixels. DrawSprite places such a sprite by its rounded edges alone, so an animation
/// that creeps a fraction of a pixel a frame changes nothing on the target until an edge reaches the next pixel.
bool SamePixels(const engine::DrawCommand& a, const engine::DrawCommand& b, const CanvasMapping& mapping) {
    if (a == b) return true;
    if (a.kind != engine::DrawCommand::Kind::Sprite || b.kind != engine::DrawCommand::Kind::Sprite || a.rotation != 0 ||
        b.rotation != 0 || !a.border.IsZero() || !b.border.IsZero())
        return false;
    const auto allButCentre = [](const engine::DrawCommand& c) {
        return std::tie(c.size, c.color, c.clipped, c.clip, c.image, c.flipX, c.text, c.font, c.outline,
                        c.outlineWidth);
    };
    if (allButCentre(a) != allButCentre(b)) return false;
    // The edges as DrawSprite rounds them, whether it copies the texture at its own size or stretches it.
    const SDL_FRect from = Target(a, mapping), to = Target(b, mapping);
    return std::round(from.x) == std::round(to.x) && std::round(from.y) == std::round(to.y) &&
           std::round(from.x + from.w) == std::round(to.x + to.w) &&
           std::round(from.y + from.h) == std::round(to.y + to.h);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// The whole pixels of a rectangle turned any way about its centre, with the margin.
SDL_Rect Reach(const SDL_FRect& rect, bool turned) {
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    const float halfW = turned ? std::hypot(rect.w, rect.h) / 2 : rect.w / 2;
    const float halfH = turned ? halfW : rect.h / 2;
    const int left = static_cast<int>(std::floor(cx - halfW)) - BOUNDS_MARGIN;
    const int top = static_cast<int>(std::floor(cy - halfH)) - BOUNDS_MARGIN;
    return {left, top, static_cast<int>(std::ceil(cx + halfW)) + BOUNDS_MARGIN - left,
            static_cast<int>(std::ceil(cy + halfH)) + BOUNDS_MARGIN - top};
}

}  // namespace

bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& colour) {
    const Uint32 format = surface.format->format;
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(&surface) ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&rect, &whole, &shown)) return true;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const auto share = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / SDL_ALPHA_OPAQUE); };
    const auto left = static_cast<Uint16>(SDL_ALPHA_OPAQUE - colour.a);
    // Bytes in memory order, four pixels at a time: blue, green, red, then alpha, which a target without it holds
    // none of.
    constexpr int BYTES = 4, BLOCK = 16;
    std::array<Uint16, BLOCK> kept{};
    std::array<Uint8, BLOCK> added{};
    for (int i = 0; i < BLOCK; i += BYTES) {
        kept[i] = kept[i + 1] = kept[i + 2] = left;
        kept[i + 3] = alpha ? left : 0;
        added[i] = share(colour.b, colour.a);
        added[i + 1] = share(colour.g, colour.a);
        added[i + 2] = share(colour.r, colour.a);
        added[i + 3] = alpha ? colour.a : 0;
    }
    const auto blend = [](Uint8& byte, Uint16 keep, Uint8 add) {
        const auto times = static_cast<Uint16>(keep * byte);
        // times / 255, exact for every product of two bytes.
        byte = static_cast<Uint8>(((times + 1 + (times >> 8)) >> 8) + add);
    };
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
                     static_cast<std::ptrdiff_t>(shown.x) * BYTES;
        const int bytes = shown.w * BYTES;
        int i = 0;
        for (; i + BLOCK <= bytes; i += BLOCK)
            for (int j = 0; j < BLOCK; ++j)
                blend(row[i + j], kept[j], added[j]);
        for (; i < bytes; ++i)
            blend(row[i], kept[i % BLOCK], added[i % BLOCK]);
    }
    return true;
}

bool BlendCopy(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& colour) {
    const Uint32 format = surface.format->format;
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(&surface) ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect shown{};
    // A pixel that lets everything through leaves the target as it is.
    if (!SDL_IntersectRect(&rect, &whole, &shown) || colour.a == SDL_ALPHA_TRANSPARENT) return true;
    const auto share = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b >> 8); };
    const auto left = static_cast<Uint16>(SDL_ALPHA_OPAQUE - colour.a);
    // Bytes in memory order, four pixels at a time: blue, green, red, then the fourth.
    constexpr int BYTES = 4, BLOCK = 16;
    std::array<Uint8, BLOCK> added{};
    for (int i = 0; i < BLOCK; i += BYTES) {
        added[i] = share(colour.b, colour.a);
        added[i + 1] = share(colour.g, colour.a);
        added[i + 2] = share(colour.r, colour.a);
        added[i + 3] = share(SDL_ALPHA_OPAQUE, colour.a);
    }
    const auto blend = [left](Uint8& byte, Uint8 add) {
        byte = static_cast<Uint8>((static_cast<Uint16>(left * byte) >> 8) + add);
    };
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        Uint8* row = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
                     static_cast<std::ptrdiff_t>(shown.x) * BYTES;
        const int bytes = shown.w * BYTES;
        int i = 0;
        for (; i + BLOCK <= bytes; i += BLOCK)
            for (int j = 0; j < BLOCK; ++j)
                blend(row[i + j], added[j]);
        for (; i < bytes; ++i)
            blend(row[i], added[i % BLOCK]);
    }
    return true;
}

SdlPainter::SdlPainter(SDL_Renderer& renderer, const BakedAssets& assets, SDL_Surface* target)
    : renderer_(renderer),
      assets_(assets),
      sprites_(renderer, assets),
      texts_(renderer, assets.fonts()),
      target_(target) {
    SDL_RendererInfo info{};
    // A GPU's back buffer holds nothing certain after it is presented; the software renderer's target keeps it.
    software_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    keepsPixels_ = software_;
}

void SdlPainter::Reset() {
    kept_.clear();
    panels_.clear();
    sprites_.ShareBudget(0);
    sprites_.Clear();
    texts_.Clear();
    painted_.reset();
}

namespace {

/// The pixels about a line's centre that its rendering can reach, known without rendering it: its measured width with
/// room for the glyphs' overhang, the font's height, which runs in other faces may stretch, and the outline.
SDL_FRect TextReach(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    const float size = std::abs(command.size.y) * mapping.scale();
    const float outline = command.outline.a > 0 ? command.outlineWidth * mapping.scale() : 0;
    const float halfWidth = std::abs(command.size.x) * mapping.scale() / 2 + size + outline;
    const float halfHeight = 2 * size + outline;
    const engine::Vec2 centre = mapping.ToPixel(command.centre);
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

TextKey KeyOf(const engine::DrawCommand& command, float scale) {
    const int outline = command.outline.a > 0 ? static_cast<int>(std::lround(command.outlineWidth * scale)) : 0;
    return {command.font,
            static_cast<int>(std::lround(command.size.y * scale)),
            command.text,
            Rgb(command.color),
            outline > 0 ? Rgb(command.outline) : 0,
            outline};
}

}  // namespace

SDL_Rect SdlPainter::Bounds(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    if (command.kind != engine::DrawCommand::Kind::Text) return Reach(Target(command, mapping), command.rotation != 0);
    // A line far from the window is not rendered to be measured, as the map's fifty numbers would all be.
    if (!MayShow(TextReach(command, mapping), mapping, command.rotation)) return {};
    const TextImage* line = texts_.Get(KeyOf(command, mapping.scale()));
    if (!line) return {};
    const engine::Vec2 centre = mapping.ToPixel(command.centre);
    SDL_FRect box{centre.x - line->anchorX, centre.y - line->anchorY, 0, 0};
    for (const TextPiece& piece : line->pieces) {
        box.w = std::max(box.w, piece.at.x + piece.at.w);
        box.h = std::max(box.h, piece.at.y + piece.at.h);
    }
    if (command.rotation == 0) return Reach(box, false);
    // A turned line turns about the command's centre, which lies inside its box: the box's diagonal reaches it all.
    const float reach = std::hypot(box.w, box.h);
    return Reach({centre.x - reach, centre.y - reach, 2 * reach, 2 * reach}, false);
}

void SdlPainter::DecodeAhead(const engine::DrawList& list, const CanvasMapping& mapping, std::size_t from) {
    uses_.clear();
    // The sprites that PaintPass hands DrawSprite and that it then asks a texture for, hidden ones included.
    for (std::size_t i = from; i < list.size(); ++i) {
        const engine::DrawCommand& command = list[i];
        if (command.kind != engine::DrawCommand::Kind::Sprite || command.color.a <= 0) continue;
        // One that paints as the one in its place did, with the texture that one was given still held, makes nothing.
        if (SameAsBefore(i) && kept_[i].kind == Given::Kind::Sprite && sprites_.Holds(kept_[i].texture)) continue;
        const SDL_FRect target = Target(command, mapping);
        if ((target.w < 1 && target.h < 1) || !MayShow(target, mapping, command.rotation)) continue;
        const ImageFile* file = assets_.Image(command.image);
        if (!file) continue;
        uses_.push_back({command.image, !command.border.IsZero() && !file->border.IsZero(),
                         static_cast<int>(std::lround(target.w)), static_cast<int>(std::lround(target.h))});
    }
    if (from > 0) {
        sprites_.DecodeAhead(uses_, mapping.scale());
        return;
    }
    // Meanwhile the lines of text that the painting draws are rendered, as they would be as each is drawn.
    sprites_.DecodeAhead(uses_, mapping.scale(), [&] {
        for (const engine::DrawCommand& command : list)
            if (command.kind == engine::DrawCommand::Kind::Text && (command.color.a > 0 || command.outline.a > 0) &&
                MayShow(TextReach(command, mapping), mapping, command.rotation))
                texts_.Get(KeyOf(command, mapping.scale()));
    });
}

std::size_t SdlPainter::FirstShown(const engine::DrawList& list, const CanvasMapping& mapping) {
    const float width = static_cast<float>(mapping.pixelWidth()), height = static_cast<float>(mapping.pixelHeight());
    for (std::size_t i = list.size(); i-- > 0;) {
        const engine::DrawCommand& command = list[i];
        if (command.kind != engine::DrawCommand::Kind::Sprite || command.rotation != 0 || command.clipped ||
            command.color.a < 1 || !command.border.IsZero())
            continue;
        // The edges as DrawSprite rounds them, whether it copies the texture at its own size or stretches it.
        const SDL_FRect target = Target(command, mapping);
        const float left = std::round(target.x), top = std::round(target.y);
        const float right = std::min(left + static_cast<float>(std::lround(target.w)), std::round(target.x + target.w));
        const float bottom = std::min(top + static_cast<float>(std::lround(target.h)), std::round(target.y + target.h));
        if (left <= 0 && top <= 0 && right >= width && bottom >= height &&
            sprites_.Opaque(command.image, mapping.scale()))
            return i;
    }
    return 0;
}

std::vector<SDL_Rect> SdlPainter::Changed(const engine::DrawList& list, std::size_t shown,
                                          const CanvasMapping& mapping) {
    const engine::DrawList& before = painted_->list;
    // What lies before the first difference and after the last one is the same; between them, commands are
    // compared one for one where as many went as came, else all of them count. Only what shows is compared.
    std::size_t same = 0;
    const std::size_t beforeShown = painted_->shown;
    while (beforeShown + same < before.size() && shown + same < list.size() &&
           SamePixels(before[beforeShown + same], list[shown + same], mapping))
        ++same;
    std::size_t endBefore = before.size(), endNow = list.size();
    while (endBefore > beforeShown + same && endNow > shown + same &&
           SamePixels(before[endBefore - 1], list[endNow - 1], mapping)) {
        --endBefore;
        --endNow;
    }
    const SDL_Rect whole{0, 0, mapping.pixelWidth(), mapping.pixelHeight()};
    std::vector<SDL_Rect> areas;
    const auto add = [&](const engine::DrawCommand& command) {
        SDL_Rect bounds = Bounds(command, mapping);
        if (!SDL_IntersectRect(&bounds, &whole, &bounds)) return;
        // Parts that touch become one, so that every pixel is painted in one part only.
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = areas.begin(); it != areas.end(); ++it)
                if (SDL_HasIntersection(&*it, &bounds)) {
                    bounds = Union(*it, bounds);
                    areas.erase(it);
                    merged = true;
                    break;
                }
        }
        areas.push_back(bounds);
        if (areas.size() > MOST_PARTS) {
            SDL_Rect all = areas.front();
            for (const SDL_Rect& area : areas)
                all = Union(all, area);
            areas = {all};
        }
    };
    const std::size_t fromBefore = beforeShown + same, fromNow = shown + same;
    const bool paired = endBefore - fromBefore == endNow - fromNow;
    if (!paired && Align(before, fromBefore, endBefore, list, fromNow, endNow, mapping)) {
        for (std::size_t i = fromBefore; i < endBefore; ++i)
            if (!keptBefore_[i - fromBefore]) add(before[i]);
        for (std::size_t i = fromNow; i < endNow; ++i)
            if (!keptNow_[i - fromNow]) add(list[i]);
        return areas;
    }
    for (std::size_t i = fromBefore; i < endBefore; ++i)
        if (!paired || !SamePixels(before[i], list[fromNow + (i - fromBefore)], mapping)) add(before[i]);
    for (std::size_t i = fromNow; i < endNow; ++i)
        if (!paired || !SamePixels(before[fromBefore + (i - fromNow)], list[i], mapping)) add(list[i]);
    return areas;
}

bool SdlPainter::Align(const engine::DrawList& before, std::size_t fromBefore, std::size_t endBefore,
                       const engine::DrawList& now, std::size_t fromNow, std::size_t endNow,
                       const CanvasMapping& mapping) {
    // The fewest commands that went and came, found by walking the diagonals of the grid of both runs, each step
    // one more of them, and keeping for each diagonal the furthest point reached; the steps are kept to walk back.
    const auto n = static_cast<int>(endBefore - fromBefore), m = static_cast<int>(endNow - fromNow);
    const int most = std::min(n + m, MOST_EDITS);
    const int middle = most + 1;
    const auto same = [&](int x, int y) {
        return SamePixels(before[fromBefore + static_cast<std::size_t>(x)], now[fromNow + static_cast<std::size_t>(y)],
                          mapping);
    };
    std::vector<int> furthest(static_cast<std::size_t>(2 * middle + 1), 0);
    const auto at = [&](std::vector<int>& v, int k) -> int& { return v[static_cast<std::size_t>(k + middle)]; };
    steps_.clear();
    int edits = -1;
    for (int d = 0; d <= most && edits < 0; ++d) {
        steps_.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            int x = k == -d || (k != d && at(furthest, k - 1) < at(furthest, k + 1)) ? at(furthest, k + 1)
                                                                                     : at(furthest, k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            at(furthest, k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) return false;
    // Walked back, the diagonal moves are the commands kept, in the same order on both sides.
    keptBefore_.assign(static_cast<std::size_t>(n), false);
    keptNow_.assign(static_cast<std::size_t>(m), false);
    int x = n, y = m;
    for (int d = edits; d >= 0; --d) {
        std::vector<int>& v = steps_[static_cast<std::size_t>(d)];
        const int k = x - y;
        const int previousK = d == 0 ? k : (k == -d || (k != d && at(v, k - 1) < at(v, k + 1)) ? k + 1 : k - 1);
        const int previousX = d == 0 ? 0 : at(v, previousK), previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x;
            --y;
            keptBefore_[static_cast<std::size_t>(x)] = true;
            keptNow_[static_cast<std::size_t>(y)] = true;
        }
        x = previousX;
        y = previousY;
    }
    return true;
}

bool SdlPainter::Paint(const engine::DrawList& list, const CanvasMapping& mapping) {
    const long long pixels = static_cast<long long>(mapping.pixelWidth()) * mapping.pixelHeight();
    const bool sameTarget = painted_ && painted_->width == mapping.pixelWidth() &&
                            painted_->height == mapping.pixelHeight() && painted_->scale == mapping.scale() &&
                            painted_->origin == mapping.ToPixel({});
    // The same list on the same target paints the same pixels: nothing is looked at again.
    if (keepsPixels_ && sameTarget && list == painted_->list) {
        lastPaintedPixels_ = 0;
        lastPaintedAreas_.clear();
        return false;
    }
    // Which commands paint the pixels that the one in their place painted last.
    samePlace_.assign(list.size(), false);
    bool allSame = sameTarget && list.size() == painted_->list.size();
    if (sameTarget)
        for (std::size_t i = 0; i < std::min(list.size(), painted_->list.size()); ++i) {
            // Most are equal, which is asked first without a call.
            samePlace_[i] = painted_->list[i] == list[i] || SamePixels(painted_->list[i], list[i], mapping);
            allSame = allSame && samePlace_[i];
        }
    // A list all of whose commands do, as when only a sprite creeps within its pixels, paints the same pixels on the
    // same target: nothing is looked at again, nothing is decoded ahead, and the painting kept to compare with stays.
    if (keepsPixels_ && allSame) {
        lastPaintedPixels_ = 0;
        lastPaintedAreas_.clear();
        return false;
    }
    DecodeAhead(list, mapping);
    const std::size_t shown = FirstShown(list, mapping);
    std::vector<SDL_Rect> areas;
    bool partial = false;
    if (keepsPixels_ && sameTarget) {
        areas = Changed(list, shown, mapping);
        // Where no pixel would change, the target and the painting kept to compare with stay as they are, and
        // the textures, which count paintings, see none.
        if (areas.empty()) {
            sprites_.LetGoAhead();
            lastPaintedPixels_ = 0;
            lastPaintedAreas_.clear();
            return false;
        }
        long long changed = 0;
        for (const SDL_Rect& area : areas)
            changed += static_cast<long long>(area.w) * area.h;
        partial = changed * PERCENT <= pixels * MOST_PARTIAL_SHARE_PERCENT;
        lastPaintedPixels_ = changed;
    }
    if (!partial) {
        lastPaintedPixels_ = pixels;
        lastPaintedAreas_.assign(1, SDL_Rect{0, 0, mapping.pixelWidth(), mapping.pixelHeight()});
    } else {
        lastPaintedAreas_ = areas;
    }
    ++paintings_;
    PaintPass(list, shown, mapping, partial ? &areas : nullptr);
    // A panel that this painting did not draw is let go: a window that has gone, or one that changes its size.
    std::erase_if(panels_, [&](const StretchedPanel& panel) { return panel.lastPainting != paintings_; });
    std::size_t panelBytes = 0;
    for (const StretchedPanel& panel : panels_)
        panelBytes += panel.Bytes();
    sprites_.ShareBudget(panelBytes);
    sprites_.LetGoAhead();
    sprites_.EndPaint(SDL_GetTicks64());
    texts_.EndPaint();
    if (painted_) {
        // The list is kept by copying into the one kept before, whose strings then need no new allocations.
        painted_->list.assign(list.begin(), list.end());
        painted_->shown = shown;
        painted_->width = mapping.pixelWidth();
        painted_->height = mapping.pixelHeight();
        painted_->scale = mapping.scale();
        painted_->origin = mapping.ToPixel({});
    } else {
        painted_ =
            Painted{list, shown, mapping.pixelWidth(), mapping.pixelHeight(), mapping.scale(), mapping.ToPixel({})};
    }
    return !partial || !areas.empty();
}

bool SdlPainter::KeepInUse(const engine::DrawCommand& command, std::size_t index, const CanvasMapping& mapping) {
    const Given& given = kept_[index];
    if (command.kind == engine::DrawCommand::Kind::Text) {
        // As DrawText: a line far from the window is not looked at.
        if (!MayShow(TextReach(command, mapping), mapping, command.rotation)) return true;
        return given.kind == Given::Kind::Text && texts_.KeepInUse(given.line);
    }
    // As DrawSprite: a sprite of no size or beside the window is not looked at.
    const SDL_FRect target = Target(command, mapping);
    if ((target.w < 1 && target.h < 1) || !MayShow(target, mapping, command.rotation)) return true;
    if (given.kind != Given::Kind::Sprite || !sprites_.KeepInUse(given.texture)) return false;
    if (given.panel) given.panel->lastPainting = paintings_;
    return true;
}

void SdlPainter::PaintPass(const engine::DrawList& list, std::size_t shown, const CanvasMapping& mapping,
                           const std::vector<SDL_Rect>* areas) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clipping_ = false;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, Byte(BACKDROP.r), Byte(BACKDROP.g), Byte(BACKDROP.b), SDL_ALPHA_OPAQUE);
    if (!areas)
        SDL_RenderClear(&renderer_);
    else
        for (const SDL_Rect& area : *areas)
            SDL_RenderFillRect(&renderer_, &area);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    kept_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::DrawCommand& command = list[i];
        if (command.color.a <= 0 && !(command.kind == engine::DrawCommand::Kind::Text && command.outline.a > 0)) {
            kept_[i] = {};
            continue;
        }
        const bool same = SameAsBefore(i);
        targets_.clear();
        std::optional<SDL_Rect> bounds;
        // What the covering picture hides is not painted, yet keeps its textures in use as an unchanged command.
        if (i >= shown) {
            if (!areas) {
                targets_.emplace_back();
            } else if (!areas->empty()) {
                // A line's pixels are known once it is rendered; a sprite's come of its place, which may have crept.
                bounds = same && kept_[i].bounds && command.kind == engine::DrawCommand::Kind::Text &&
                                 kept_[i].kind == Given::Kind::Text && texts_.Holds(kept_[i].line)
                             ? *kept_[i].bounds
                             : Bounds(command, mapping);
                for (const SDL_Rect& area : *areas)
                    if (SDL_HasIntersection(&*bounds, &area)) targets_.emplace_back(area);
            }
        }
        // A fill drawn nowhere leaves nothing behind, and a command that paints as before and is drawn nowhere keeps
        // what it was given in use without looking it up.
        if (targets_.empty() &&
            (command.kind == engine::DrawCommand::Kind::Fill || (same && KeepInUse(command, i, mapping)))) {
            if (command.kind == engine::DrawCommand::Kind::Fill) kept_[i] = {};
            if (bounds) kept_[i].bounds = bounds;
            continue;
        }
        kept_[i] = {};
        kept_[i].bounds = bounds;
        giving_ = &kept_[i];
        switch (command.kind) {
            case engine::DrawCommand::Kind::Sprite:
                // Past the pictures that the bound let be decoded ahead, what is left is decoded side by side again,
                // in the room that those drawn so far have made.
                if (sprites_.LeftOutAhead(command.image)) DecodeAhead(list, mapping, i);
                DrawSprite(command, mapping);
                break;
            case engine::DrawCommand::Kind::Fill:
                DrawFill(command, mapping);
                break;
            case engine::DrawCommand::Kind::Text:
                DrawText(command, mapping);
                break;
        }
        giving_ = nullptr;
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clipping_ = false;
}

SDL_Rect SdlPainter::ClipRect(const engine::DrawCommand& command, const CanvasMapping& mapping,
                              const std::optional<SDL_Rect>& area) {
    if (!command.clipped) return *area;
    const PixelRect own = mapping.ToPixels(command.clip);
    const int left = static_cast<int>(std::floor(own.x)), top = static_cast<int>(std::floor(own.y));
    SDL_Rect clip{left, top, static_cast<int>(std::ceil(own.x + own.w)) - left,
                  static_cast<int>(std::ceil(own.y + own.h)) - top};
    // An empty cut leaves a rectangle of no pixels, which clips everything away.
    if (area && !SDL_IntersectRect(&clip, &*area, &clip)) clip = {area->x, area->y, 0, 0};
    return clip;
}

SDL_Surface* SdlPainter::Surface() {
    if (!software_) return nullptr;
    SDL_Surface* surface = target_;
    if (!surface)
        if (SDL_Window* window = SDL_RenderGetWindow(&renderer_)) surface = SDL_GetWindowSurface(window);
    // Only while the renderer draws on all of it, one pixel for one.
    int width = 0, height = 0;
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport{};
    SDL_RenderGetScale(&renderer_, &scaleX, &scaleY);
    SDL_RenderGetViewport(&renderer_, &viewport);
    if (!surface || SDL_GetRenderTarget(&renderer_) || SDL_GetRendererOutputSize(&renderer_, &width, &height) != 0 ||
        width != surface->w || height != surface->h || scaleX != 1 || scaleY != 1 || viewport.x != 0 ||
        viewport.y != 0 || viewport.w != width || viewport.h != height)
        return nullptr;
    return surface;
}

void SdlPainter::Clip(const engine::DrawCommand& command, const CanvasMapping& mapping,
                      const std::optional<SDL_Rect>& area) {
    if (!command.clipped && !area) {
        if (clipping_) SDL_RenderSetClipRect(&renderer_, nullptr);
        clipping_ = false;
        return;
    }
    const SDL_Rect clip = ClipRect(command, mapping, area);
    if (clipping_ && SDL_RectEquals(&clip, &clip_)) return;
    clip_ = clip;
    clipping_ = true;
    SDL_RenderSetClipRect(&renderer_, &clip_);
}

void SdlPainter::Copy(const engine::DrawCommand& command, const CanvasMapping& mapping, SDL_Texture* texture,
                      const SDL_Rect* source, const SDL_FRect& target, double angle, const SDL_FPoint& pivot,
                      bool flip) {
    // An upright copy beside a part paints nothing there, yet SDL would take it through the whole copy only to clip
    // it away: a dim laid in tiles over the window is forty copies, of which a small change touches one or two.
    const SDL_Rect reach = angle == 0 ? Reach(target, false) : SDL_Rect{};
    for (const auto& area : targets_) {
        if (angle == 0 && area && !SDL_HasIntersection(&reach, &*area)) continue;
        Clip(command, mapping, area);
        if (angle == 0 && !flip)
            SDL_RenderCopyF(&renderer_, texture, source, &target);
        else
            SDL_RenderCopyExF(&renderer_, texture, source, &target, angle, &pivot,
                              flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

bool SdlPainter::CopiesBlendAsBlendCopy(const SDL_Color& colour, Uint32 format) {
    const std::uint64_t key = std::uint64_t{format} << 32 | std::uint64_t{colour.a} << 24 |
                              std::uint64_t{colour.r} << 16 | std::uint64_t{colour.g} << 8 | colour.b;
    const auto seen =
        std::find_if(copyBlends_.begin(), copyBlends_.end(), [&](const auto& s) { return s.first == key; });
    if (seen != copyBlends_.end()) return seen->second;
    // Every byte in every channel, each channel in another order, and a few pixels past a block of them.
    constexpr int WIDTH = 256 + 3, BYTES = 4;
    constexpr std::array<int, BYTES> STEPS{1, 255, 7, 13};
    const SurfaceHandle ours(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, 1, 32, format));
    const SurfaceHandle theirs(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, 1, 32, format));
    const SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    bool same = false;
    if (ours && theirs && picture) {
        for (int x = 0; x < WIDTH; ++x)
            for (int k = 0; k < BYTES; ++k)
                static_cast<Uint8*>(ours->pixels)[x * BYTES + k] = static_cast<Uint8>(x * STEPS[k]);
        SDL_memcpy(theirs->pixels, ours->pixels, static_cast<std::size_t>(WIDTH) * BYTES);
        SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, colour.a));
        // The renderer's own copy, of a texture made as the tiles are.
        const RendererHandle renderer(SDL_CreateSoftwareRenderer(theirs.get()));
        const TextureHandle texture(renderer ? SDL_CreateTextureFromSurface(renderer.get(), picture.get()) : nullptr);
        if (texture && SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) == 0 &&
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr) == 0) {
            SDL_RenderFlush(renderer.get());
            same = BlendCopy(*ours, {0, 0, WIDTH, 1}, colour) &&
                   SDL_memcmp(ours->pixels, theirs->pixels, static_cast<std::size_t>(WIDTH) * BYTES) == 0;
        }
    }
    copyBlends_.emplace_back(key, same);
    return same;
}

void SdlPainter::CopyAroundCore(const engine::DrawCommand& command, const CanvasMapping& mapping,
                                const ScaledPicture& picture, float left, float top) {
    // Over an opaque pixel blending gives the source's own colour, so the core is copied as it is, which is several
    // times faster on the software renderer, and only the rows and columns around it blend.
    const SDL_Rect& core = picture.core;
    const int right = core.x + core.w, bottom = core.y + core.h;
    const std::array<SDL_Rect, 4> around{{{0, 0, picture.width, core.y},
                                          {0, bottom, picture.width, picture.height - bottom},
                                          {0, core.y, core.x, core.h},
                                          {right, core.y, picture.width - right, core.h}}};
    const auto at = [&](const SDL_Rect& piece) {
        return SDL_FRect{left + static_cast<float>(piece.x), top + static_cast<float>(piece.y),
                         static_cast<float>(piece.w), static_cast<float>(piece.h)};
    };
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    Copy(command, mapping, picture.texture, &core, at(core), 0, {}, false);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& piece : around)
        if (!SDL_RectEmpty(&piece)) Copy(command, mapping, picture.texture, &piece, at(piece), 0, {}, false);
}

void SdlPainter::DrawTiled(const engine::DrawCommand& command, const CanvasMapping& mapping, const ScaledPicture& tile,
                           const SDL_FRect& target) {
    const SDL_Color tint{Byte(command.color.r), Byte(command.color.g), Byte(command.color.b), Byte(command.color.a)};
    const bool none = tile.opaque && command.color.a >= 1;
    // Only the part inside the window is laid: a dim reaches past it on every side.
    const SDL_Rect whole{0, 0, mapping.pixelWidth(), mapping.pixelHeight()};
    const SDL_Rect wanted{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                          static_cast<int>(target.h)};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&wanted, &whole, &shown)) return;
    if (tint.r != SDL_ALPHA_OPAQUE || tint.g != SDL_ALPHA_OPAQUE || tint.b != SDL_ALPHA_OPAQUE ||
        tint.a != SDL_ALPHA_OPAQUE) {
        // A tinted or faded copy blends each pixel as a fill of the tinted colour does, and a fill is twice as fast.
        const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / SDL_ALPHA_OPAQUE); };
        const SDL_Color fill{times(tile.colour.r, tint.r), times(tile.colour.g, tint.g), times(tile.colour.b, tint.b),
                             times(tile.colour.a, tint.a)};
        SDL_SetRenderDrawBlendMode(&renderer_, none ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, fill.r, fill.g, fill.b, fill.a);
        SDL_Surface* surface = none || targets_.empty() ? nullptr : Surface();
        // What SDL has still to draw lies under the fill.
        if (surface) SDL_RenderFlush(&renderer_);
        for (const auto& area : targets_) {
            if (surface) {
                SDL_Rect part = shown;
                if (command.clipped || area) {
                    const SDL_Rect clip = ClipRect(command, mapping, area);
                    if (!SDL_IntersectRect(&shown, &clip, &part)) continue;
                }
                if (BlendFill(*surface, part, fill)) continue;
                surface = nullptr;
            }
            Clip(command, mapping, area);
            SDL_RenderFillRect(&renderer_, &shown);
        }
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    // An untinted see-through tile blends one colour over every pixel it covers, which the painter does itself a block
    // of bytes at a time where the renderer is seen to blend that colour to the same bytes: SDL blends a copy one pixel
    // at a time, several times slower.
    if (SDL_Surface* surface = none || targets_.empty() ? nullptr : Surface();
        surface && CopiesBlendAsBlendCopy(tile.colour, surface->format->format)) {
        SDL_RenderFlush(&renderer_);
        for (const auto& area : targets_) {
            SDL_Rect part = shown;
            if (command.clipped || area) {
                const SDL_Rect clip = ClipRect(command, mapping, area);
                if (!SDL_IntersectRect(&shown, &clip, &part)) continue;
            }
            BlendCopy(*surface, part, tile.colour);
        }
        return;
    }
    SDL_SetTextureColorMod(tile.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tile.texture, tint.a);
    SDL_SetTextureBlendMode(tile.texture, none ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (int y = shown.y; y < shown.y + shown.h; y += tile.height)
        for (int x = shown.x; x < shown.x + shown.w; x += tile.width) {
            const SDL_Rect piece{0, 0, std::min(tile.width, shown.x + shown.w - x),
                                 std::min(tile.height, shown.y + shown.h - y)};
            const SDL_FRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(piece.w),
                               static_cast<float>(piece.h)};
            Copy(command, mapping, tile.texture, &piece, at, 0, {}, false);
        }
}

void SdlPainter::DrawSprite(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    SDL_FRect target = Target(command, mapping);
    if (target.w < 1 && target.h < 1) return;
    if (!MayShow(target, mapping, command.rotation)) return;
    const ImageFile* file = assets_.Image(command.image);
    const bool sliced = !command.border.IsZero() && file && !file->border.IsZero();
    SpriteTextures::Held held;
    SpriteTextures::Held* const holding = giving_ ? &held : nullptr;
    // What the sprite is given is noted for a later painting that does not draw it to keep in use.
    const auto note = [&] {
        if (!giving_) return;
        giving_->kind = Given::Kind::Sprite;
        giving_->texture = held;
    };
    if (!sliced && command.rotation == 0)
        if (const auto tile = sprites_.Tile(command.image, holding)) {
            note();
            DrawTiled(command, mapping, *tile, Snap(target));
            return;
        }
    const auto picture = sliced
                             ? sprites_.AtWindowScale(command.image, mapping.scale(), holding)
                             : sprites_.AtSize(command.image, mapping.scale(), static_cast<int>(std::lround(target.w)),
                                               static_cast<int>(std::lround(target.h)), holding);
    if (!picture) return;
    note();
    SDL_SetTextureColorMod(picture->texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
    SDL_SetTextureAlphaMod(picture->texture, Byte(command.color.a));
    SDL_SetTextureBlendMode(picture->texture,
                            picture->opaque && command.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const double angle = ScreenAngle(command.rotation);
    const SDL_FPoint centre{target.x + target.w / 2, target.y + target.h / 2};
    if (!sliced) {
        // An upright copy at the texture's own size lands on whole pixels, so it stays sharp.
        const bool ownSize =
            angle == 0 && std::lround(target.w) == picture->width && std::lround(target.h) == picture->height;
        if (ownSize)
            target = {std::round(target.x), std::round(target.y), static_cast<float>(picture->width),
                      static_cast<float>(picture->height)};
        else if (angle == 0)
            target = Snap(target);
        if (ownSize && !command.flipX && command.color.a >= 1 && !SDL_RectEmpty(&picture->core)) {
            CopyAroundCore(command, mapping, *picture, target.x, target.y);
        } else if (angle == 0 && (command.flipX || (!ownSize && ReachesPastTopLeft(target, mapping)))) {
            const auto [source, shown] = ShownPart(picture->width, picture->height, target, command.flipX, mapping);
            if (SDL_RectEmpty(&source) || shown.w < 1 || shown.h < 1) return;
            Copy(command, mapping, picture->texture, &source, shown, 0, {}, command.flipX);
        } else {
            Copy(command, mapping, picture->texture, nullptr, target, angle, {target.w / 2, target.h / 2},
                 command.flipX);
        }
        return;
    }
    // The slices of the picture, scaled as the picture was, and the drawn borders in pixels.
    const float texelsPerUnit = static_cast<float>(picture->width) / file->size.x;
    const engine::Border sourceBorder{file->border.left * texelsPerUnit, file->border.bottom * texelsPerUnit,
                                      file->border.right * texelsPerUnit, file->border.top * texelsPerUnit};
    const float s = mapping.scale();
    const engine::Border targetBorder{command.border.left * s, command.border.bottom * s, command.border.right * s,
                                      command.border.top * s};
    const PixelRect whole{0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
    std::vector<Slice> slices;
    for (const SlicePiece& piece :
         NineSlice(whole, sourceBorder, {target.x, target.y, target.w, target.h}, targetBorder)) {
        // Whole source pixels; the piece edges meet exactly, so no seam shows between slices.
        const SDL_Rect source{static_cast<int>(std::lround(piece.source.x)),
                              static_cast<int>(std::lround(piece.source.y)),
                              static_cast<int>(std::lround(piece.source.x + piece.source.w)) -
                                  static_cast<int>(std::lround(piece.source.x)),
                              static_cast<int>(std::lround(piece.source.y + piece.source.h)) -
                                  static_cast<int>(std::lround(piece.source.y))};
        if (source.w <= 0 || source.h <= 0) continue;
        SDL_FRect at = ToSdl(piece.target);
        // A mirrored sprite mirrors the places of its pieces as well as each piece.
        if (command.flipX) at.x = 2 * centre.x - at.x - at.w;
        if (angle != 0 || command.flipX) {
            Copy(command, mapping, picture->texture, &source, at, angle, {centre.x - at.x, centre.y - at.y},
                 command.flipX);
            continue;
        }
        // Neighbours share their float edges, so rounding each edge keeps them touching.
        at = Snap(at);
        slices.push_back(
            {source, {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w), static_cast<int>(at.h)}});
    }
    if (slices.empty() || DrawStretched(command, mapping, *picture, slices)) return;
    for (const Slice& slice : slices) {
        const SDL_FRect at{static_cast<float>(slice.at.x), static_cast<float>(slice.at.y),
                           static_cast<float>(slice.at.w), static_cast<float>(slice.at.h)};
        Copy(command, mapping, picture->texture, &slice.source, at, 0, {}, false);
    }
}

std::size_t SdlPainter::stretchedPanels() const {
    return static_cast<std::size_t>(std::count_if(
        panels_.begin(), panels_.end(), [](const StretchedPanel& panel) { return panel.texture != nullptr; }));
}

std::size_t SdlPainter::StretchedPanel::Bytes() const {
    return texture ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Uint32) : 0;
}

bool SdlPainter::DrawStretched(const engine::DrawCommand& command, const CanvasMapping& mapping,
                               const ScaledPicture& picture, const std::vector<Slice>& slices) {
    // Only SDL's software renderer stretches through a copy; there the pieces, stretched once into a picture of
    // their own and copied at its size, paint the pixels that stretching each blends.
    if (!software_) return false;
    SDL_Rect box = slices.front().at;
    long long covered = 0;
    for (const Slice& slice : slices) {
        box = Union(box, slice.at);
        covered += static_cast<long long>(slice.at.w) * slice.at.h;
    }
    // The pieces are apart; where they leave a gap, the copy would paint it.
    if (covered != static_cast<long long>(box.w) * box.h) return false;
    std::vector<Slice> laid = slices;
    for (Slice& slice : laid) {
        slice.at.x -= box.x;
        slice.at.y -= box.y;
    }
    auto panel = std::find_if(panels_.begin(), panels_.end(), [&](const StretchedPanel& kept) {
        return kept.from == picture.texture && kept.image == command.image && kept.slices == laid;
    });
    if (panel == panels_.end()) {
        // Drawn this way for the first time, as in a window that grows as it opens: stretched piece by piece.
        panels_.push_back({command.image, picture.texture, std::move(laid), box.w, box.h, {}, paintings_});
        if (giving_) giving_->panel = &panels_.back();
        return false;
    }
    if (giving_) giving_->panel = &*panel;
    const bool drawnBefore = panel->lastPainting + 1 == paintings_;
    panel->lastPainting = paintings_;
    if (!panel->texture) {
        // What the painting does not paint keeps its panel in use without making it.
        if (!drawnBefore || targets_.empty()) return false;
        panel->texture = Stretch(picture, *panel);
        if (!panel->texture) return false;
    }
    SDL_SetTextureColorMod(panel->texture.get(), Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
    SDL_SetTextureAlphaMod(panel->texture.get(), Byte(command.color.a));
    SDL_SetTextureBlendMode(panel->texture.get(),
                            picture.opaque && command.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect at{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                       static_cast<float>(box.h)};
    Copy(command, mapping, panel->texture.get(), nullptr, at, 0, {}, false);
    return true;
}

TextureHandle SdlPainter::Stretch(const ScaledPicture& picture, const StretchedPanel& panel) {
    std::size_t kept = 0;
    for (const StretchedPanel& other : panels_)
        kept += other.Bytes();
    if (kept + static_cast<std::size_t>(panel.width) * static_cast<std::size_t>(panel.height) * sizeof(Uint32) >
        MOST_PANEL_BYTES)
        return nullptr;
    Uint32 format = 0;
    if (SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    TextureHandle texture(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_TARGET, panel.width, panel.height));
    if (!texture) return nullptr;
    // Each piece is stretched as it is when drawn, with no tint, fading or blending: those apply to the copy.
    SDL_SetTextureColorMod(picture.texture, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE);
    SDL_SetTextureAlphaMod(picture.texture, SDL_ALPHA_OPAQUE);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    bool made = SDL_SetRenderTarget(&renderer_, texture.get()) == 0;
    for (const Slice& slice : panel.slices) {
        if (!made) break;
        const SDL_FRect at{static_cast<float>(slice.at.x), static_cast<float>(slice.at.y),
                           static_cast<float>(slice.at.w), static_cast<float>(slice.at.h)};
        made = SDL_RenderCopyF(&renderer_, picture.texture, &slice.source, &at) == 0;
    }
    // Back on the window, whose clip and viewport SDL restores.
    made = SDL_SetRenderTarget(&renderer_, nullptr) == 0 && made;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The panels share the pictures' budget, so that all the painter's textures together stay within it.
    sprites_.ShareBudget(kept + static_cast<std::size_t>(panel.width) * static_cast<std::size_t>(panel.height) *
                                    sizeof(Uint32));
    return texture;
}

void SdlPainter::DrawFill(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    const SDL_FRect target = Target(command, mapping);
    if (!MayShow(target, mapping, command.rotation)) return;
    const SDL_Color color{Byte(command.color.r), Byte(command.color.g), Byte(command.color.b), Byte(command.color.a)};
    if (command.rotation == 0) {
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
        for (const auto& area : targets_) {
            Clip(command, mapping, area);
            SDL_RenderFillRectF(&renderer_, &target);
        }
        return;
    }
    const float turn = static_cast<float>(ScreenAngle(command.rotation) * M_PI / 180);
    const float cosine = std::cos(turn), sine = std::sin(turn);
    const SDL_FPoint centre{target.x + target.w / 2, target.y + target.h / 2};
    std::array<SDL_Vertex, 4> corners{};
    const std::array<SDL_FPoint, 4> offsets{{{-target.w / 2, -target.h / 2},
                                             {target.w / 2, -target.h / 2},
                                             {target.w / 2, target.h / 2},
                                             {-target.w / 2, target.h / 2}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {{centre.x + offsets[i].x * cosine - offsets[i].y * sine,
                       centre.y + offsets[i].x * sine + offsets[i].y * cosine},
                      color,
                      {0, 0}};
    static constexpr std::array<int, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    for (const auto& area : targets_) {
        Clip(command, mapping, area);
        SDL_RenderGeometry(&renderer_, nullptr, corners.data(), static_cast<int>(corners.size()), TRIANGLES.data(),
                           static_cast<int>(TRIANGLES.size()));
    }
}

void SdlPainter::DrawText(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    if (!MayShow(TextReach(command, mapping), mapping, command.rotation)) return;
    TextTextures::Held held;
    const TextImage* line = texts_.Get(KeyOf(command, mapping.scale()), giving_ ? &held : nullptr);
    if (!line) return;
    if (giving_) {
        giving_->kind = Given::Kind::Text;
        giving_->line = held;
    }
    const engine::Vec2 centre = mapping.ToPixel(command.centre);
    const double angle = ScreenAngle(command.rotation);
    // Whole pixels keep upright glyphs sharp.
    const float left = angle == 0 ? std::round(centre.x - line->anchorX) : centre.x - line->anchorX;
    const float top = angle == 0 ? std::round(centre.y - line->anchorY) : centre.y - line->anchorY;
    for (const TextPiece& piece : line->pieces) {
        const float alpha = piece.outline ? command.outline.a : command.color.a;
        if (alpha <= 0) continue;
        SDL_SetTextureAlphaMod(piece.texture.get(), Byte(alpha));
        const SDL_FRect at{left + piece.at.x, top + piece.at.y, piece.at.w, piece.at.h};
        Copy(command, mapping, piece.texture.get(), nullptr, at, angle, {centre.x - at.x, centre.y - at.y}, false);
    }
}

}  // namespace platform::desktop
