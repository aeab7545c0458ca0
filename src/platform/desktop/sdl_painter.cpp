#include "platform/desktop/sdl_painter.h"

#include <array>
#include <cmath>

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

/// Whether a rectangle, turned any way about its centre, can touch the window.
bool MayShow(const SDL_FRect& target, const CanvasMapping& mapping) {
    const float reach = std::hypot(target.w, target.h) / 2;
    const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
    return cx + reach >= 0 && cy + reach >= 0 && cx - reach <= static_cast<float>(mapping.pixelWidth()) &&
           cy - reach <= static_cast<float>(mapping.pixelHeight());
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
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, const BakedAssets& assets)
    : renderer_(renderer), assets_(assets), sprites_(renderer, assets), texts_(renderer, assets.fonts()) {}

void SdlPainter::Reset() {
    sprites_.Clear();
    texts_.Clear();
}

void SdlPainter::Paint(const engine::DrawList& list, const CanvasMapping& mapping) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clipping_ = false;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, Byte(BACKDROP.r), Byte(BACKDROP.g), Byte(BACKDROP.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    for (const engine::DrawCommand& command : list) {
        if (command.color.a <= 0 && !(command.kind == engine::DrawCommand::Kind::Text && command.outline.a > 0))
            continue;
        Clip(command, mapping);
        switch (command.kind) {
            case engine::DrawCommand::Kind::Sprite:
                DrawSprite(command, mapping);
                break;
            case engine::DrawCommand::Kind::Fill:
                DrawFill(command, mapping);
                break;
            case engine::DrawCommand::Kind::Text:
                DrawText(command, mapping);
                break;
        }
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clipping_ = false;
    sprites_.EndPaint(SDL_GetTicks64());
    texts_.EndPaint();
}

void SdlPainter::Clip(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    if (!command.clipped) {
        if (clipping_) SDL_RenderSetClipRect(&renderer_, nullptr);
        clipping_ = false;
        return;
    }
    const PixelRect area = mapping.ToPixels(command.clip);
    const int left = static_cast<int>(std::floor(area.x)), top = static_cast<int>(std::floor(area.y));
    const SDL_Rect clip{left, top, static_cast<int>(std::ceil(area.x + area.w)) - left,
                        static_cast<int>(std::ceil(area.y + area.h)) - top};
    if (clipping_ && SDL_RectEquals(&clip, &clip_)) return;
    clip_ = clip;
    clipping_ = true;
    SDL_RenderSetClipRect(&renderer_, &clip_);
}

void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, double angle,
                      const SDL_FPoint& pivot, bool flip) {
    if (angle == 0 && !flip)
        SDL_RenderCopyF(&renderer_, texture, source, &target);
    else
        SDL_RenderCopyExF(&renderer_, texture, source, &target, angle, &pivot,
                          flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPainter::DrawSprite(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    SDL_FRect target = Target(command, mapping);
    if (target.w < 1 && target.h < 1) return;
    if (!MayShow(target, mapping)) return;
    const ImageFile* file = assets_.Image(command.image);
    const bool sliced = !command.border.IsZero() && file && !file->border.IsZero();
    const auto picture = sliced
                             ? sprites_.AtWindowScale(command.image, mapping.scale())
                             : sprites_.AtSize(command.image, mapping.scale(), static_cast<int>(std::lround(target.w)),
                                               static_cast<int>(std::lround(target.h)));
    if (!picture) return;
    SDL_SetTextureColorMod(picture->texture, Byte(command.color.r), Byte(command.color.g), Byte(command.color.b));
    SDL_SetTextureAlphaMod(picture->texture, Byte(command.color.a));
    SDL_SetTextureBlendMode(picture->texture,
                            picture->opaque && command.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const double angle = ScreenAngle(command.rotation);
    const SDL_FPoint centre{target.x + target.w / 2, target.y + target.h / 2};
    if (!sliced) {
        // An upright copy at the texture's own size lands on whole pixels, so it stays sharp.
        if (angle == 0 && std::lround(target.w) == picture->width && std::lround(target.h) == picture->height)
            target = {std::round(target.x), std::round(target.y), static_cast<float>(picture->width),
                      static_cast<float>(picture->height)};
        else if (angle == 0)
            target = Snap(target);
        Copy(picture->texture, nullptr, target, angle, {target.w / 2, target.h / 2}, command.flipX);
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
        // Neighbours share their float edges, so rounding each edge keeps them touching.
        if (angle == 0) at = Snap(at);
        Copy(picture->texture, &source, at, angle, {centre.x - at.x, centre.y - at.y}, command.flipX);
    }
}

void SdlPainter::DrawFill(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    const SDL_FRect target = Target(command, mapping);
    if (!MayShow(target, mapping)) return;
    const SDL_Color color{Byte(command.color.r), Byte(command.color.g), Byte(command.color.b), Byte(command.color.a)};
    if (command.rotation == 0) {
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(&renderer_, &target);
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
    SDL_RenderGeometry(&renderer_, nullptr, corners.data(), static_cast<int>(corners.size()), TRIANGLES.data(),
                       static_cast<int>(TRIANGLES.size()));
}

void SdlPainter::DrawText(const engine::DrawCommand& command, const CanvasMapping& mapping) {
    const float s = mapping.scale();
    const int outline = command.outline.a > 0 ? static_cast<int>(std::lround(command.outlineWidth * s)) : 0;
    const TextKey key{command.font,
                      static_cast<int>(std::lround(command.size.y * s)),
                      command.text,
                      Rgb(command.color),
                      outline > 0 ? Rgb(command.outline) : 0,
                      outline};
    const TextImage* line = texts_.Get(key);
    if (!line) return;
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
        Copy(piece.texture.get(), nullptr, at, angle, {centre.x - at.x, centre.y - at.y}, false);
    }
}

}  // namespace platform::desktop
