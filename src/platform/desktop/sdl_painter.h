#pragma once
/// Paints a frame's draw list on an SDL renderer: sprites (tinted, nine-sliced, rotated, mirrored), filled
/// rectangles and lines of text, each clipped where its panel clips. A text line is centred on its command's
/// centre: across by its width, and up and down by the middle of its main face's line.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/baked_assets.h"
#include "platform/desktop/canvas_mapping.h"
#include "platform/desktop/sprite_textures.h"
#include "platform/desktop/text_textures.h"

namespace platform::desktop {

/// What lies outside every background: dark wood.
inline constexpr engine::Color BACKDROP = engine::Color::Rgb(0x3E2A1E);

/// Blends a colour over the whole pixels of `rect` as SDL's software renderer blends a filled rectangle, byte for
/// byte: each channel keeps the share of it that the colour's alpha leaves and adds the colour's own share, each
/// rounded down, and a target without alpha holds none. SDL blends one pixel at a time; this goes through a row's
/// bytes a block at a time, which the compiler's vector instructions do several times faster. False for a target
/// whose layout it does not know, to be left to SDL.
bool BlendFill(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& colour);
/// Blends a picture of one colour over the whole pixels of `rect` as SDL's software renderer here blends a copy of
/// it: each byte is the colour's share of it, `colour × alpha / 256`, and the target's, `byte × (255 − alpha) / 256`,
/// each rounded down, the fourth byte taking 255 for the colour's. A block of bytes at a time, as BlendFill. False
/// for a target whose layout it does not know; the painter uses it only once it has seen the renderer blend that
/// colour on that layout to the same bytes.
bool BlendCopy(SDL_Surface& surface, const SDL_Rect& rect, const SDL_Color& colour);

class SdlPainter {
  public:
    /// `target` is the picture that a software renderer made for it draws on; a window's renderer finds its own.
    SdlPainter(SDL_Renderer& renderer, const BakedAssets& assets, SDL_Surface* target = nullptr);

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
    /// Threads that decode a painting's new pictures besides the painting's own; with none, each is decoded as it is
    /// drawn.
    void SetDecodingThreads(int threads) { sprites_.SetDecodingThreads(threads); }
    const TextTextures& texts() const { return texts_; }
    /// The sliced pictures kept stretched to the size they rest at.
    std::size_t stretchedPanels() const;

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
    /// Matches the commands of two runs that paint the same pixels, in order, leaving out the fewest: those of
    /// `before` and `now` that are kept are marked in `keptBefore_` and `keptNow_`. Every pixel that no command left
    /// out touches is touched by the same commands in the same order, so it stays as it is. False when more than a
    /// few went and came.
    bool Align(const engine::DrawList& before, std::size_t fromBefore, std::size_t endBefore,
               const engine::DrawList& now, std::size_t fromNow, std::size_t endNow, const CanvasMapping& mapping);
    /// Whether the command at `index` paints what the one in its place painted last, and what that one was given is
    /// known.
    bool SameAsBefore(std::size_t index) const {
        return index < samePlace_.size() && samePlace_[index] && index < kept_.size();
    }
    /// For a command that paints what the one in its place painted last and is not painted now: keeps in use what that
    /// one was given, as drawing it would, without looking anything up. False when that no longer holds, for the
    /// command to be drawn.
    bool KeepInUse(const engine::DrawCommand& command, std::size_t index, const CanvasMapping& mapping);
    /// Has the pictures that the list's sprites from `from` on will draw decoded side by side, before any is drawn;
    /// from the first, the painting's new lines of text are rendered meanwhile.
    void DecodeAhead(const engine::DrawList& list, const CanvasMapping& mapping, std::size_t from = 0);
    /// The last command of the list that covers the whole target with opaque pixels, or 0.
    std::size_t FirstShown(const engine::DrawList& list, const CanvasMapping& mapping);
    /// The pixels that a command may touch.
    SDL_Rect Bounds(const engine::DrawCommand& command, const CanvasMapping& mapping);
    /// Paints the list into the given parts of the target, or over all of it when `areas` is null.
    void PaintPass(const engine::DrawList& list, std::size_t shown, const CanvasMapping& mapping,
                   const std::vector<SDL_Rect>* areas);
    void Clip(const engine::DrawCommand& command, const CanvasMapping& mapping, const std::optional<SDL_Rect>& area);
    /// The clip of a command painted in a part, or in all of the target when there is no part; only for a command
    /// that clips or a part.
    static SDL_Rect ClipRect(const engine::DrawCommand& command, const CanvasMapping& mapping,
                             const std::optional<SDL_Rect>& area);
    /// The pixels that the software renderer draws on, one for one, for the painter to blend on itself; null
    /// otherwise.
    SDL_Surface* Surface();
    /// Each draws the command into its parts; with none, it only keeps its textures in use, as a drawing would.
    void DrawSprite(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawFill(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void DrawText(const engine::DrawCommand& command, const CanvasMapping& mapping);
    /// Whether BlendCopy gives the bytes that the renderer gives when it copies a picture of this colour, seen once
    /// for each colour and layout on a strip that holds every byte in every channel.
    bool CopiesBlendAsBlendCopy(const SDL_Color& colour, Uint32 format);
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

    /// One piece of a sliced picture: the texels it takes and the whole pixels it covers.
    struct Slice {
        SDL_Rect source;
        SDL_Rect at;
        friend bool operator==(const Slice& a, const Slice& b) {
            return SDL_RectEquals(&a.source, &b.source) && SDL_RectEquals(&a.at, &b.at);
        }
    };
    /// An upright sliced picture stretched once to the size it is drawn at, its pieces laid side by side from its
    /// top left, so that a painting copies its pixels as they are instead of stretching every piece again. It is
    /// made once a picture is drawn the same way in two paintings in a row, and let go after a painting that did not
    /// draw it.
    struct StretchedPanel {
        std::string image;
        SDL_Texture* from = nullptr;
        std::vector<Slice> slices;  // `at` counted from the panel's top left
        int width = 0, height = 0;
        TextureHandle texture;
        std::uint64_t lastPainting = 0;
        std::size_t Bytes() const;
    };
    /// Draws the slices from the panel's stretched copy when it is kept or may now be made; false when they are to
    /// be stretched one by one.
    bool DrawStretched(const engine::DrawCommand& command, const CanvasMapping& mapping, const ScaledPicture& picture,
                       const std::vector<Slice>& slices);
    /// The panel of those slices stretched, or null when it would pass the budget or cannot be made.
    TextureHandle Stretch(const ScaledPicture& picture, const StretchedPanel& panel);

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
    /// Align's working: the furthest points of each step, and what it kept of either run.
    std::vector<std::vector<int>> steps_;
    std::vector<bool> keptBefore_, keptNow_;
    /// SDL's software renderer, which stretches a blended piece through a copy of it at its drawn size.
    bool software_ = false;
    SDL_Surface* target_ = nullptr;
    /// A list, so that a command's kept panel stays where it is while others come and go.
    std::list<StretchedPanel> panels_;
    /// What each command of the last painting was given: its picture's texture and stretched panel, or its line of
    /// text and the pixels that the line may touch.
    struct Given {
        enum class Kind { Nothing, Sprite, Text } kind = Kind::Nothing;
        SpriteTextures::Held texture;
        StretchedPanel* panel = nullptr;
        TextTextures::Held line;
        std::optional<SDL_Rect> bounds;
    };
    std::vector<Given> kept_;
    /// For each command of the list being painted, whether it paints what the one in its place painted last.
    std::vector<bool> samePlace_;
    /// Where the command being drawn notes what it was given; null when it is not noted.
    Given* giving_ = nullptr;
    /// Counts the paintings that painted, for the panels to know which were drawn in the last one.
    std::uint64_t paintings_ = 0;
    /// The pictures that the painting under way draws, as DrawSprite asks for them.
    std::vector<PictureUse> uses_;
    std::vector<SDL_Rect> lastPaintedAreas_;
    /// What CopiesBlendAsBlendCopy has seen: the layout and the colour as one key, and whether they blend the same.
    std::vector<std::pair<std::uint64_t, bool>> copyBlends_;
};

}  // namespace platform::desktop
