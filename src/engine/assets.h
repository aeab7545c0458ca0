#pragma once
/// What the engine needs to know of pictures and fonts: sprite sizes and slices, and text metrics. The platform
/// answers from the baked content; tests answer with fixed numbers.
#include <optional>
#include <string_view>

#include "engine/draw_list.h"

namespace engine {

struct SpriteInfo {
    Vec2 size;      // canvas units
    Border border;  // nine-slice borders, zero when the sprite is not sliced
};

class Assets {
  public:
    virtual ~Assets() = default;
    virtual std::optional<SpriteInfo> Sprite(std::string_view name) const = 0;
    virtual float TextWidth(Font font, float size, std::string_view utf8) const = 0;
    /// Distance between baselines of two lines.
    virtual float LineHeight(Font font, float size) const = 0;
};

/// Fixed metrics: every sprite exists at 100 x 100, a character is half the font size wide.
class PlainAssets : public Assets {
  public:
    std::optional<SpriteInfo> Sprite(std::string_view) const override { return SpriteInfo{{100, 100}, {}}; }
    float TextWidth(Font, float size, std::string_view utf8) const override;
    float LineHeight(Font, float size) const override { return size * 1.2f; }
};

}  // namespace engine
