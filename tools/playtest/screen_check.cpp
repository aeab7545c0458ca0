#include "tools/playtest/screen_check.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/content_root.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"

namespace playtest {
namespace {

/// Text may shrink to fit its box, but not below this many canvas units: about nine pixels on a 360 x 640 phone.
constexpr float READABLE_FONT_SIZE = 28;
/// A text this close to the screen's side reads as cut off.
constexpr float SCREEN_MARGIN = 12;
/// Room for rounding in the layout's sums.
constexpr float FIT_SLACK = 1;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

/// Wrapping that had to break a word between its letters leaves more pieces than the text has words.
bool BreaksAWord(const engine::Label& label, const engine::TextLayout& layout) {
    if (!label.wrap || label.maxWidth <= 0) return false;
    std::size_t pieces = 0;
    for (const auto& line : layout.lines)
        pieces += Words(line.text).size();
    return pieces > Words(label.ShownText()).size();
}

/// Where the drawn lines reach left and right, in canvas units: the box holds them as the alignment says.
std::pair<float, float> DrawnSpan(const engine::Label& label, const engine::TextLayout& layout) {
    const engine::Rect box = label.Bounds();
    const float width = layout.Width();
    const float left = label.alignment == engine::Alignment::Centre ? box.Centre().x - width / 2
                       : label.alignment == engine::Alignment::Left ? box.x
                                                                    : box.x + box.width - width;
    const engine::Vec2 a = label.object().ToWorld({left, 0});
    const engine::Vec2 b = label.object().ToWorld({left + width, 0});
    return {std::min(a.x, b.x), std::max(a.x, b.x)};
}

/// A text that starts on the screen and runs to its left or right edge: the canvas's width is all that the
/// narrowest phone shows.
void CheckEdges(const engine::Label& label, const engine::TextLayout& layout, const std::string& path,
                std::vector<std::string>& faults) {
    const float half = engine::CANVAS_SIZE.x / 2 - SCREEN_MARGIN;
    const engine::Vec2 centre = label.object().ToWorld(label.Bounds().Centre());
    if (std::abs(centre.x) > half || std::abs(centre.y) > engine::CANVAS_SIZE.y / 2) return;
    const auto [left, right] = DrawnSpan(label, layout);
    if (left < -half - FIT_SLACK || right > half + FIT_SLACK)
        faults.push_back(fmt::format("{}: \"{}\" runs to the side of the screen, from {:.0f} to {:.0f}", path,
                                     label.ShownText(), left, right));
}

void CheckLabel(const engine::Label& label, const std::string& path, const std::map<std::string, std::string>& texts,
                std::vector<std::string>& faults) {
    if (!label.key.empty() && !texts.contains(label.key))
        faults.push_back(fmt::format("{}: the term \"{}\" has no text", path, label.key));
    if (label.ShownText().empty()) return;
    const engine::TextLayout& layout = label.Layout();
    if (label.maxWidth > 0 && layout.Width() > label.maxWidth + FIT_SLACK)
        faults.push_back(fmt::format("{}: \"{}\" is {:.0f} wide in a box of {:.0f}", path, label.ShownText(),
                                     layout.Width(), label.maxWidth));
    if (label.maxHeight > 0 && layout.Height() > label.maxHeight + FIT_SLACK)
        faults.push_back(fmt::format("{}: \"{}\" is {:.0f} high in a box of {:.0f}", path, label.ShownText(),
                                     layout.Height(), label.maxHeight));
    if (layout.fontSize < std::min(label.fontSize, READABLE_FONT_SIZE) - FIT_SLACK)
        faults.push_back(fmt::format("{}: \"{}\" shrinks from {:.0f} to {:.0f}", path, label.ShownText(),
                                     label.fontSize, layout.fontSize));
    if (BreaksAWord(label, layout))
        faults.push_back(fmt::format("{}: \"{}\" breaks a word to fit", path, label.ShownText()));
    CheckEdges(label, layout, path, faults);
}

/// Where a label's drawn lines lie on the screen, and the panel that draws them.
struct DrawnText {
    std::string path;
    std::string text;
    const engine::Panel* panel;
    float left, right, bottom, top;
};

DrawnText Drawn(const engine::Label& label, const std::string& path) {
    const engine::TextLayout& layout = label.Layout();
    const auto [left, right] = DrawnSpan(label, layout);
    const engine::Vec2 a = label.object().ToWorld({0, -layout.Height() / 2});
    const engine::Vec2 b = label.object().ToWorld({0, layout.Height() / 2});
    return {path,
            label.ShownText(),
            label.object().GetInParent<engine::Panel>(),
            left,
            right,
            std::min(a.y, b.y),
            std::max(a.y, b.y)};
}

/// Two texts drawn by one panel whose lines run into each other: one of them is cut or unreadable. A line's height
/// holds room above and below its letters, so texts that only touch pass.
constexpr float OVERLAP_SLACK = 8;

void CheckOverlaps(const std::vector<DrawnText>& texts, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& a = texts[i];
            const DrawnText& b = texts[j];
            if (a.panel != b.panel) continue;
            const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const float upright = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            if (across > OVERLAP_SLACK && upright > OVERLAP_SLACK)
                faults.push_back(fmt::format("{}: \"{}\" runs into {}: \"{}\"", a.path, a.text, b.path, b.text));
        }
}

void CheckPicture(const std::string& name, const std::string& path, const engine::Assets& assets,
                  std::vector<std::string>& faults) {
    if (!name.empty() && !assets.Sprite(name)) faults.push_back(fmt::format("{}: no picture named {}", path, name));
}

}  // namespace

std::map<std::string, std::string> LanguageTexts(const std::string& language) {
    std::ifstream file(app::ContentRoot({}) / "text" / (language + ".json"));
    return nlohmann::json::parse(file).get<std::map<std::string, std::string>>();
}

std::vector<std::string> CheckScreen(Driver& driver, const std::map<std::string, std::string>& texts) {
    std::vector<std::string> faults;
    std::vector<DrawnText> drawn;
    std::vector<engine::Object*> stack;
    for (const auto& root : driver.app().scene().roots())
        stack.push_back(root.get());
    while (!stack.empty()) {
        engine::Object* object = stack.back();
        stack.pop_back();
        // What is switched off or faded out is not seen, and is checked where it shows.
        if (!object->activeInHierarchy() || object->IsGone() || object->WorldAlpha() <= 0) continue;
        for (const auto& child : object->children())
            stack.push_back(child.get());
        const std::string path = object->Path();
        if (const auto* label = object->Get<engine::Label>(); label && label->isActiveAndEnabled()) {
            CheckLabel(*label, path, texts, faults);
            if (!label->ShownText().empty()) drawn.push_back(Drawn(*label, path));
        }
        if (const auto* sprite = object->Get<engine::Sprite>(); sprite && sprite->isActiveAndEnabled())
            CheckPicture(sprite->name, path, driver.assets(), faults);
        if (const auto* picture = object->Get<engine::Picture>(); picture && picture->isActiveAndEnabled())
            CheckPicture(picture->name, path, driver.assets(), faults);
    }
    CheckOverlaps(drawn, faults);
    return faults;
}

std::vector<std::string> LoggedFaults(Driver& driver) {
    std::vector<std::string> faults;
    const nlohmann::json log = driver.Run("log");
    for (const auto& line : log["lines"])
        if (line["type"] != "log")
            faults.push_back(fmt::format("{}: {}", line["type"].get<std::string>(), line["text"].get<std::string>()));
    return faults;
}

}  // namespace playtest
