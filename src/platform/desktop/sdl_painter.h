#pragma once
/// Paints a frame's draw list on an SDL renderer: sprites (tinted, nine-sliced, rotated, mirrored), filled
/// rectangles and lines of text, each clipped where its panel clips. A text line is centred on its command's
/// centre: across by its width, and up and down by the middle of its main face's line.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/canvas_mapping.h"
#include "platform/desktop/sprite_textures.h"
#include "platform/desktop/text_textures.h"

namespace platform::desktop {

/// What lies outside every background: dark wood.
inline constexpr engine::Color BACKDROP = engine::Color::Rgb(0x3E2A1E);

class SdlPainter {
  public:
    SdlPainter(SDL_Renderer& renderer, const BakedAssets& assets);

    /// Paints the list; presenting is the caller's. On a target that keeps its pixels (the software renderer's),
    /// only the part where the list differs from the one painted last is cleared and painted again. What lies
    /// under an opaque picture that covers the whole target is not painted, nor does a change there count.
    /// False when no pixel was painted again.
    bool Paint(const engine::DrawList& list, const CanvasMapping& mapping);
    /// The next painting clears and paints the whole target, as after it was resized or uncovered.
    void RepaintAll() { painted_.reset(); }
    /// Forgets every texture, as after the renderer lost them.
    void Reset();
    /// Pixels that the last painting painted again, all of the target's when it painted everything.
    long long lastPaintedPixels() const { return lastPaintedPixels_; }
    /// The separate parts of the target that the last painting painted again: the whole target when it painted
    /// everything, none when it painted nothing. No pixel outside them changed, so showing them shows it all.
    const std::vector<SDL_Rect>& lastPaintedAreas() const { return lastPaintedAreas_; }

    const SpriteTextures& sprites() const { return sprites_; }
    /// Takes a picture decoded ahead of its first painting.
    void Adopt(DecodedPicture decoded) { sprites_.Adopt(std::move(decoded)); }
    const TextTextures& texts() const { return texts_; }

  private:
    /// The last painting, for the next one to compare with.
    struct Painted {
        engine::DrawList list;
        /// The first command that shows; those before it lie under a picture that covers everything.
        std::size_t shown = 0;
        int width = 0, height = 0;
        float scale = 0;
        engine::Vec2 origin;
    };
    /// The separate parts where `list` differs from what was painted last; none when nothing differs.
    std::vector<SDL_Rect> Changed(const engine::DrawList& list, std::size_t shown, const CanvasMapping& mapping);
    /// The last command of the list that covers the whole target with opaque pixels, or 0.
    std::size_t FirstShown(const engine::DrawList& list, const CanvasMapping& mapping);
    /// The pixels that a command may touch.
    SDL_Rect Bounds(const engine::DrawCommand& command, const CanvasMapping& mapping);
    /// Paints the list into the given parts of the target, or over all of it when `areas` is null.
    void PaintPass(const engine::DrawList& list, std::size_t shown, const CanvasMapping& mapping,
                   const std::vector<SDL_Rect>* areas);
    void Clip(const engine::DrawCommand& command, const CanvasMapping& mapping, const std::optional<SDL_Rect>& area);
    /// Each draws the command into its parts; with none, it only keeps its textures in use, as a drawing would.
    void DrawSprite(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawFill(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawText(const engine::DrawCommand& command, const CanvasMapping& mapping);
    /// Copies into each part that the command is painted in.
    void Copy(const engine::DrawCommand& command, const CanvasMapping& mapping, SDL_Texture* texture,
              const SDL_Rect* source, const SDL_FRect& target, double angle, const SDL_FPoint& pivot, bool flip);
    /// Lays a picture of one colour over the whole pixels of `target` in tiles of it, as stretching it would paint.
    void DrawTiled(const engine::DrawCommand& command, const CanvasMapping& mapping, const ScaledPicture& tile,
                   const SDL_FRect& target);
    /// Copies an upright picture at its own size with its top left at whole pixels: its opaque core unblended and
    /// the rest around it blended.
    void CopyAroundCore(const engine::DrawCommand& command, const CanvasMapping& mapping, const ScaledPicture& picture,
                        float left, float top);

    SDL_Renderer& renderer_;
    const BakedAssets& assets_;
    SpriteTextures sprites_;
    TextTextures texts_;
    bool clipping_ = false;
    SDL_Rect clip_{};
    /// The target keeps its pixels from one painting to the next.
    bool keepsPixels_ = false;
    std::optional<Painted> painted_;
    /// The parts that the command being painted is painted in, each cutting its clip; nothing stands for the
    /// whole target, and no part at all leaves the command unpainted.
    std::vector<std::optional<SDL_Rect>> targets_;
    long long lastPaintedPixels_ = 0;
    std::vector<SDL_Rect> lastPaintedAreas_;
};

}  // namespace platform::desktop
