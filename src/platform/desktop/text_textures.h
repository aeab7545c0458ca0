#pragma once
/// Lines of text rendered once per font, pixel size, text, colour and outline, and kept while they are drawn.
/// A line is drawn run by run, the fallback face taking the glyphs that the main face lacks, with the outline
/// under the fill. Alpha is not part of a line, so a fading label renders once.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/font_library.h"
#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

struct TextKey {
    engine::Font font = engine::Font::Body;
    int pixelSize = 0;
    std::string text;
    std::uint32_t rgb = 0;
    std::uint32_t outlineRgb = 0;
    int outlinePixels = 0;
    friend auto operator<=>(const TextKey&, const TextKey&) = default;
};

struct TextPiece {
    TextureHandle texture;
    SDL_FRect at;  // within the line's box
    bool outline = false;
};

struct TextImage {
    std::vector<TextPiece> pieces;
    /// The point of the box that sits on the command's centre: the middle of the main face's line.
    float anchorX = 0, anchorY = 0;
    std::uint64_t lastPaint = 0;
};

class TextTextures {
  public:
    TextTextures(SDL_Renderer& renderer, const FontLibrary& fonts);

    /// A line that a command was given, to be kept in use by a later painting that does not draw it without looking
    /// it up again; it holds while no line has been let go since.
    class Held {
      public:
        Held() = default;

      private:
        friend class TextTextures;
        Held(TextImage* line, std::uint64_t generation) : line_(line), generation_(generation) {}
        TextImage* line_ = nullptr;
        std::uint64_t generation_ = 0;
    };

    /// Null for an empty line or one that the fonts cannot render, which is reported once. A line given is held in
    /// `held`, when there is one.
    const TextImage* Get(const TextKey& key, Held* held = nullptr);
    /// Keeps what was held in use in this paint, as getting it again would; false, doing nothing, when it no longer
    /// holds.
    bool KeepInUse(const Held& held);
    /// Whether what was held still holds.
    bool Holds(const Held& held) const { return held.line_ && held.generation_ == generation_; }
    void EndPaint();
    void Clear() {
        ++generation_;
        lines_.clear();
    }
    std::size_t cachedCount() const { return lines_.size(); }

  private:
    TextImage Render(const TextKey& key);
    TextureHandle Texture(TTF_Font& font, const std::string& text, std::uint32_t rgb);

    SDL_Renderer& renderer_;
    const FontLibrary& fonts_;
    std::map<TextKey, TextImage> lines_;
    std::uint64_t paint_ = 1;
    /// Moves whenever a line is let go, which lets go of every line held before.
    std::uint64_t generation_ = 1;
};

}  // namespace platform::desktop
