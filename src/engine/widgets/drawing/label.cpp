/*
 * Lays the text out when something changed and turns each line into a text command. Size, Bounds
 * and Draw all go through Layout, so measuring and drawing agree on the same lines and font size.
 * The result lives in the mutable cache_, which is compared with the public fields at each call,
 * so setting a field needs no further notice.
 */
#include "engine/widgets/drawing/label.h"

#include <cmath>

#include "engine/localization/localization.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/draw_commands.h"

namespace engine {

std::string Label::ShownText() const {
    return key.empty() ? text : Localization::Instance().Get(key);
}

// Returns a reference into cache_, whose contents are replaced by a later call that finds a
// changed text or box. The colour, alignment and effect are not compared, as they do not affect
// the layout.
const TextLayout& Label::Layout() const {
    const TextBox box{font, fontSize, maxWidth, maxHeight, wrap, lineSpacing};
    const auto& c = cache_.box;
    const bool sameBox = cache_.valid && c.font == box.font && c.fontSize == box.fontSize &&
                         c.maxWidth == box.maxWidth && c.maxHeight == box.maxHeight && c.wrap == box.wrap &&
                         c.lineSpacing == box.lineSpacing;
    // A plain text is compared where it is, without a copy each frame.
    if (sameBox && key.empty() && text == cache_.text) return cache_.layout;
    // With a key the text is fetched at each call, and comparing it is what notices a change of
    // language.
    std::string shown = ShownText();
    if (!sameBox || shown != cache_.text) {
        // The layout is made before the other cache fields are touched, so if it throws, the old
        // entry stays whole.
        cache_.layout = LayOutText(scene().assets(), box, shown);
        cache_.text = std::move(shown);
        cache_.box = box;
        cache_.valid = true;
    }
    return cache_.layout;
}

namespace {

Vec2 SizeOf(const Label& label, const TextLayout& layout) {
    return {label.maxWidth > 0 ? label.maxWidth : layout.Width(), layout.Height()};
}

// The box is centred vertically in each case. A right-aligned text 120 wide without maxWidth spans
// x -120 to 0.
Rect BoundsOf(const Label& label, const TextLayout& layout) {
    const Vec2 size = SizeOf(label, layout);
    // Without a width, the box starts or ends at the object as the alignment says.
    const float left = label.maxWidth > 0 || label.alignment == Alignment::Centre ? -size.x / 2
                       : label.alignment == Alignment::Left                       ? 0
                                                                                  : -size.x;
    return {left, -size.y / 2, size.x, size.y};
}

}  // namespace

Vec2 Label::Size() const {
    return SizeOf(*this, Layout());
}

Rect Label::Bounds() const {
    return BoundsOf(*this, Layout());
}

void Label::Draw(DrawList& list, const DrawContext& context) const {
    // Laid out once: the box is that of the same layout.
    const TextLayout& layout = Layout();
    const Rect box = BoundsOf(*this, layout);
    const float boxLeft = box.x, boxWidth = box.width;
    // The centre of the top line, with y pointing up: two lines of height 50 are drawn at 25 and
    // -25.
    float y = layout.Height() / 2 - layout.lineHeight / 2;
    for (const TextLine& line : layout.lines) {
        // An empty line needs no command but still takes up its height.
        if (line.text.empty()) {
            y -= layout.lineHeight;
            continue;
        }
        const float x = alignment == Alignment::Left    ? boxLeft + line.width / 2
                        : alignment == Alignment::Right ? boxLeft + boxWidth - line.width / 2
                                                        : boxLeft + boxWidth / 2;
        if (effect == TextEffect::Shadow)
            list.push_back(TextCommand(context, line.text, font, layout.fontSize, {x + effectWidth, y - effectWidth},
                                       line.width, effectColor));
        DrawCommand command = TextCommand(context, line.text, font, layout.fontSize, {x, y}, line.width, color);
        if (effect == TextEffect::Outline) {
            // TextCommand applies the context's alpha to the text colour only, so the outline has
            // to be faded here to match.
            command.outline = effectColor.WithAlpha(effectColor.a * context.alpha);
            command.outlineWidth = effectWidth * std::abs(context.scale.y);
        }
        list.push_back(std::move(command));
        y -= layout.lineHeight;
    }
}

}  // namespace engine
