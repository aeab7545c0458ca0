/*
 * Indexes the PNG pictures under the art folder by file stem and answers questions about their
 * size and borders from that index, and about text from the theme's fonts. The constructor opens
 * the fonts, then indexes the pictures, then reads the slices, which need the pictures in place to
 * receive their borders. Pictures added later through AddImage join the same map. Text is measured
 * at one reference size, and each result is scaled to the size asked for.
 */
#include "platform/desktop/baked_assets.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/log.h"
#include "platform/desktop/png_size.h"

namespace platform::desktop {

namespace {
// Metrics are measured once at this size and scaled, as outlines scale linearly.
constexpr int REFERENCE_SIZE = 100;
// Pictures of at least this many pixels count as large wherever they live.
constexpr float LARGE_PIXELS = 512.f * 512.f;
constexpr std::array LARGE_FOLDERS{"backgrounds", "pictures"};
// Measured lines kept for each font before they are all forgotten; counters and timers make new ones all along.
constexpr std::size_t MOST_KEPT_WIDTHS = 4096;
// The second extension of a picture baked at half its size beside the whole one.
constexpr std::string_view HALF_MARK = ".half";

// Looks at every part of the path below art/, so shop/backgrounds/sky.png counts as well as
// backgrounds/sky.png.
bool InLargeFolder(const std::filesystem::path& relative) {
    return std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) {
        return std::find(LARGE_FOLDERS.begin(), LARGE_FOLDERS.end(), part.string()) != LARGE_FOLDERS.end();
    });
}
}  // namespace

BakedAssets::BakedAssets(const std::filesystem::path& contentRoot)
    : fonts_(FontFiles::FromTheme(contentRoot / "art" / "theme.toml")) {
    IndexImages(contentRoot / "art");
    ReadSlices(contentRoot / "art" / "slices.toml");
}

void BakedAssets::IndexImages(const std::filesystem::path& art) {
    // A missing folder only leaves the index empty; the constructor carries on.
    if (!std::filesystem::is_directory(art)) {
        engine::Log::Warning("no pictures: {} is not a folder", art.string());
        return;
    }
    // Sorted, so that which of two same-named pictures wins does not depend on the file system. A half picture is
    // not read here: its size follows from the whole one's, and its decoding checks it.
    std::vector<std::filesystem::path> files, halves;
    // The stem of sky.half.png is sky.half, whose own extension is .half, so that file goes to the
    // halves and sky.png to the whole pictures.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            (entry.path().stem().extension() == HALF_MARK ? halves : files).push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::sort(halves.begin(), halves.end());
    for (const auto& file : files) {
        const auto size = ReadPngSize(file);
        if (!size) {
            engine::Log::Warning("{} is not a PNG", file.string());
            continue;
        }
        const std::string name = file.stem().string();
        const engine::Vec2 extent{static_cast<float>(size->width), static_cast<float>(size->height)};
        // A picture of 512 x 512 reaches the limit exactly and is large, as is one of 1024 x 256;
        // a smaller one is large only by its folder.
        const bool large = InLargeFolder(file.lexically_relative(art)) || extent.x * extent.y >= LARGE_PIXELS;
        // Borders and the half picture keep their defaults here: ReadSlices sets the first, the
        // loop below the second.
        const auto [at, added] = images_.try_emplace(name, ImageFile{file, extent, {}, large, {}});
        if (!added)
            engine::Log::Warning("{} has the same name as {}; the first is used", file.string(),
                                 at->second.path.string());
    }
    // A half picture belongs to the whole one of its stem in the same folder.
    for (auto& half : halves) {
        // Two extensions come off: sky.half.png gives sky.half, then sky. A half with no whole
        // picture of that name, or with the indexed one in another folder, is left out without a
        // warning.
        const auto image = images_.find(half.stem().stem().string());
        if (image != images_.end() && image->second.path.parent_path() == half.parent_path())
            image->second.half = std::move(half);
    }
}

void BakedAssets::ReadSlices(const std::filesystem::path& file) {
    // The slices are optional: without the file every picture keeps its default border.
    if (!std::filesystem::exists(file)) return;
    toml::table slices;
    try {
        slices = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        // Rethrown with the file and line in front, in the same form as the errors below.
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file.string(), error.source().begin.line, error.description()));
    }
    // Everything is checked before any border is set.
    std::vector<std::pair<std::string, engine::Border>> borders;
    for (const auto& [key, node] : slices) {
        const auto* values = node.as_array();
        const auto where = fmt::format("{}:{}: {}", file.string(), node.source().begin.line, key.str());
        std::array<float, 4> sides{};
        // as_array gives null for a value that is not an array, so that case is caught before the
        // size is read.
        if (!values || values->size() != sides.size())
            throw std::runtime_error(where + " should be [left, bottom, right, top]");
        for (std::size_t i = 0; i < sides.size(); ++i) {
            // Whole numbers convert as well, so 12 and 12.0 are both accepted; text gives no value
            // and is refused.
            const auto side = values->get(i)->value<double>();
            if (!side || *side < 0) throw std::runtime_error(where + " should hold four sizes of zero or more");
            sides[i] = static_cast<float>(*side);
        }
        const engine::Border border{sides[0], sides[1], sides[2], sides[3]};
        // Opposite borders may meet but not overlap. On a 64 x 48 picture, [10, 20, 10, 20] passes
        // with 20 across and 40 down, while [10, 30, 10, 30] needs 60 down and throws. A name with
        // no picture skips this check and only earns a warning below.
        const auto image = images_.find(key.str());
        if (image != images_.end() &&
            (border.left + border.right > image->second.size.x || border.bottom + border.top > image->second.size.y))
            throw std::runtime_error(where + " is wider or taller than its picture");
        borders.emplace_back(std::string(key.str()), border);
    }
    for (const auto& [name, border] : borders) {
        const auto image = images_.find(name);
        if (image == images_.end())
            engine::Log::Warning("{}: {} has borders but no picture", file.string(), name);
        else
            image->second.border = border;
    }
}

// There is no folder to judge by here, so the pixel count alone makes the picture large. It gets
// no borders and no half picture, since both are handed out only while the constructor runs.
bool BakedAssets::AddImage(const std::string& name, const std::filesystem::path& file) {
    const auto size = ReadPngSize(file);
    if (!size) return false;
    const engine::Vec2 extent{static_cast<float>(size->width), static_cast<float>(size->height)};
    return images_.try_emplace(name, ImageFile{file, extent, {}, extent.x * extent.y >= LARGE_PIXELS, {}}).second;
}

// The pointer stays good as long as this object does: an unordered_map keeps its elements in place
// when it grows, and nothing here removes one.
const ImageFile* BakedAssets::Image(std::string_view name) const {
    const auto found = images_.find(name);
    return found == images_.end() ? nullptr : &found->second;
}

std::optional<engine::SpriteInfo> BakedAssets::Sprite(std::string_view name) const {
    const ImageFile* image = Image(name);
    if (!image) return std::nullopt;
    return engine::SpriteInfo{image->size, image->border};
}

float BakedAssets::TextWidth(engine::Font font, float size, std::string_view utf8) const {
    // The title font has the first cache and any other font the second, as the same words differ
    // in width between them.
    Widths& widths = widths_[font == engine::Font::Title ? 0 : 1];
    auto found = widths.find(utf8);
    if (found == widths.end()) {
        // Clearing comes before the insertion below, so the new width survives it and found is set
        // afresh.
        if (widths.size() >= MOST_KEPT_WIDTHS) widths.clear();
        int width = 0;
        // A line may need more than one face, so it is measured run by run and the widths are
        // added. A run that cannot be measured adds nothing.
        for (const TextRun& run : fonts_.Runs(font, utf8)) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(&fonts_.Get(run.face, REFERENCE_SIZE), run.text.c_str(), &w, &h) == 0) width += w;
        }
        found = widths.emplace(std::string(utf8), static_cast<float>(width)).first;
    }
    return found->second * size / REFERENCE_SIZE;
}

// Uses the font's main face whatever the text holds, so lines keep the same spacing even when some
// of their characters come from another face.
float BakedAssets::LineHeight(engine::Font font, float size) const {
    return static_cast<float>(TTF_FontLineSkip(&fonts_.Get(FontLibrary::MainFace(font), REFERENCE_SIZE))) * size /
           REFERENCE_SIZE;
}

}  // namespace platform::desktop
