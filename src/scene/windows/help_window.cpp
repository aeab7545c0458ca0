/*
 * Builds the help popup from a constant table. Build makes the window frame, turns each entry of
 * PAGES into a holder object under the content, and adds a page counter and two browse buttons.
 * All pages exist at once, and HelpPages switches them on and off so that one is active at a time.
 * A tap goes from a button through Turn to the pages and the counter, so the order of PAGES is the
 * order of browsing.
 */
#include "scene/windows/help_window.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "core/windows/exit_window.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"

namespace scene {
namespace {

constexpr engine::Vec2 WINDOW_SIZE{960, 1520};
constexpr float PICTURE_Y = 440;
constexpr float HEADING_Y = 470;
constexpr engine::Vec2 HEADING_BOX{760, 90};
constexpr float HEADING_SIZE = 60;
constexpr float FIRST_RULE_Y = 225;
// The four rows lie at 225, 20, -185 and -390. The pitch must stay above the box height of 190, or
// the texts of neighbouring rows can overlap.
constexpr float RULE_PITCH = 205;
constexpr float RULE_SIZE = 38;
constexpr float ICON_X = -340;
constexpr float RULE_X = 70;
constexpr engine::Vec2 RULE_BOX{680, 190};
constexpr engine::Vec2 ICON_SIZE{110, 110};
constexpr engine::Vec2 BULLET_SIZE{80, 80};
constexpr float BROWSE_Y = -600;
constexpr float BROWSE_X = 290;
constexpr engine::Vec2 BROWSE_SIZE{240, 130};
constexpr float BROWSE_FONT = 44;
constexpr float COUNTER_SIZE = 50;

struct Rule {
    const char* key;
    const char* icon;
};

/// A page shows the play rule's picture or a heading, and four rules each beside its picture.
struct Page {
    // Null leaves the picture or the heading out. Both would stand near the top, at 440 and 470,
    // so a page sets one of them.
    const char* picture;
    const char* heading;
    std::array<Rule, 4> rules;
};

constexpr Page PAGES[] = {
    {"help_cards",
     nullptr,
     {{{"Help/Rule1", "star_gold"},
       {"Help/Rule2", "star_gold"},
       {"Help/Rule3", "star_gold"},
       {"Help/Rule4", "star_gold"}}}},
    {nullptr,
     "Help/Obstacles",
     {{{"Help/Locks", "booster_lock"},
       {"Help/Vines", "booster_liana"},
       {"Help/Bandages", "booster_bandage"},
       {"Help/Branches", "booster_branch"}}}},
    {nullptr,
     "Help/Extras",
     {{{"Help/Stars", "star_lvl"},
       {"Help/Boosters", "booster_joker"},
       {"Help/MagicCards", "magic_card_0"},
       {"Help/Gold", "star_gold"}}}},
};
constexpr int PAGE_COUNT = static_cast<int>(std::size(PAGES));

/// Turns the help's pages: one shows at a time, with its number under it.
class HelpPages : public engine::Component {
  public:
    // Turn indexes this list up to PAGE_COUNT without checking its size, so it must hold one entry
    // for each entry of PAGES, in the same order, before Awake runs.
    std::vector<engine::Ref<engine::Object>> pages;
    engine::Ref<engine::Label> counter;

    void Turn(int by) {
        // Adding PAGE_COUNT keeps the sum from going negative, since % keeps the sign in C++. Back
        // from the first page gives (0 - 1 + 3) % 3 = 2, the last page; on from there gives (2 + 1
        // + 3) % 3 = 0.
        shown_ = (shown_ + by + PAGE_COUNT) % PAGE_COUNT;
        for (int i = 0; i < PAGE_COUNT; ++i)
            if (engine::Object* page = pages[static_cast<std::size_t>(i)].TryGet()) page->SetActive(i == shown_);
        if (engine::Label* label = counter.TryGet()) label->text = fmt::format("{}/{}", shown_ + 1, PAGE_COUNT);
    }

  protected:
    // A step of zero stays on the first page, but hides the others and writes "1/3" into the
    // counter, which Build leaves empty.
    void Awake() override { Turn(0); }

  private:
    int shown_ = 0;
};

void AddPicture(engine::Object& parent, const char* name, const char* sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::Object& picture = parent.AddChild(name);
    picture.SetLocalPosition({at.x, at.y, 0});
    picture.SetDepth(theme::depth::CONTENT);
    picture.Add<engine::Sprite>(sprite, size);
}

engine::Object& BuildPage(engine::Object& content, const Page& page, int number) {
    engine::Object& holder = content.AddChild(fmt::format("Page{}", number + 1));
    if (page.picture) AddPicture(holder, "Picture", page.picture, {0, PICTURE_Y}, {});
    if (page.heading) {
        engine::Label& heading = theme::AddLabel(holder, "Heading", theme::Words::Key(page.heading),
                                                 theme::TextStyle::Title, HEADING_SIZE, HEADING_BOX);
        heading.object().SetLocalPosition({0, HEADING_Y, 0});
    }
    float y = FIRST_RULE_Y;
    for (const Rule& rule : page.rules) {
        // Compares the characters, not the pointers. A gold star counts as a bullet and is drawn
        // at 80 units instead of 110; the "Help/Gold" rule uses the same sprite, so it gets the
        // small size too.
        const bool bullet = std::string_view(rule.icon) == "star_gold";
        AddPicture(holder, "Icon", rule.icon, {ICON_X, y}, bullet ? BULLET_SIZE : ICON_SIZE);
        engine::Label& text =
            theme::AddLabel(holder, rule.key, theme::Words::Key(rule.key), theme::TextStyle::Body, RULE_SIZE, RULE_BOX);
        text.alignment = engine::Alignment::Left;
        text.object().SetLocalPosition({RULE_X, y, 0});
        y -= RULE_PITCH;
    }
    return holder;
}

void Build(engine::Object& root) {
    theme::WindowLook look;
    look.size = WINDOW_SIZE;
    look.title = theme::Words::Key("Help/Title");
    const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
    auto& exit = root.Add<core::ExitWindow>();
    parts.close->onClick.push_back([at = engine::RefTo(exit)] {
        if (at) at->Exit();
    });

    auto& pages = root.Add<HelpPages>();
    for (int i = 0; i < PAGE_COUNT; ++i)
        pages.pages.push_back(BuildPage(parts.content, PAGES[i], i).ref());
    engine::Label& counter =
        theme::AddLabel(parts.content, "PageNumber", theme::Words::Text(""), theme::TextStyle::Title, COUNTER_SIZE);
    counter.object().SetLocalPosition({0, BROWSE_Y, 0});
    pages.counter = engine::RefTo(counter);
    const struct {
        const char* name;
        const char* words;
        float x;
        int by;
    } buttons[] = {{"HelpBackButton", "Help/Back", -BROWSE_X, -1}, {"HelpNextButton", "Help/Next", BROWSE_X, 1}};
    for (const auto& entry : buttons) {
        engine::Button& button = theme::AddButton(parts.content, entry.name, theme::ButtonStyle::Other,
                                                  theme::Words::Key(entry.words), BROWSE_SIZE, BROWSE_FONT);
        button.object().SetLocalPosition({entry.x, BROWSE_Y, 0});
        // The step is copied into the handler because the button table is gone by the time of a
        // tap.
        button.onClick.push_back([at = engine::RefTo(pages), by = entry.by] {
            if (at) at->Turn(by);
        });
    }
}

}  // namespace

engine::Template HelpWindowTemplate() {
    return {HELP_WINDOW, Build};
}

}  // namespace scene
