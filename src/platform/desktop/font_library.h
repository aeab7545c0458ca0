#pragma once
/// The game's fonts, opened once per pixel size: the title and body faces, and a fallback face for the glyphs
/// that they lack. Both the text metrics and the painter take their fonts from here.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

enum class Face { Title, Body, Fallback };

struct FontFiles {
    std::filesystem::path title = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf";
    std::filesystem::path body = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    std::filesystem::path fallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

    /// The `[fonts]` table of the theme file (`title`, `body`, `fallback`); a relative path is taken from the
    /// theme's folder, and a missing file or key keeps the default. Throws naming the file when it does not parse.
    static FontFiles FromTheme(const std::filesystem::path& themeFile);
};

/// A stretch of a line drawn in one face.
struct TextRun {
    Face face;
    std::string text;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Cuts a UTF-8 line into runs: code points that `inMain` accepts stay in `main`, the others go to the fallback.
/// A broken byte is kept in the main face, where it shows as the font's missing-glyph box.
template <class HasGlyph>
std::vector<TextRun> SplitRuns(std::string_view utf8, Face main, HasGlyph inMain);

class FontLibrary {
  public:
    /// Throws naming the file when the title or body face cannot be opened; a missing fallback only warns.
    explicit FontLibrary(FontFiles files);

    /// The face at a pixel size, with an outline of `outline` pixels, opened on first use. Each outline has a font
    /// of its own, as changing a font's outline forgets every glyph that it has rendered.
    TTF_Font& Get(Face face, int pixelSize, int outline = 0) const;
    static Face MainFace(engine::Font font) { return font == engine::Font::Title ? Face::Title : Face::Body; }
    std::vector<TextRun> Runs(engine::Font font, std::string_view utf8) const;
    /// Closes every size but the reference one once many are open, as text that grows in a tween opens many.
    void Trim() const;

  private:
    TtfLibrary ttf_;
    FontFiles files_;
    bool hasFallback_ = false;
    struct Opened {
        Face face;
        int pixelSize, outline;
        friend auto operator<=>(const Opened&, const Opened&) = default;
    };
    mutable std::map<Opened, FontHandle> open_;
};

char32_t DecodeUtf8(std::string_view text, std::size_t& at);

template <class HasGlyph>
std::vector<TextRun> SplitRuns(std::string_view utf8, Face main, HasGlyph inMain) {
    std::vector<TextRun> runs;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t code = DecodeUtf8(utf8, at);
        const Face face = code == 0xFFFD || inMain(code) ? main : Face::Fallback;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text.append(utf8.substr(start, at - start));
    }
    return runs;
}

}  // namespace platform::desktop
