/*
 * Turns lines of text into positioned textures and caches them by everything that affects their
 * look. Get renders a line on first use and stamps it with the current paint; KeepInUse renews
 * that stamp through a Held without a map lookup. EndPaint must close each paint, since it drops
 * idle lines and advances the counter that their age is measured by.
 */
#include "platform/desktop/text_textures.h"

#include <algorithm>

#include "engine/log.h"

namespace platform::desktop {

namespace {
// A line that no frame has drawn for this many paints is let go: counters and timers make new lines all along.
constexpr std::uint64_t LINE_IDLE_PAINTS = 90;

SDL_Color ToColor(std::uint32_t rgb) {
    // 0xFF8000 gives red 255, green 128, blue 0.
    return {static_cast<Uint8>(rgb >> 16 & 0xFF), static_cast<Uint8>(rgb >> 8 & 0xFF), static_cast<Uint8>(rgb & 0xFF),
            SDL_ALPHA_OPAQUE};
}
}  // namespace

TextTextures::TextTextures(SDL_Renderer& renderer, const FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

const TextImage* TextTextures::Get(const TextKey& key, Held* held) {
    if (held) *held = {};
    if (key.text.empty() || key.pixelSize <= 0) return nullptr;
    auto found = lines_.find(key);
    // A line that failed is cached too, without pieces, so it is not rendered and reported again
    // in each paint that asks for it.
    if (found == lines_.end()) found = lines_.emplace(key, Render(key)).first;
    found->second.lastPaint = paint_;
    if (found->second.pieces.empty()) return nullptr;
    // Map entries do not move when others are added, so the pointer holds until something is
    // erased, and that changes the generation.
    if (held) *held = Held{&found->second, generation_};
    return &found->second;
}

bool TextTextures::KeepInUse(const Held& held) {
    // The generation must match before the line is touched, because the pointer may belong to an
    // erased entry.
    if (!Holds(held)) return false;
    held.line_->lastPaint = paint_;
    return true;
}

TextureHandle TextTextures::Texture(TTF_Font& font, const std::string& text, std::uint32_t rgb) {
    SurfaceHandle surface(TTF_RenderUTF8_Blended(&font, text.c_str(), ToColor(rgb)));
    if (!surface) return nullptr;
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

TextImage TextTextures::Render(const TextKey& key) {
    TextImage image;
    const auto runs = fonts_.Runs(key.font, key.text);
    TTF_Font& main = fonts_.Get(FontLibrary::MainFace(key.font), key.pixelSize);
    // Runs in different faces share one baseline.
    int ascent = TTF_FontAscent(&main);
    // With ascents of 20 for the main face and 24 for a fallback, the line's ascent is 24; main
    // runs start at 4 and fallback runs at 0, so both baselines lie at 24.
    for (const TextRun& run : runs)
        ascent = std::max(ascent, TTF_FontAscent(&fonts_.Get(run.face, key.pixelSize)));
    const int outline = key.outlinePixels;
    int x = 0;
    for (const TextRun& run : runs) {
        TTF_Font& font = fonts_.Get(run.face, key.pixelSize);
        int width = 0, height = 0;
        // A run that cannot be measured is left out and takes no width.
        if (TTF_SizeUTF8(&font, run.text.c_str(), &width, &height) != 0) continue;
        const float top = static_cast<float>(ascent - TTF_FontAscent(&font));
        if (outline > 0)
            if (auto texture = Texture(fonts_.Get(run.face, key.pixelSize, outline), run.text, key.outlineRgb)) {
                int w = 0, h = 0;
                SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
                image.pieces.push_back({std::move(texture),
                                        {static_cast<float>(x), top, static_cast<float>(w), static_cast<float>(h)},
                                        true});
            }
        if (auto texture = Texture(font, run.text, key.rgb)) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
            // An outlined glyph is larger by the outline on every side, so the fill sits inside it.
            image.pieces.push_back({std::move(texture),
                                    {static_cast<float>(x + outline), top + static_cast<float>(outline),
                                     static_cast<float>(w), static_cast<float>(h)},
                                    false});
        }
        // The advance comes from the plain font, so an outline does not spread the runs apart.
        x += width;
    }
    if (image.pieces.empty()) {
        engine::Log::Warning("cannot render text \"{}\": {}", key.text, TTF_GetError());
        return image;
    }
    // Outline pieces come first, so that every fill lies over every outline.
    std::stable_partition(image.pieces.begin(), image.pieces.end(), [](const TextPiece& p) { return p.outline; });
    // Runs 40 wide in all with an outline of 2 give 40 / 2 + 2 = 22. Vertically, ascents of 24 and
    // 20 and a main height of 26 give 24 - 20 + 2 + 13 = 19.
    image.anchorX = static_cast<float>(x) / 2 + static_cast<float>(outline);
    image.anchorY =
        static_cast<float>(ascent - TTF_FontAscent(&main) + outline) + static_cast<float>(TTF_FontHeight(&main)) / 2;
    return image;
}

void TextTextures::EndPaint() {
    // A line last used in paint 10 survives the end of paint 100 and goes at the end of paint 101.
    // One erased line ends every Held, which costs its holder only a new Get.
    if (std::erase_if(lines_, [&](const auto& line) { return paint_ - line.second.lastPaint > LINE_IDLE_PAINTS; }) > 0)
        ++generation_;
    fonts_.Trim();
    ++paint_;
}

}  // namespace platform::desktop
