/*
 * Builds the story player with its full-screen dialogue, and describes the journal window with the
 * button that opens it. BuildStoryPlayer wires the changing parts of the dialogue into one
 * StoryController while the controller's object is inactive, then activates it. Taps travel the
 * other way: the button handlers call the controller through references they test first. The
 * journal is a template, so its NotebookController and widgets exist only once the window is
 * built. AddStoryJournalButton needs the player to exist already, since it stores the button in
 * it.
 */
#include "scene/meta/story_scene.h"

#include "core/game/game_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/exit_window.h"
#include "core/windows/window_animation.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/stories/notebook_controller.h"
#include "meta/stories/story_controller.h"
#include "meta/stories/story_journal_show.h"
#include "scene/round_button.h"
#include "scene/theme/button.h"
#include "scene/theme/theme.h"
#include "scene/theme/window_frame.h"
#include "table/level.h"

namespace scene {
namespace {

/// Over the level and the map, under the loading window and every window.
constexpr int DIALOGUE_PANEL_DEPTH = 4;
constexpr engine::Vec2 PORTRAIT_SIZE{480, 640};
// Both portraits reach just behind the text box's top edge at -470: the girl's lower edge is -180
// - 320 = -500, the scaled kitten's -250 - 0.8 * 320 = -506. Moving the box down or shrinking a
// portrait can open a gap.
constexpr engine::Vec3 GIRL_AT{-290, -180, 0};
constexpr engine::Vec3 KITTEN_AT{300, -250, 0};
constexpr float KITTEN_SCALE = 0.8f;
constexpr engine::Vec2 TEXT_BOX_SIZE{1060, 460};
constexpr float TEXT_BOX_Y = -700;
constexpr engine::Vec2 TEXT_SIZE{900, 300};
constexpr float TEXT_FONT = 50;
/// The text's box keeps clear of the name ribbon above it and the hint below it, whatever the lines it fills.
constexpr float TEXT_Y = -705;
constexpr engine::Vec2 NAME_RIBBON{420, 120};
// The ribbon is centred on the box's top edge: -700 + 460 / 2 = -470.
constexpr float NAME_Y = -470;
constexpr float NAME_FONT = 56;
constexpr engine::Vec2 SKIP_AT{460, 880};
constexpr engine::Vec2 HINT_AT{0, -890};
constexpr float HINT_FONT = 34;
constexpr int BACK_DEPTH = 0;
constexpr int PORTRAIT_DEPTH = 2;
constexpr int BOX_DEPTH = 4;
constexpr int BOX_TEXT_DEPTH = 5;

// Tall enough for a story's six pages above the browse buttons.
constexpr engine::Vec2 JOURNAL_SIZE{1000, 1840};
// Stepping down from 560 by this pitch puts the sixth page at 560 - 5 * 222 = -550. Its 200-high
// text then ends at -650, above the browse buttons' top edge at -750 + 65 = -685. The pitch must
// stay over the text height or neighbouring pages overlap.
constexpr float PAGE_PITCH = 222;
constexpr float PAGES_TOP = 560;
constexpr engine::Vec2 PAGE_TEXT_BOX{660, 200};
constexpr float PAGE_TEXT_X = 100;
constexpr float PAGE_FONT = 36;
constexpr float PAGE_FACE_X = -330;
constexpr engine::Vec2 PAGE_FACE_SIZE{160, 160};
constexpr float NAME_GROUP_Y = 720;
constexpr float NAME_GROUP_FONT = 54;
constexpr float BROWSE_Y = -750;
constexpr float BROWSE_X = 300;
constexpr engine::Vec2 BROWSE_SIZE{200, 130};
constexpr float COUNTER_FONT = 56;

engine::Object& Child(engine::Object& parent, std::string name, int depth, engine::Vec3 at = {}) {
    engine::Object& child = parent.AddChild(std::move(name));
    child.SetDepth(depth);
    child.SetLocalPosition(at);
    return child;
}

void BuildDialogue(engine::Object& uiRoot, meta::StoryController& player) {
    engine::Object& dialogue = uiRoot.AddChild("StoryDialogue");
    dialogue.SetActive(false);
    dialogue.Add<engine::Panel>().panelDepth = DIALOGUE_PANEL_DEPTH;
    player.dialogue = dialogue.ref();

    // The whole screen turns the page; the dim lets the screen beneath show through.
    engine::Object& back = Child(dialogue, "Page", BACK_DEPTH);
    back.Add<engine::Picture>(theme::sprite::DIM, true);
    back.Add<engine::TapArea>(theme::BLOCKER_SIZE);
    auto& turn = back.Add<engine::Button>();
    turn.sink = 0;
    // The player lives on its own root object, not under the dialogue, so the handler holds a
    // checked reference: a tap after the player is gone does nothing.
    turn.onClick.push_back([at = engine::RefTo(player)] {
        if (at) at->NextMessage();
    });

    engine::Object& girl = Child(dialogue, "Girl", PORTRAIT_DEPTH, GIRL_AT);
    player.imageEmotionGirl = engine::RefTo(girl.Add<engine::Sprite>("girl_Smile", PORTRAIT_SIZE));
    engine::Object& kitten = Child(dialogue, "Kitten", PORTRAIT_DEPTH, KITTEN_AT);
    kitten.SetLocalScale(KITTEN_SCALE);
    player.imageEmotionKitten = engine::RefTo(kitten.Add<engine::Sprite>("kitten_Joy", PORTRAIT_SIZE));

    engine::Object& box = Child(dialogue, "TextBox", BOX_DEPTH, {0, TEXT_BOX_Y, 0});
    auto& parchment = box.Add<engine::Sprite>(theme::sprite::PARCHMENT, TEXT_BOX_SIZE);
    parchment.type = engine::SpriteType::Sliced;
    // The text hangs from the dialogue rather than the box, so TEXT_Y is measured in the
    // dialogue's space, like TEXT_BOX_Y. Moving the box does not carry the text along.
    engine::Label& text =
        theme::AddLabel(dialogue, "StoryText", theme::Words::Text(""), theme::TextStyle::Body, TEXT_FONT, TEXT_SIZE);
    text.object().SetLocalPosition({0, TEXT_Y, 0});
    text.object().SetDepth(BOX_TEXT_DEPTH);
    // The player gets the typewriter, not the label, so message text reaches the label through
    // this effect.
    auto& typewriter = text.object().Add<meta::UITypeWriterEffect>();
    typewriter.textBox = engine::RefTo(text);
    player.MessageText = engine::RefTo(typewriter);

    engine::Object& ribbon = Child(dialogue, "NameRibbon", BOX_TEXT_DEPTH, {0, NAME_Y, 0});
    auto& band = ribbon.Add<engine::Sprite>(theme::sprite::RIBBON, NAME_RIBBON);
    band.type = engine::SpriteType::Sliced;
    // A child of the ribbon, so it is placed relative to it. The label is 420 - 80 = 340 wide,
    // which leaves a margin of 40 at each end of the ribbon.
    engine::Label& name = theme::AddLabel(ribbon, "StoryName", theme::Words::Text(""), theme::TextStyle::OnRibbon,
                                          NAME_FONT, {NAME_RIBBON.x - 80, NAME_RIBBON.y - 30});
    name.object().SetDepth(BOX_TEXT_DEPTH + 1);
    name.object().SetLocalPosition({0, 12, 0});
    player.nameText = engine::RefTo(name);

    engine::Label& hint = theme::AddLabel(dialogue, "TapHint", theme::Words::Key("Story/TapToGoOn"),
                                          theme::TextStyle::OnPicture, HINT_FONT);
    hint.object().SetLocalPosition({HINT_AT.x, HINT_AT.y, 0});
    hint.object().SetDepth(BOX_TEXT_DEPTH);

    engine::Button& skip = theme::AddCloseButton(dialogue, "StoryExitButton");
    skip.object().SetLocalPosition({SKIP_AT.x, SKIP_AT.y, 0});
    skip.object().SetDepth(BOX_TEXT_DEPTH);
    skip.onClick.push_back([at = engine::RefTo(player)] {
        if (at) at->ExitStory();
    });
}

// Lays out one journal page around the page object's own origin, so pages can be stacked by moving
// that object alone. The text starts empty.
void FillPage(engine::Object& page) {
    engine::Label& text =
        theme::AddLabel(page, "TextPage", theme::Words::Text(""), theme::TextStyle::Body, PAGE_FONT, PAGE_TEXT_BOX);
    text.object().SetLocalPosition({PAGE_TEXT_X, 0, 0});
    text.alignment = engine::Alignment::Left;
    engine::Object& face = Child(page, "ImageEmotion", theme::depth::CONTENT_TOP, {PAGE_FACE_X, 0, 0});
    face.Add<engine::Sprite>("notebook_kitten_Joy", PAGE_FACE_SIZE);
}

}  // namespace

meta::StoryController& BuildStoryPlayer(engine::Scene& scene, engine::Object& uiRoot, table::Level& level,
                                        meta::StoryBook stories) {
    engine::Object& holder = scene.Create("StoryController");
    // Inactive until the last field is set, so the controller is not active while half wired: its
    // stories, its level, the dialogue and the block must all be in place before the activation at
    // the end.
    holder.SetActive(false);
    auto& player = holder.Add<meta::StoryController>();
    player.StoryList = std::move(stories.stories);
    player.storyTexts = std::move(stories.texts);
    player.level = engine::RefTo(level);
    BuildDialogue(uiRoot, player);
    // The table beneath a story takes no taps while it runs.
    engine::Object& block = uiRoot.AddChild("StoryDeskBlock");
    block.SetActive(false);
    // One panel below the dialogue, 4 - 1 = 3, so the dialogue's own page and skip button still
    // get their taps.
    block.Add<engine::Panel>().panelDepth = DIALOGUE_PANEL_DEPTH - 1;
    block.Add<engine::TapArea>(theme::BLOCKER_SIZE);
    player.blockDeskPanel = block.ref();
    holder.SetActive(true);
    return player;
}

engine::Template StoryJournalTemplate() {
    return {STORY_JOURNAL_WINDOW, [](engine::Object& root) {
                theme::WindowLook look;
                look.size = JOURNAL_SIZE;
                look.title = theme::Words::Key("Story/Journal");
                const theme::WindowParts parts = theme::BuildWindowFrame(root, look);
                auto& journal = root.Add<meta::NotebookController>();
                // The back key closes the journal, as its close button does.
                root.Add<core::ExitWindow>();
                engine::Label& title = theme::AddLabel(parts.content, "NameGroup", theme::Words::Text(""),
                                                       theme::TextStyle::Title, NAME_GROUP_FONT, {800, 80});
                title.object().SetLocalPosition({0, NAME_GROUP_Y, 0});
                journal.nameGroupText = engine::RefTo(title);
                engine::Object& pages = Child(parts.content, "Pages", theme::depth::CONTENT, {0, PAGES_TOP, 0});
                journal.content = pages.ref();
                journal.pagePitch = PAGE_PITCH;
                journal.pageTemplate = {"JournalPage", FillPage};
                engine::Label& counter = theme::AddLabel(parts.content, "CounterStory", theme::Words::Text(""),
                                                         theme::TextStyle::Title, COUNTER_FONT);
                counter.object().SetLocalPosition({0, BROWSE_Y, 0});
                journal.counterStory = engine::RefTo(counter);
                const auto self = engine::RefTo(journal);
                // One row for each browse button. Centres at -300 and 300 with a width of 200
                // leave 400 free between them for the counter at the same height.
                const struct {
                    const char* name;
                    const char* words;
                    float x;
                    void (meta::NotebookController::*browse)();
                } buttons[] = {{"PrevStoryButton", "Story/Previous", -BROWSE_X, &meta::NotebookController::PrevStory},
                               {"NextStoryButton", "Story/Next", BROWSE_X, &meta::NotebookController::NextStory}};
                for (const auto& entry : buttons) {
                    engine::Button& button = theme::AddButton(parts.content, entry.name, theme::ButtonStyle::Other,
                                                              theme::Words::Key(entry.words), BROWSE_SIZE);
                    button.object().SetLocalPosition({entry.x, BROWSE_Y, 0});
                    // The method pointer is captured by value, since entry belongs to the loop and
                    // is gone by the time of a tap. The call is made only while the journal still
                    // exists.
                    button.onClick.push_back([self, browse = entry.browse] {
                        if (self) (self.Get()->*browse)();
                    });
                }
                parts.close->onClick.push_back([window = engine::RefTo(parts.animation)] {
                    if (window) window->CloseWindow(false);
                });
            }};
}

engine::Object& AddStoryJournalButton(engine::Object& parent, engine::Vec2 at, meta::StoryController& player) {
    engine::Button& button =
        AddRoundButton(parent, STORY_JOURNAL_BUTTON, "meta_journal_button", "meta_journal_button_pressed");
    button.object().SetLocalPosition({at.x, at.y, 0});
    AddCaption(button.object(), theme::Words::Key("Story/Journal"));
    // The template is made once and kept by the handler, so each tap reuses it. The scene is held
    // by plain reference and must outlive the button.
    button.onClick.push_back([journal = StoryJournalTemplate(), &scene = parent.scene()] {
        // Without a game manager the window is added to the scene directly, so the button does not
        // depend on one.
        if (core::GameManager* manager = core::GameManager::Instance())
            manager->AddWindow(journal, false);
        else
            core::AddWindow(scene, journal, false);
    });
    // Hidden from the start; the player and the show component both hold a reference to it. The
    // show component sits on the parent, so it is not switched off together with the button.
    button.object().SetActive(false);
    player.storyJournalButton = button.object().ref();
    parent.Add<meta::StoryJournalShow>().button = button.object().ref();
    return button.object();
}

}  // namespace scene
