/*
 * Builds the locations screen in two steps. BuildLocationsScreen makes the screen, hidden, with
 * the components meta::Locations and meta::ScreenHeader on it, fills in their windows and adds the
 * header bar and the side buttons. AddLocationsList then adds the scrolling cards to that screen,
 * once there is a map to refer to. Tap handlers bound here to a component or to the screen hold
 * checked references, so they do nothing once their target is gone.
 */
#include "scene/map/locations_screen.h"

#include <fmt/format.h>

#include "core/roles/daily_task.h"
#include "core/windows/window_control.h"
#include "engine/panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/drag_scroll_view.h"
#include "engine/widgets/layout/scroll_view.h"
#include "meta/header/screen_header.h"
#include "meta/locations/locations.h"
#include "meta/locations/set_map.h"
#include "scene/map/header_bar.h"
#include "scene/map/promotion_plate.h"
#include "scene/map/scroll_to_place.h"
#include "scene/theme/label.h"
#include "scene/theme/theme.h"
#include "shop/promotion_action_button.h"

namespace scene {
namespace {

constexpr int PLACES = 10;
constexpr int LEVELS_IN_PACK = 50;
/// The list's window between the header and the bottom row.
constexpr engine::Vec2 LIST_VIEW{808, 1500};
constexpr float LIST_Y = -40;
constexpr engine::Vec2 CARD_SIZE{384, 474};
// Cards of 384 centred at -200 and 200 leave 16 between the columns and span 784 of the 808 that
// the list's window shows.
constexpr float COLUMN_X = 200;
constexpr float ROW_PITCH = 500;
constexpr float FIRST_ROW_Y = 500;
constexpr engine::Vec2 PICTURE_SIZE{312, 312};
constexpr float PICTURE_Y = 52;
constexpr float NAME_Y = -172;
constexpr engine::Vec2 NAME_BOX{300, 60};
constexpr float NAME_SIZE = 42;
constexpr float RANGE_Y = -116;
constexpr float RANGE_SIZE = 34;
constexpr engine::Vec2 RANGE_PLATE{180, 56};
constexpr engine::Vec2 LOCK_SIZE{150, 170};
constexpr float SIDE_X = 478;
constexpr float BUTTON_PITCH = 186;
constexpr engine::Vec2 PROMOTION_SIZE{140, 140};
constexpr engine::Vec2 PROMOTION_AT[] = {{-500, 700}, {500, 700}};
constexpr float PROMOTION_LABEL_Y = -78;
constexpr float PROMOTION_LABEL_SIZE = 32;
/// The countdown that both promotion buttons share, under the header.
constexpr engine::Vec2 SHARED_TIMER_PLATE{300, 70};
constexpr engine::Vec2 SHARED_TIMER_AT{0, 780};
constexpr float SHARED_TIMER_TEXT = 40;

engine::Object& AddSprite(engine::Object& parent, std::string name, std::string sprite, engine::Vec2 size,
                          engine::Vec2 at, int depth) {
    engine::Object& object = parent.AddChild(std::move(name));
    object.Add<engine::Sprite>(std::move(sprite), size);
    object.SetLocalPosition({at.x, at.y, 0});
    object.SetDepth(depth);
    return object;
}

// Depths inside a card rise from its own 10: picture 11, frame 12, name and range plate 13, range
// text 14, lock 15. The lock therefore covers the picture whenever it is shown.
void AddPlaceCard(engine::Object& list, int place, engine::Object& screen, const engine::Ref<engine::Object>& map) {
    // Places count from 1 and fill each row from left to right: place 4 gives column 1 and row 1,
    // so it stands at (200, 0), and place 10 stands at (200, -1500).
    const int column = (place - 1) % 2;
    const int row = (place - 1) / 2;
    const engine::Vec2 at{column == 0 ? -COLUMN_X : COLUMN_X, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(row)};
    engine::Object& card = AddSprite(list, fmt::format("Location_{}", place), "location_card", CARD_SIZE, at, 10);
    card.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    card.Add<engine::TapArea>(CARD_SIZE);
    auto& button = card.Add<engine::Button>();
    button.sink = 6;
    card.Add<engine::DragScrollView>();
    AddSprite(card, fmt::format("MapIcon_{}", place), fmt::format("location_{}", place), PICTURE_SIZE, {0, PICTURE_Y},
              11);
    AddSprite(card, "Frame", "location_vignette", PICTURE_SIZE, {0, PICTURE_Y}, 12);
    engine::Label& name = theme::AddLabel(card, "Name", theme::Words::Key(fmt::format("Location/Name_{}", place)),
                                          theme::TextStyle::Title, NAME_SIZE, NAME_BOX);
    name.object().SetLocalPosition({0, NAME_Y, 0});
    name.object().SetDepth(13);
    name.wrap = false;
    engine::Object& range = AddSprite(card, "Range", "map_plate", RANGE_PLATE, {0, RANGE_Y}, 13);
    range.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    // Each place covers the fifty levels after those of the place before it: place 3 reads 50 * 2
    // + 1 = 101 to 50 * 3 = 150.
    engine::Label& levels = theme::AddLabel(
        range, "Levels",
        theme::Words::Text(fmt::format("{}–{}", LEVELS_IN_PACK * (place - 1) + 1, LEVELS_IN_PACK * place)),
        theme::TextStyle::OnPicture, RANGE_SIZE);
    levels.font = engine::Font::Body;
    levels.wrap = false;
    levels.object().SetDepth(14);
    // The lock is built hidden, so a card looks open until something switches its lock on.
    AddSprite(card, "Lock", "location_lock", LOCK_SIZE, {0, PICTURE_Y}, 15).SetActive(false);
    auto& opener = card.Add<meta::SetMap>();
    opener.location = place;
    opener.map = map;
    opener.screen = screen.ref();
}

void BuildList(engine::Object& screen, const engine::Ref<engine::Object>& map) {
    engine::Object& view = screen.AddChild("LocationsList");
    view.SetLocalPosition({0, LIST_Y, 0});
    view.SetDepth(5);
    // The tap area and the clip rectangle below share one size, so touches are caught exactly
    // where cards can be seen.
    view.Add<engine::TapArea>(LIST_VIEW);
    auto& panel = view.Add<engine::Panel>();
    panel.panelDepth = 0;
    // Without the clip the lower rows would draw outside the window: the fifth row is centred at
    // -1500, while the window ends 750 below its own middle.
    panel.clip = true;
    panel.clipRect = engine::Rect::Around({}, LIST_VIEW);
    auto& scroll = view.Add<engine::ScrollView>();
    engine::Object& list = view.AddChild("Places");
    scroll.content = list.ref();
    for (int place = 1; place <= PLACES; ++place)
        AddPlaceCard(list, place, screen, map);
    // Takes the same pitch that placed the cards, so the two cannot drift apart when the spacing
    // changes.
    view.Add<ScrollToPlace>().rowPitch = ROW_PITCH;
}

// `slot` must be 0 or 1, as it indexes the two entries of PROMOTION_AT. Slot 0 takes its object
// name from shop::ActionButton and fills `buttonAction`; slot 1 fills `buttonAction2`.
void AddPromotionButton(engine::Object& screen, meta::Locations& locations, meta::ScreenHeader& header, int slot,
                        const LocationsScreenParts& parts) {
    const std::string name = slot == 0 ? std::string(shop::ActionButton::FIRST_SLOT_BUTTON) : "ActionButton2";
    engine::Object& object = AddSprite(screen, name, std::string(meta::ScreenHeader::ACTION_ICON), PROMOTION_SIZE,
                                       PROMOTION_AT[slot], map_depth::HEADER_TOP);
    object.Add<engine::TapArea>(PROMOTION_SIZE);
    auto& tap = object.Add<engine::Button>();
    tap.sink = 0;
    auto& promotion = object.Add<shop::ActionButton>();
    promotion.wndAction = parts.action;
    promotion.wndActionBeginner = parts.actionBeginner;
    engine::Label& countdown =
        theme::AddLabel(object, slot == 0 ? "ActionButtonLabel" : "ActionButtonLabel2", theme::Words::Text(""),
                        theme::TextStyle::OnPicture, PROMOTION_LABEL_SIZE);
    countdown.object().SetLocalPosition({0, PROMOTION_LABEL_Y, 0});
    countdown.object().SetDepth(map_depth::HEADER_TOP + 2);
    countdown.font = engine::Font::Body;
    countdown.wrap = false;
    // Starts hidden. The locations component and the header both receive a reference to it below,
    // so either can reach the button later.
    object.SetActive(false);
    (slot == 0 ? locations.buttonAction : locations.buttonAction2) = object.ref();
    (slot == 0 ? header.buttonAction : header.buttonAction2) = object.ref();
}

// Each side is a column without holes: a place is used up only when a button is really made.
// Without a wheel, for example, the task button moves up from 48 to 234. Both components must
// already be on the screen, since the handlers keep references to them.
void BuildButtons(engine::Object& screen, meta::Locations& locations, meta::ScreenHeader& header,
                  const LocationsScreenParts& parts) {
    const auto self = engine::RefTo(locations);
    float leftY = 420;
    // Returns the current place and then steps down by the pitch: 420, 234, 48, -138. Each call
    // uses up a place, so it is called once per button.
    const auto left = [&] {
        const engine::Vec2 at{-SIDE_X, leftY};
        leftY -= BUTTON_PITCH;
        return at;
    };
    float rightY = 420;
    const auto right = [&] {
        const engine::Vec2 at{SIDE_X, rightY};
        rightY -= BUTTON_PITCH;
        return at;
    };
    AddIconButton(screen, "DailyBonusButton", "meta_icon_bonus", theme::Words::Key("Locations/Bonus"), left(), [self] {
        if (self) self->GetBonus();
    });
    if (parts.wheel) {
        engine::Button& wheel = AddIconButton(screen, "WheelButton", "meta_icon_wheel",
                                              theme::Words::Key("Locations/Wheel"), left(), [self] {
                                                  if (self) self->WheelFortuneButton();
                                              });
        wheel.object().Add<core::WindowControl>().window = parts.wheel;
    }
    // Either branch takes exactly one place, so the journal button lands in the same spot
    // whichever task button is built.
    if (parts.taskButton)
        parts.taskButton(screen, left());
    else
        AddIconButton(screen, "DailyTaskButton", "meta_icon_task", theme::Words::Key("Locations/Task"), left(),
                      [at = screen.ref()] {
                          // The task is looked up at the moment of the tap, so it may be created
                          // after this screen; if the screen is gone or there is no task, the tap
                          // does nothing.
                          if (!at) return;
                          if (auto* task = at->scene().FindOfType<core::DailyTask>()) task->DRPopUpShow();
                      });
    if (parts.openJournal)
        AddIconButton(screen, "JournalButton", "meta_icon_journal", theme::Words::Key("Locations/Journal"), left(),
                      parts.openJournal);
    // The tap callback is left empty because the window to open is given to the WindowControl
    // added to the button.
    if (parts.shop)
        AddIconButton(screen, "ShopButton", "meta_icon_shop", theme::Words::Key("Locations/Shop"), right(), {})
            .object()
            .Add<core::WindowControl>()
            .window = parts.shop;
    AddIconButton(screen, "InviteButton", "meta_icon_invite", theme::Words::Key("Map/Invite"), right(),
                  [at = engine::RefTo(header)] {
                      if (at) at->InviteFriends();
                  });
    if (parts.playTogether)
        AddIconButton(screen, "PlayTogetherButton", "meta_icon_together", theme::Words::Key("Locations/Together"),
                      right(), [self] {
                          if (self) self->OpenPlayTogetherWindow();
                      });
    AddPromotionButton(screen, locations, header, 0, parts);
    AddPromotionButton(screen, locations, header, 1, parts);
    // The two promotion buttons share one more countdown, under the header.
    engine::Object& plate =
        AddSprite(screen, "ActionIconPlate", "map_plate", SHARED_TIMER_PLATE, SHARED_TIMER_AT, map_depth::HEADER_TOP);
    plate.Get<engine::Sprite>()->type = engine::SpriteType::Sliced;
    engine::Label& shared = theme::AddLabel(plate, "ActionIconLabel", theme::Words::Text(""),
                                            theme::TextStyle::OnPicture, SHARED_TIMER_TEXT);
    shared.font = engine::Font::Body;
    shared.wrap = false;
    shared.object().SetDepth(map_depth::HEADER_TOP + 1);
    plate.Add<PromotionPlate>().label = engine::RefTo(shared);
}

}  // namespace

meta::Locations& BuildLocationsScreen(engine::Object& uiRoot, const LocationsScreenParts& parts) {
    engine::Object& screen = uiRoot.AddChild(std::string(meta::Locations::LOCATIONS_PANEL));
    screen.SetActive(false);
    screen.Add<engine::Panel>().panelDepth = 0;
    auto& locations = screen.Add<meta::Locations>();
    auto& header = screen.Add<meta::ScreenHeader>();
    // The same table names the widgets in BuildHeaderBar below; the two have to agree for the
    // component to match its own widgets.
    header.names = &meta::LOCATIONS_HEADER;
    header.wndAction = parts.action;
    locations.header = engine::RefTo(header);
    locations.bonusWnd = parts.bonus;
    locations.wndAction = parts.action;
    locations.wndActionBeginner = parts.actionBeginner;
    locations.playTogether = parts.playTogether;

    engine::Object& background = screen.AddChild("Background");
    background.SetDepth(map_depth::BACKDROP);
    background.Add<engine::Picture>("locations_background", true);
    HeaderBar bar = BuildHeaderBar(screen, meta::LOCATIONS_HEADER);
    bar.back.onClick.push_back([self = engine::RefTo(locations)] {
        if (self) self->ExitWindow();
    });
    // Without a window for buying lives the bottle still stands in the bar, but gets no
    // WindowControl.
    if (parts.buyLife) bar.lives.object().Add<core::WindowControl>().window = parts.buyLife;
    // Comes after both components are set up, because the buttons capture references to them and
    // write the promotion buttons back into their fields.
    BuildButtons(screen, locations, header, parts);
    return locations;
}

/// The list needs the map, which is built after the screen; the caller adds it here.
void AddLocationsList(engine::Object& screen, const engine::Ref<engine::Object>& map) {
    BuildList(screen, map);
}

}  // namespace scene
