/*
 * Opens fonts on demand and keeps them in open_, keyed by face, pixel size and outline. FromTheme
 * picks the files, the constructor opens each face once at PROBE_SIZE, and Runs asks that font
 * which code points it can draw, so that SplitRuns can send the others to the fallback. Get fills
 * the cache and Trim empties it again, sparing the probe fonts.
 */
#include "platform/desktop/font_library.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <stdexcept>

#include "engine/log.h"
#include "engine/utf8.h"

namespace platform::desktop {

namespace {
// The size at which glyph coverage is asked; coverage does not depend on size.
constexpr int PROBE_SIZE = 32;
// Sizes kept open before Trim closes them.
constexpr std::size_t MAX_OPEN_SIZES = 48;
// SplitRuns in the header tests for this same value to keep a broken byte in the main face, so the
// two have to agree.
constexpr char32_t REPLACEMENT = 0xFFFD;

FontHandle Open(const std::filesystem::path& file, int pixelSize) {
    return FontHandle(TTF_OpenFont(file.c_str(), pixelSize));
}
}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const std::size_t length = engine::Utf8SequenceLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    // Indexed by sequence length: the bits of the lead byte that belong to the code point. For the
    // bytes C3 A9 the lead leaves 3, and 3 shifted by six bits with 0x29 added gives 0xE9.
    static constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    if (length == 1 && lead >= 0x80) {
        // Steps over one byte only, so a sound character right after a broken byte is still read.
        ++at;
        return REPLACEMENT;
    }
    char32_t code = lead & LEAD_BITS[length];
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += length;
    return code;
}

FontFiles FontFiles::FromTheme(const std::filesystem::path& themeFile) {
    FontFiles files;
    if (!std::filesystem::exists(themeFile)) return files;
    toml::table theme;
    try {
        theme = toml::parse_file(themeFile.string());
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", themeFile.string(), error.source().begin.line, error.description()));
    }
    const auto pick = [&](const char* key, std::filesystem::path& into) {
        const auto node = theme["fonts"][key];
        if (!node) return;
        const auto* path = node.as_string();
        if (!path) throw std::runtime_error(fmt::format("{}: fonts.{} should be a file path", themeFile.string(), key));
        into = themeFile.parent_path() / path->get();  // an absolute path stays as it is
    };
    pick("title", files.title);
    pick("body", files.body);
    pick("fallback", files.fallback);
    return files;
}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    for (const auto& [face, file] : {std::pair{Face::Title, files_.title}, {Face::Body, files_.body}}) {
        // Opening both faces now finds a bad path at the start instead of at the first text drawn.
        FontHandle font = Open(file, PROBE_SIZE);
        if (!font) throw std::runtime_error(fmt::format("cannot open font {}: {}", file.string(), TTF_GetError()));
        open_[{face, PROBE_SIZE, 0}] = std::move(font);
    }
    if (FontHandle fallback = Open(files_.fallback, PROBE_SIZE)) {
        open_[{Face::Fallback, PROBE_SIZE, 0}] = std::move(fallback);
        hasFallback_ = true;
    } else {
        engine::Log::Warning("no fallback font at {}: some symbols will show as boxes", files_.fallback.string());
    }
}

// The font stays open until Trim closes it; opening further sizes leaves earlier references good.
TTF_Font& FontLibrary::Get(Face face, int pixelSize, int outline) const {
    if (face == Face::Fallback && !hasFallback_) face = Face::Body;
    // Clamped before the lookup, so sizes 0 and -3 share the entry for 1.
    pixelSize = std::max(pixelSize, 1);
    outline = std::max(outline, 0);
    auto& slot = open_[{face, pixelSize, outline}];
    if (!slot) {
        const auto& file = face == Face::Title ? files_.title : face == Face::Body ? files_.body : files_.fallback;
        slot = Open(file, pixelSize);
        if (!slot) throw std::runtime_error(fmt::format("cannot open font {}: {}", file.string(), TTF_GetError()));
        if (outline > 0) TTF_SetFontOutline(slot.get(), outline);
    }
    return *slot;
}

std::vector<TextRun> FontLibrary::Runs(engine::Font font, std::string_view utf8) const {
    const Face main = MainFace(font);
    // Without a fallback the line stays whole, so even an empty line gives one run, where
    // SplitRuns gives none.
    if (!hasFallback_) return {{main, std::string(utf8)}};
    TTF_Font& probe = Get(main, PROBE_SIZE);
    return SplitRuns(utf8, main, [&](char32_t code) { return TTF_GlyphIsProvided32(&probe, code) != 0; });
}

void FontLibrary::Trim() const {
    if (open_.size() <= MAX_OPEN_SIZES) return;
    // At 49 open fonts, all go but the unoutlined ones at PROBE_SIZE, at most three. References
    // that Get gave to the others are dead afterwards, so this must not run while one is in use.
    std::erase_if(open_,
                  [](const auto& entry) { return entry.first.pixelSize != PROBE_SIZE || entry.first.outline != 0; });
}

}  // namespace platform::desktop
