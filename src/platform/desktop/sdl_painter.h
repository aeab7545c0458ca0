#pragma once
/// Paints a frame's draw list on an SDL renderer: sprites (tinted, nine-sliced, rotated, mirrored), filled
/// rectangles and lines of text, each clipped where its panel clips. A text line is centred on its command's
/// centre: across by its width, and up and down by the middle of its main face's line.
#include <SDL.h>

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

    /// Clears the target and paints the list over it; presenting is the caller's.
    void Paint(const engine::DrawList& list, const CanvasMapping& mapping);
    /// Forgets every texture, as after the renderer lost them.
    void Reset();

    const SpriteTextures& sprites() const { return sprites_; }
    const TextTextures& texts() const { return texts_; }

  private:
    void Clip(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawSprite(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawFill(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawText(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, double angle,
              const SDL_FPoint& pivot, bool flip);

    SDL_Renderer& renderer_;
    const BakedAssets& assets_;
    SpriteTextures sprites_;
    TextTextures texts_;
    bool clipping_ = false;
    SDL_Rect clip_{};
};

}  // namespace platform::desktop
