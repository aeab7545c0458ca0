/*
 * Breaks text into measured lines and searches for a font size at which they fit the box.
 * LayOutText starts at the wanted size and calls LayOutAt again for each smaller one, with FitsBox
 * as the test. Each attempt uses a new Wrapper, which splits at newlines, then at spaces, then
 * inside words. Widths come from the assets for the size being tried, so no line is reused between
 * attempts.
 */
#include "engine/widgets/drawing/text_layout.h"

#include <algorithm>
#include <utility>

#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float SHRINK_STEP = 1;
constexpr float SMALLEST_FONT = 4;

class Wrapper {
  public:
    Wrapper(const Assets& assets, const TextBox& box, float size) : assets_(assets), box_(box), size_(size) {}

    std::vector<TextLine> Lines(std::string_view text) {
        std::size_t start = 0;
        while (true) {
            const auto end = text.find('\n', start);
            // Empty paragraphs count: "a\n\nb" gives three lines, the middle one empty, and a
            // trailing newline adds an empty line.
            Paragraph(text.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // Moves the collected lines out, so a Wrapper serves for one text.
        return std::move(lines_);
    }

  private:
    float Width(std::string_view s) const { return assets_.TextWidth(box_.font, size_, s); }
    bool Fits(std::string_view s) const { return box_.maxWidth <= 0 || Width(s) <= box_.maxWidth; }
    void Push(std::string line) {
        const float width = Width(line);
        lines_.push_back({std::move(line), width});
    }

    void Paragraph(std::string_view paragraph) {
        // Without wrapping a paragraph stays one line however wide it is; FitsBox then makes the
        // font shrink.
        if (!box_.wrap || box_.maxWidth <= 0) {
            Push(std::string(paragraph));
            return;
        }
        std::string line;
        std::size_t at = 0;
        // The bound includes the end, so an empty paragraph still runs through once.
        while (at <= paragraph.size()) {
            const auto space = paragraph.find(' ', at);
            const std::string_view word = paragraph.substr(at, space == std::string_view::npos ? space : space - at);
            const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            // Fills each line greedily. With a limit of 100, a space of 5 and words of 60, 30 and
            // 50, the first two join to 95; the third would make 150 and starts a new line.
            if (Fits(joined)) {
                line = joined;
            } else {
                if (!line.empty()) Push(std::exchange(line, {}));
                // A word that fits on a line of its own comes back whole; only a longer one is
                // split.
                line = BreakLongWord(word);
            }
            if (space == std::string_view::npos) break;
            at = space + 1;
        }
        Push(std::move(line));
    }

    /// Pushes the pieces of a word that fill whole lines, and returns the rest.
    std::string BreakLongWord(std::string_view word) {
        std::string piece;
        for (std::size_t at = 0; at < word.size();) {
            // Steps by whole UTF-8 sequences, so that no character is cut in two.
            const std::size_t length = Utf8SequenceLength(word, at);
            const std::string_view glyph = word.substr(at, length);
            // The check for an empty piece gives a character wider than the limit a line of its
            // own, instead of pushing an empty line before it.
            if (!piece.empty() && !Fits(piece + std::string(glyph))) Push(std::exchange(piece, {}));
            piece += glyph;
            at += length;
        }
        return piece;
    }

    const Assets& assets_;
    const TextBox& box_;
    float size_;
    std::vector<TextLine> lines_;
};

bool FitsBox(const TextLayout& layout, const TextBox& box) {
    if (box.maxHeight > 0 && layout.Height() > box.maxHeight) return false;
    return box.maxWidth <= 0 || layout.Width() <= box.maxWidth;
}

TextLayout LayOutAt(const Assets& assets, const TextBox& box, std::string_view text, float size) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = assets.LineHeight(box.font, size) * box.lineSpacing;
    layout.lines = Wrapper(assets, box, size).Lines(text);
    return layout;
}

}  // namespace

float TextLayout::Width() const {
    float widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

TextLayout LayOutText(const Assets& assets, const TextBox& box, std::string_view text) {
    float size = box.fontSize;
    TextLayout layout = LayOutAt(assets, box, text, size);
    // Each step wraps the text afresh, as a smaller font may need fewer lines. From 6 the sizes
    // tried are 5 and 4; a starting size of 4 or less is not shrunk.
    while (!FitsBox(layout, box) && size > SMALLEST_FONT) {
        size = std::max(SMALLEST_FONT, size - SHRINK_STEP);
        layout = LayOutAt(assets, box, text, size);
    }
    // At the smallest size the lines that still do not fit are left out rather than drawn outside the box.
    if (box.maxHeight > 0)
        while (!layout.lines.empty() && layout.Height() > box.maxHeight)
            layout.lines.pop_back();
    return layout;
}

}  // namespace engine
