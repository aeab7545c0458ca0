#pragma once
/// A bar that shows a value from 0 to 1: a background sprite and, over it, a fill sprite cut to the value's share
/// of its width. Both are nine-sliced.
#include <string>

#include "engine/drawable.h"

namespace engine {

class ProgressBar : public Drawable {
  public:
    std::string backgroundSprite, fillSprite;
    /// In local units.
    Vec2 size{400, 40};
    /// How far the fill sits inside the background on each side.
    Vec2 fillInset{4, 4};
    Color fillColor = WHITE;

    float value() const { return value_; }
    void SetValue(float value);
    void Draw(DrawList& list, const DrawContext& context) const override;

  private:
    float value_ = 0;
};

}  // namespace engine
