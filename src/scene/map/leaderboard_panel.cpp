/*
 * Lays out a leaderboard panel as a tree of engine objects: a board, a title, a cup button, two
 * tab buttons, a note and two lists of rows. The cup button carries the meta::Leaderboard
 * component, which receives references to the panel and to both lists, and the tabs call that
 * component when tapped. Rows start transparent with blank names and results, so this code
 * prepares the slots and puts no player data in them.
 */
#include "scene/map/leaderboard_panel.h"

#include <fmt/format.h>

#include "engine/panel.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/header/screen_header.h"
#include "meta/leaderboard/leaderboard.h"
#include "scene/map/empty_board_note.h"
#include "scene/map/header_bar.h"
#include "scene/theme/button.h"
#include "scene/theme/label.h"

namespace scene {
namespace {

constexpr engine::Vec2 PANEL_SIZE{1060, 1300};
constexpr engine::Vec2 BUTTON_SIZE{150, 150};
constexpr engine::Vec2 BUTTON_AT{-410, 560};
constexpr float TITLE_Y = 560;
constexpr float TITLE_SIZE = 60;
constexpr float TAB_Y = 340;
constexpr float TAB_X = 230;
constexpr engine::Vec2 TAB_SIZE{400, 110};
constexpr float TAB_TEXT = 42;
constexpr float FIRST_ROW_Y = 225;
// Has to stay above the row's height of 88 or the plates would overlap; 96 leaves a gap of 8.
constexpr float ROW_PITCH = 96;
constexpr engine::Vec2 ROW_SIZE{940, 88};
constexpr engine::Vec2 PHOTO_SIZE{76, 76};
/// The place, the photo and the name from the row's left edge, each clear of the next: a place of two digits
/// stays inside the plate.
constexpr float PLACE_X = -425;
constexpr engine::Vec2 PLACE_BOX{70, 60};
constexpr float PHOTO_X = -340;
// Centred here, the box of 440 runs from -270 to 170: it clears the photo, which ends at -302, and
// the star icon, which begins at 222.
constexpr float NAME_X = -50;
constexpr engine::Vec2 NAME_BOX{440, 60};
constexpr float STARS_X = 330;
constexpr float STAR_ICON_X = 250;
constexpr float ROW_TEXT = 40;
/// Depths inside the panel's own drawing panel, under the theme's labels.
constexpr int DEPTH = 0;
/// Above the screens' own panels; the level screen, which shares it, is never shown with them.
constexpr int PANEL_DEPTH = 1;

// The tab goes into the names of the row, its photo, its name and its result, so third rows are
// "LeaderboardFriend3" and "LeaderboardAll3" and the two lists never share those names. "Place"
// and "Star" repeat in each row and differ only by their parent.
void AddRows(engine::Object& list, const char* tab) {
    for (int n = 1; n <= meta::Leaderboard::ROWS; ++n) {
        engine::Object& row = list.AddChild(fmt::format("Leaderboard{}{}", tab, n));
        // Rows count from 1, so the first stays at 225 and the third lands at 225 - 96 * 2 = 33.
        row.SetLocalPosition({0, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(n - 1), 0});
        row.SetDepth(DEPTH + 2);
        auto& plate = row.Add<engine::Sprite>("leaderboard_row", ROW_SIZE);
        plate.type = engine::SpriteType::Sliced;
        // The row is active but has zero alpha: it holds its place in the list and shows nothing
        // until its alpha is raised.
        row.SetAlpha(0);
        engine::Object& photo = row.AddChild(fmt::format("LeaderboardPhoto{}{}", tab, n));
        photo.SetLocalPosition({PHOTO_X, 0, 0});
        photo.SetDepth(DEPTH + 3);
        photo.Add<engine::Picture>("avatar1").size = PHOTO_SIZE;
        engine::Label& place = theme::AddLabel(row, "Place", theme::Words::Text(std::to_string(n)),
                                               theme::TextStyle::Title, ROW_TEXT, PLACE_BOX);
        place.object().SetLocalPosition({PLACE_X, 0, 0});
        place.object().SetDepth(DEPTH + 3);
        engine::Label& name = theme::AddLabel(row, fmt::format("LeaderboardName{}{}", tab, n), theme::Words::Text(""),
                                              theme::TextStyle::Body, ROW_TEXT, NAME_BOX);
        name.alignment = engine::Alignment::Left;
        name.wrap = false;
        name.object().SetLocalPosition({NAME_X, 0, 0});
        name.object().SetDepth(DEPTH + 3);
        engine::Object& star = row.AddChild("Star");
        star.SetLocalPosition({STAR_ICON_X, 0, 0});
        star.SetDepth(DEPTH + 3);
        star.Add<engine::Sprite>("star_1_normal", engine::Vec2{56, 56});
        engine::Label& stars = theme::AddLabel(row, fmt::format("LeaderboardResult{}{}", tab, n),
                                               theme::Words::Text(""), theme::TextStyle::Body, ROW_TEXT);
        stars.font = engine::Font::Body;
        stars.wrap = false;
        stars.object().SetLocalPosition({STARS_X, 0, 0});
        stars.object().SetDepth(DEPTH + 3);
    }
}

}  // namespace

void AddLeaderboard(engine::Object& screen, std::string_view buttonName) {
    engine::Object& panel = screen.AddChild(fmt::format("{}Panel", buttonName));
    panel.SetDepth(DEPTH);
    panel.SetLocalPosition(meta::ScreenHeader::PARKED_LEADERBOARD);
    // Over the screen's scrolling lists, which draw in panels of their own.
    panel.Add<engine::Panel>().panelDepth = PANEL_DEPTH;
    auto& board = panel.Add<engine::Sprite>("panel_parchment", PANEL_SIZE);
    board.type = engine::SpriteType::Sliced;
    // The board takes the taps that fall on it, so that they do not reach the screen below.
    panel.Add<engine::TapArea>(PANEL_SIZE);
    engine::Label& title = theme::AddLabel(panel, "Title", theme::Words::Key("Leaderboard/Title"),
                                           theme::TextStyle::Title, TITLE_SIZE, {560, 80});
    title.object().SetLocalPosition({60, TITLE_Y, 0});
    title.object().SetDepth(DEPTH + 1);

    // As a child of the panel the cup moves together with the board, and its depth of 4 puts it
    // over the title and the tabs, which have 1.
    engine::Object& button = panel.AddChild(std::string(buttonName));
    button.SetLocalPosition({BUTTON_AT.x, BUTTON_AT.y, 0});
    button.SetDepth(DEPTH + 4);
    button.Add<engine::Sprite>("cup", BUTTON_SIZE);
    button.Add<engine::TapArea>(BUTTON_SIZE);
    auto& press = button.Add<engine::Button>();
    press.normalSprite = "cup";
    press.pressedSprite = "cup_act";
    press.sink = 0;
    // The component lives on the cup button, not on the panel, and reaches the panel through the
    // reference set below. It has to exist before the tabs can be bound to it.
    auto& leaderboard = button.Add<meta::Leaderboard>();
    leaderboard.leaderboardWnd = panel.ref();

    // The tab handlers outlive this call, so they hold a checked reference instead of the local
    // `leaderboard`; a tap after the component is gone does nothing.
    const auto self = engine::RefTo(leaderboard);
    engine::Button& friends =
        theme::AddButton(panel, std::string(meta::Leaderboard::FRIENDS_TAB), theme::ButtonStyle::Other,
                         theme::Words::Key("Leaderboard/Friends"), TAB_SIZE, TAB_TEXT);
    friends.object().SetLocalPosition({-TAB_X, TAB_Y, 0});
    friends.object().SetDepth(DEPTH + 1);
    friends.onClick.push_back([self] {
        if (self) self->TopFriends();
    });
    engine::Button& all = theme::AddButton(panel, std::string(meta::Leaderboard::ALL_TAB), theme::ButtonStyle::Other,
                                           theme::Words::Key("Leaderboard/All"), TAB_SIZE, TAB_TEXT);
    all.object().SetLocalPosition({TAB_X, TAB_Y, 0});
    all.object().SetDepth(DEPTH + 1);
    all.onClick.push_back([self] {
        if (self) self->TopAll();
    });
    engine::Label& empty = theme::AddLabel(panel, "EmptyNote", theme::Words::Key("Leaderboard/Empty"),
                                           theme::TextStyle::Body, ROW_TEXT, {800, 200});
    empty.object().SetDepth(DEPTH + 1);
    auto& note = empty.object().Add<EmptyBoardNote>();
    // The word decides the list's name, the names of its rows and the field that receives it;
    // anything but "Friend" would go to `listAll`.
    for (const char* tab : {"Friend", "All"}) {
        engine::Object& list = panel.AddChild(fmt::format("List{}", tab));
        AddRows(list, tab);
        (std::string_view(tab) == "Friend" ? leaderboard.listFriends : leaderboard.listAll) = list.ref();
        note.lists.push_back(list.ref());
    }
}

}  // namespace scene
