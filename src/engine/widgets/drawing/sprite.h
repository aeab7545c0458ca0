#pragma once
/// A sprite of the atlas drawn at its object: tinted, flipped, nine-sliced when asked, and cut to a share of its
/// width for bars that fill. Its rotation and scale come from the object.
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/drawable.h"

namespace engine {

enum class SpriteType { Simple, Sliced };

class Sprite : public Drawable {
  public:
    Sprite() = default;
    explicit Sprite(std::string spriteName, Vec2 spriteSize = {}) : name(std::move(spriteName)), size(spriteSize) {}

    std::string name;
    /// In local units; zero takes the sprite's own size.
    Vec2 size;
    Color color = WHITE;
    SpriteType type = SpriteType::Simple;
    bool flip = false;
    /// Share of the width shown, from the left, for bars that fill.
    float fillAmount = 1;

    /// The drawn size in local units.
    Vec2 DrawnSize() const;
    void Draw(DrawList& list, const DrawContext& context) const override;

  private:
    /// The atlas's entry for the name, looked up again only when the name or the scene's assets change.
    const std::optional<SpriteInfo>& Info() const;
    struct Looked {
        const Assets* assets = nullptr;
        std::string name;
        std::optional<SpriteInfo> info;
    };
    mutable Looked looked_;
};

}  // namespace engine
