#pragma once
/// The engine's view of the baked content: every PNG under art/ by its file stem, with its size (one pixel is
/// one canvas unit) and its nine-slice borders from art/slices.toml, and text metrics from the theme's fonts.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets.h"
#include "platform/desktop/font_library.h"

namespace platform::desktop {

struct ImageFile {
    std::filesystem::path path;
    engine::Vec2 size;
    engine::Border border;
    /// Backgrounds and big pictures are loaded when shown and let go when no longer drawn.
    bool large = false;
    /// The same picture baked at half its size, each side halved and rounded up, beside it as NAME.half.png; empty
    /// when there is none, as for a downloaded picture.
    std::filesystem::path half;

    /// The half picture's size in pixels, as its bake rounds it.
    int HalfWidth() const { return (static_cast<int>(size.x) + 1) / 2; }
    int HalfHeight() const { return (static_cast<int>(size.y) + 1) / 2; }
    /// Whether a texture of `width` x `height` pixels is made of the half picture: the smallest baked picture at least
    /// that large both ways, so that none is grown past its own pixels where the whole one would not have to be.
    bool HalfServes(int width, int height) const {
        return !half.empty() && width <= HalfWidth() && height <= HalfHeight();
    }
};

class BakedAssets : public engine::Assets {
  public:
    /// Indexes `contentRoot`/art. Throws naming the file and the place when the slices or the theme are wrong,
    /// or when a font cannot be opened.
    explicit BakedAssets(const std::filesystem::path& contentRoot);

    std::optional<engine::SpriteInfo> Sprite(std::string_view name) const override;
    float TextWidth(engine::Font font, float size, std::string_view utf8) const override;
    float LineHeight(engine::Font font, float size) const override;

    const ImageFile* Image(std::string_view name) const;
    /// Indexes one more PNG under `name`, as for a downloaded picture; false when it is no PNG or the name is taken.
    bool AddImage(const std::string& name, const std::filesystem::path& file);
    const FontLibrary& fonts() const { return fonts_; }
    std::size_t imageCount() const { return images_.size(); }

  private:
    void IndexImages(const std::filesystem::path& art);
    void ReadSlices(const std::filesystem::path& file);

    /// Heterogeneous lookup by a view, so that finding a picture each frame builds no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using ByName = std::unordered_map<std::string, ImageFile, NameHash, std::equal_to<>>;
    /// Each line's width at the reference size, for each of the two fonts: wrapping and shrinking a text to its
    /// box measures the same words many times, and a label that changes often measures them again.
    using Widths = std::unordered_map<std::string, float, NameHash, std::equal_to<>>;

    ByName images_;
    FontLibrary fonts_;
    mutable Widths widths_[2];
};

}  // namespace platform::desktop
