/*
 * Loads the friends' and the overall top lists, fills their rows and slides the panel up and down.
 * OnEnable marks the slots as not loaded; Update sends one request after login, then waits each
 * frame until Ready finds every slot complete, and Fill writes both lists in one go. While
 * leaderboardData is false an answer is awaited. The flag open turns over at the end of each move
 * and decides where the next one goes.
 */
#include "meta/leaderboard/leaderboard.h"

#include <fmt/format.h>

#include "core/player/social_manager.h"
#include "core/roles/game_server.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/picture.h"
#include "engine/widgets/drawing/sprite.h"

namespace meta {
namespace {

// Slot ids are text: this one marks a place still awaited, the next a place that stays empty.
constexpr std::string_view NOT_LOADED = "-1";
constexpr std::string_view NOBODY = "0";
constexpr std::string_view NEW_PLAYER_TERM = "Leaderboard/NewPlayer";
/// The panel's tab, where its button sits, stays this far above the button when parked.
constexpr int PARKED_TAB = 90;
constexpr int CANVAS_HEIGHT = 2048;
constexpr std::string_view ACTIVE_TAB_SPRITE = "button_blue";
constexpr std::string_view INACTIVE_TAB_SPRITE = "button_grey";
constexpr engine::Color ACTIVE_OUTLINE = engine::Color::Rgb(0x24557D);
constexpr engine::Color INACTIVE_LABEL = engine::Color::Rgb(0x684436);

using Records = std::map<std::string, std::shared_ptr<core::SocialData>>;

/// An object's own height: its tap area's, else its sprite's.
int OwnHeight(const engine::Object* object, int fallback) {
    if (!object) return fallback;
    // A tap area without height doesn't count, and the sprite is asked instead. The fallback
    // serves for a missing object or one that has neither.
    if (const auto* area = object->Get<engine::TapArea>(); area && area->size.y > 0)
        return static_cast<int>(area->size.y);
    if (const auto* sprite = object->Get<engine::Sprite>()) return static_cast<int>(sprite->DrawnSize().y);
    return fallback;
}

const core::SocialData* Record(const Records& records, const std::string& id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
}

// An empty place is ready at once, an unloaded one never. Any other id needs its record with a
// photo, and with a first name too where nameNeeded is set.
bool SlotReady(const Records& records, const std::string& id, bool nameNeeded) {
    if (id == NOBODY) return true;
    if (id == NOT_LOADED) return false;
    const core::SocialData* record = Record(records, id);
    return record && record->PhotoImg && (!nameNeeded || !record->FirstName.empty());
}

// Writes place n from slot n - 1 into widgets named by tab and number, such as
// "LeaderboardFriend1" for the first friend. A row without a record keeps its old texts but turns
// transparent.
void FillRows(const engine::Scene& scene, std::string_view tab, const Records& records,
              std::array<std::string, core::SocialManager::TOP_PLACES>& slots) {
    const std::string suffix(tab);
    for (int n = 1; n <= Leaderboard::ROWS; ++n) {
        std::string& id = slots[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        engine::Object* row = scene.Find(fmt::format("Leaderboard{}{}", suffix, number));
        const core::SocialData* record = id != NOBODY ? Record(records, id) : nullptr;
        if (record) {
            if (engine::Object* stars = scene.Find(fmt::format("LeaderboardResult{}{}", suffix, number)))
                if (auto* label = stars->Get<engine::Label>()) label->text = std::to_string(record->Stars);
            if (engine::Object* name = scene.Find(fmt::format("LeaderboardName{}{}", suffix, number)))
                if (auto* label = name->Get<engine::Label>()) {
                    // A player who never signed in keeps the first run's name, which each language says its own way.
                    const bool unnamed = record->FirstName == core::SocialManager::NEW_PLAYER_NAME;
                    // The key is cleared for a named player because the row may have shown an
                    // unnamed one before.
                    label->key = unnamed ? std::string(NEW_PLAYER_TERM) : std::string();
                    label->text = record->FirstName;
                }
            if (engine::Object* photo = scene.Find(fmt::format("LeaderboardPhoto{}{}", suffix, number)))
                // A downloaded photo has no picture name; the row keeps its stand-in portrait then.
                if (auto* picture = photo->Get<engine::Picture>();
                    picture && record->PhotoImg && !record->PhotoImg->name.empty())
                    picture->name = record->PhotoImg->name;
        }
        if (row) row->SetAlpha(record ? 1.f : 0.f);
        // Marking the slot as unloaded again makes Ready wait for the next answer instead of
        // accepting this one twice.
        id = std::string(NOT_LOADED);
    }
}

void Switch(const engine::Ref<engine::Object>& list, bool on) {
    if (engine::Object* object = list.TryGet()) object->SetActive(on);
}

}  // namespace

// Gives the height of the panel's centre for the next move, with parked telling where it stands
// now. On a screen of 2048 with a panel of 1200 and a button of 100, a parked panel rises to
// -(1024 - 600) = -424, its lower edge on the screen's. A raised one sinks to -(500 - 90 + 1024) =
// -1434, which leaves 190 units in view: the button and the 90 above it.
float LeaderboardTargetY(bool parked, int screenHeight, int panelHeight, int buttonHeight) {
    // Whole units, as the heights are.
    const int halfScreen = screenHeight / 2, halfPanel = panelHeight / 2;
    if (parked) return -static_cast<float>(halfScreen - halfPanel);
    return -static_cast<float>((halfPanel - buttonHeight) - PARKED_TAB + halfScreen);
}

void Leaderboard::OnEnable() {
    if (core::SocialManager* store = core::SocialManager::Instance) {
        store->topFriends.fill(std::string(NOT_LOADED));
        store->topAll.fill(std::string(NOT_LOADED));
    }
    leaderboardData = true;
    isEnabled = true;
    TopFriends();
}

void Leaderboard::OnClick() {
    // Without a Button on the object the click still moves the panel.
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    MoveLeaderboard(0.3f);
}

void Leaderboard::Update() {
    core::SocialManager* store = core::SocialManager::Instance;
    if (!store) return;
    // isEnabled is cleared with the request, so Fill's setting of leaderboardData doesn't set off
    // another; the next one follows a new OnEnable.
    if (isEnabled && core::GameServer::IsLoggedIn && leaderboardData) {
        store->LeaderboardData();
        leaderboardData = false;
        isEnabled = false;
        // Both lists are on while the answer is awaited, since FillRows finds the rows by name in
        // the scene. Fill then turns the overall list off.
        Switch(listFriends, true);
        Switch(listAll, true);
    }
    if (leaderboardData || !Ready()) return;
    Fill();
}

// Relies on Update having checked the store. A single incomplete slot in either list holds back
// the filling of both.
bool Leaderboard::Ready() const {
    const core::SocialManager* store = core::SocialManager::Instance;
    for (const std::string& id : store->topFriends)
        if (!SlotReady(store->SocialData, id, false)) return false;
    for (const std::string& id : store->topAll)
        if (!SlotReady(store->SocialDataTopAll, id, true)) return false;
    return true;
}

void Leaderboard::Fill() {
    core::SocialManager* store = core::SocialManager::Instance;
    FillRows(scene(), "Friend", store->SocialData, store->topFriends);
    FillRows(scene(), "All", store->SocialDataTopAll, store->topAll);
    Switch(listAll, false);
    leaderboardData = true;
}

void Leaderboard::MoveLeaderboard(float duration) {
    engine::Object* panel = leaderboardWnd.TryGet();
    if (!panel) return;
    // If the screen's content isn't found, the canvas height of 2048 is used.
    const int screen = OwnHeight(scene().Find(SCREEN_CONTENT), CANVAS_HEIGHT);
    const float y = LeaderboardTargetY(open, screen, OwnHeight(panel, 0), OwnHeight(&object(), 0));
    const engine::Vec3 at = panel->localPosition();
    if (duration <= 0) {
        // A slide still under way would go on moving the panel away from the position set next.
        scene().tweens().Stop(*panel, engine::TweenProperty::Position);
        panel->SetLocalPosition({0, y, at.z});
        FinishedMove();
        return;
    }
    // The flag turns over only when the slide ends, so a call made during it aims at the same
    // height.
    engine::TweenPosition(*panel, {0, y, at.z}, duration, engine::Done(*this, [this] { FinishedMove(); }));
}

void Leaderboard::FinishedMove() {
    open = !open;
    // After the turn, true means lowered and shows "cup", false means raised and shows "but_delt";
    // the pressed sprite adds "_act".
    const std::string sprite = open ? "cup" : "but_delt";
    if (auto* picture = object().Get<engine::Sprite>()) picture->name = sprite;
    if (auto* button = object().Get<engine::Button>()) {
        button->normalSprite = sprite;
        button->pressedSprite = sprite + "_act";
    }
}

// Both tabs are set along with both lists, so the highlighted tab matches the visible list
// whichever was open before.
void Leaderboard::TopFriends() {
    Switch(listAll, false);
    Switch(listFriends, true);
    SetBtnStateON(FRIENDS_TAB, true);
    SetBtnStateON(ALL_TAB, false);
}

void Leaderboard::TopAll() {
    Switch(listFriends, false);
    Switch(listAll, true);
    SetBtnStateON(ALL_TAB, true);
    SetBtnStateON(FRIENDS_TAB, false);
}

void Leaderboard::SetBtnStateON(std::string_view btnName, bool state) {
    // The panel's own children come first; the whole scene is searched only if the panel is
    // missing or has no such tab.
    engine::Object* tab = leaderboardWnd ? leaderboardWnd->FindChild(btnName) : nullptr;
    if (!tab) tab = scene().Find(btnName);
    if (!tab) return;
    // The open tab is blue with a white label, the other pale with an ink label.
    if (auto* button = tab->Get<engine::Button>()) {
        button->normalSprite = std::string(state ? ACTIVE_TAB_SPRITE : INACTIVE_TAB_SPRITE);
        button->pressedSprite = button->normalSprite + "_pressed";
    }
    // Passing true takes in an inactive label, so its colour is already right when it appears.
    if (auto* label = tab->GetInChildren<engine::Label>(true)) {
        label->color = state ? engine::WHITE : INACTIVE_LABEL;
        // Ink needs no outline; white keeps the blue's.
        label->effect = state ? engine::TextEffect::Outline : engine::TextEffect::None;
        label->effectColor = ACTIVE_OUTLINE;
    }
}

}  // namespace meta
