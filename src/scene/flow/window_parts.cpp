/*
 * Builds the star row and the text lines that the flow's windows place on their content. Each
 * function adds children to the object it is given, at a height the caller chooses, and hands back
 * what the caller may still change: the lit stars or the label. The lit stars start hidden and a
 * value line's number starts empty, so the window has to show or fill them.
 */
#include "scene/flow/window_parts.h"

#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/theme.h"

namespace scene::flow_parts {
namespace {

constexpr float VALUE_SIZE = 56;
constexpr float LINE_HEIGHT = 80;

}  // namespace

std::array<engine::Ref<engine::Object>, 3> AddStars(engine::Object& content, float y) {
    std::array<engine::Ref<engine::Object>, 3> lit;
    for (int i = 0; i < 3; ++i) {
        // With 170 between centres the stars stand at x -170, 0 and 170, which leaves 20 between
        // stars 150 wide. The middle one alone is raised, so a y of 400 gives 400, 430 and 400.
        const float x = STARS_APART * static_cast<float>(i - 1);
        const float at = i == 1 ? y + MIDDLE_STAR_RISE : y;
        engine::Object& dark = content.AddChild("StarPlace" + std::to_string(i + 1));
        dark.Add<engine::Sprite>("star_4_disabled", engine::Vec2{STAR_SIZE, STAR_SIZE});
        dark.SetLocalPosition({x, at, 0});
        dark.SetDepth(theme::depth::CONTENT);
        engine::Object& star = content.AddChild("Star" + std::to_string(i + 1));
        star.Add<engine::Sprite>("star_4_normal", engine::Vec2{STAR_SIZE, STAR_SIZE});
        star.SetLocalPosition({x, at, 0});
        star.SetDepth(theme::depth::CONTENT_TOP);
        star.SetActive(false);
        lit[static_cast<std::size_t>(i)] = star.ref();
    }
    return lit;
}

engine::Label& AddLine(engine::Object& parent, std::string name, theme::Words words, float y, float size,
                       engine::Vec2 box) {
    engine::Label& label =
        theme::AddLabel(parent, std::move(name), std::move(words), theme::TextStyle::Body, size, box);
    label.object().SetLocalPosition({0, y, 0});
    return label;
}

engine::Label& AddValueLine(engine::Object& parent, std::string captionTerm, std::string valueName, float y,
                            float width) {
    // The caption's name is made from valueName first, because the value label below moves that
    // string away.
    engine::Label& caption = theme::AddLabel(parent, valueName + "Caption", theme::Words::Key(std::move(captionTerm)),
                                             theme::TextStyle::Body, VALUE_SIZE * 0.8f, {width / 2, LINE_HEIGHT});
    caption.object().SetLocalPosition({-width / 4, y, 0});
    caption.alignment = engine::Alignment::Left;
    engine::Label& value = theme::AddLabel(parent, std::move(valueName), theme::Words::Text(""),
                                           theme::TextStyle::Title, VALUE_SIZE, {width / 2, LINE_HEIGHT});
    value.object().SetLocalPosition({width / 4, y, 0});
    value.alignment = engine::Alignment::Right;
    value.font = engine::Font::Body;
    return value;
}

}  // namespace scene::flow_parts
