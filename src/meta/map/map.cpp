/*
 * Builds a location's path of steps and keeps it in line with the player's progress. Enabling the
 * map runs InitMap, then BuildMap, which sets the background, sizes the container and creates the
 * steps. A short routine later calls SetStates, which dresses the steps from the stars and scrolls
 * to the next level. The two stages meet through the steps list, start_level and the object names
 * given in InitSteps, so the steps must be built before their states are set.
 */
#include "meta/map/map.h"

#include <algorithm>

#include "core/audio/background_music.h"
#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/game/game_manager.h"
#include "core/layout/fones_keeper.h"
#include "core/player/social_manager.h"
#include "core/roles/leaderboard_panel.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "meta/header/screen_header.h"
#include "meta/map/map_path.h"
#include "table/level.h"

namespace meta {
namespace {

constexpr const char* STAR_SPRITE_ON = "star_1_normal";
constexpr const char* STAR_SPRITE_OFF = "star_1_disabled";
constexpr const char* WON_SPRITE = "btn_point_normal";
constexpr const char* NEXT_SPRITE = "btn_point_next";
constexpr const char* DEVELOPER_NEXT_SPRITE = "point_button_next";
// The step template's star children are expected to be named Star_1 to Star_3.
constexpr int STARS_PER_STEP = 3;

core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

int LevelsInPack() {
    const core::GameManager* manager = core::GameManager::Instance();
    return manager ? manager->levelsInPack : static_cast<int>(core::GameManager::LEVELS_PER_LOCATION);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.TryGet()) target->SetActive(shown);
}

// True only if the object's parents are active too; an unset reference counts as not shown.
bool Shown(const engine::Ref<engine::Object>& object) {
    const engine::Object* target = object.TryGet();
    return target && target->activeInHierarchy();
}

/// Every descendant of `root` (not `root` itself), active or not, depth first.
template <class Visit>
void ForEachBelow(engine::Object& root, Visit visit) {
    // The visitor runs before the descent, so it can rename or switch an object without stopping
    // the walk below it.
    for (const auto& child : root.children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

// A name that does not start with a number gives 0, which is no level, since levels count from 1.
int LevelOf(const engine::Object& stepObject) {
    try {
        return std::stoi(stepObject.name());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void Map::OnEnable() {
    if (core::GameManager* manager = core::GameManager::Instance()) manager->source = SOURCE;
    Listen(true);
    // Needed before InitMap, which may have to clear a level that is still on show.
    if (engine::Object* level = wndLevel.TryGet()) m_level = engine::Ref<table::Level>::Of(level->Get<table::Level>());
    InitMap();
}

// Puts the scrolled parent back at its origin, so the next showing does not start from the old
// scroll position.
void Map::OnDisable() {
    Listen(false);
    if (engine::Object* container = stepsContainer.TryGet())
        if (engine::Object* scrolled = container->parent()) scrolled->SetLocalPosition({0, 0, 0});
}

void Map::Listen(bool on) {
    const core::Listener listener(*this, &Map::BeginLevel);
    if (on)
        core::EventManager::StartListening(core::WindowClosedEvent::StartLevelWindow, listener);
    else
        core::EventManager::StopListening(core::WindowClosedEvent::StartLevelWindow, listener);
}

void Map::Update() {
    if (!BackKeyPressed() || core::GameManager::is_popup || core::GameManager::is_shop) return;
    ExitWindow();
}

void Map::BeginLevel() {
    Show(wndLevel, true);
}

void Map::InitMap() {
    Show(wndPreloader, false);
    Show(wndPreloaderUI, false);
    if (Shown(wndLevel)) {
        // Coming back from a level tears it down first.
        if (table::Level* level = m_level.TryGet()) level->ClearLevel(true);
        Show(wndLevel, false);
    }
    if (core::SocialManager* store = Store()) store->LifeData(0);
    Show(wndMapContainer, true);
    // Looked up again because InitMap is public and can run without OnEnable.
    if (engine::Object* level = wndLevel.TryGet()) m_level = engine::Ref<table::Level>::Of(level->Get<table::Level>());
    ScreenHeader* top = header.TryGet();
    if (top) top->Prepare();
    mapLoad = true;
    if (top) {
        top->loaded = true;
        top->InitInterface();
    }
    BuildMap();
}

void Map::BuildMap() {
    core::SocialManager* store = Store();
    currentPage = store ? store->location : 1;
    if (engine::Object* player = music.TryGet())
        if (auto* tunes = player->Get<core::BackgroundMusic>()) tunes->ChangeClip(TUNE);
    if (engine::Object* container = stepsContainer.TryGet()) {
        // The steps fade in over 0.4 s while their states are set after 0.2 s, so the final looks
        // arrive partway through the fade.
        container->SetAlpha(0);
        if (engine::Object* scrolled = container->parent()) scrolled->SetActive(true);
        engine::TweenAlpha(*container, 1, FADE_IN_SECONDS);
    }
    // Locations count from 1 and the lists from 0. The clamp makes a location of 0 or less use the
    // first entry instead of turning into a huge index.
    const std::size_t page = static_cast<std::size_t>(std::max(currentPage, 1) - 1);
    // A page beyond the list leaves the pictures with the names they had.
    if (const auto* fones = object().Get<core::FonesKeeper>(); fones && page < fones->fones.size()) {
        for (const auto& picture : Backgrounds())
            if (engine::Picture* shown = picture.TryGet()) shown->name = fones->fones[page];
    }
    // Every animation is hidden first, so at most the current location's one is left running on
    // screen.
    for (const auto& animation : animationMap)
        Show(animation, false);
    if (page < animationMap.size()) Show(animationMap[page], true);
    // ResizeContainer goes first because InitSteps reads the tap area's height to place the
    // points.
    ResizeContainer();
    InitSteps();
    StartRoutine(StatusSteps());
}

void Map::ResizeContainer() {
    engine::Object* container = stepsContainer.TryGet();
    if (!container) return;
    if (auto* area = container->Get<engine::TapArea>()) area->size.y = static_cast<float>(PathHeight(LevelsInPack()));
    if (engine::Object* scrolled = container->parent()) scrolled->SetLocalPosition({0, 0, 0});
}

// Replaces all steps with fresh copies of the template, one for each point of the path. Without a
// container or a template it leaves everything as it was.
void Map::InitSteps() {
    engine::Object* container = stepsContainer.TryGet();
    if (!container || !step) return;
    const auto* area = container->Get<engine::TapArea>();
    const int height = area ? static_cast<int>(area->size.y) : PathHeight(LevelsInPack());
    const std::vector<engine::Vec2> points = StepPoints(LevelsInPack(), height);
    // For page 3 with 50 levels a pack this is 100, so the first step (i = 0) is level 101.
    start_level = LevelsInPack() * (currentPage - 1);
    for (const auto& child : container->children())
        child->Destroy();
    container->SetLocalPosition({0, 0, 0});
    steps.assign(points.size(), {});
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int level = start_level + static_cast<int>(i) + 1;
        const std::string name = std::to_string(level);
        engine::Object& made = scene().Instantiate(step, container);
        // The name is the level number, by which Breadcrumbs and LevelOf later identify the step.
        made.SetName(name);
        ForEachBelow(made, [&](engine::Object& below) {
            if (below.name() == LABEL) {
                if (auto* label = below.GetInChildren<engine::Label>(true)) label->text = name;
            }
            // Star_2 in the step of level 101 becomes Star101_2. The level in the name keeps it
            // unique, so SetStates can find it by a search of the whole scene.
            for (int k = 1; k <= STARS_PER_STEP; ++k)
                if (below.name() == "Star_" + std::to_string(k)) below.SetName("Star" + name + "_" + std::to_string(k));
        });
        made.SetLocalPosition({points[i].x, points[i].y, 0});
        made.SetLocalScale(1);
        made.SetActive(true);
        steps[i] = made.ref();
    }
}

// The routine reads steps and start_level when it wakes, not when it starts, so it works on the
// path that is current by then.
engine::Routine Map::StatusSteps() {
    co_await engine::Seconds(STATES_DELAY);
    SetStates();
}

void Map::SetStates() {
    core::SocialManager* store = Store();
    if (!store) return;
    // StepStates gets the stars of all levels plus the offset of this location, and its entries
    // match the steps by index.
    const std::vector<StepState> states = StepStates(store->stars, start_level, static_cast<int>(steps.size()));
    for (std::size_t i = 0; i < steps.size() && i < states.size(); ++i) {
        engine::Object* made = steps[i].TryGet();
        if (!made) continue;
        const int n = start_level + static_cast<int>(i) + 1;
        const StepState& state = states[i];
        // With 2 stars, the sprites for k = 1 and 2 are lit and the one for k = 3 is grey.
        for (int k = 1; k <= STARS_PER_STEP; ++k)
            if (engine::Object* star = scene().Find("Star" + std::to_string(n) + "_" + std::to_string(k)))
                if (auto* sprite = star->Get<engine::Sprite>())
                    sprite->name = k <= state.stars ? STAR_SPRITE_ON : STAR_SPRITE_OFF;
        if (auto* button = made->Get<engine::Button>()) {
            // Any look other than Won or Next keeps the template's sprite, and only the enabled
            // flag is set.
            if (state.look == StepLook::Won) button->normalSprite = WON_SPRITE;
            if (state.look == StepLook::Next) button->normalSprite = NEXT_SPRITE;
            button->isEnabled = state.enabled;
        }
        UpdateLevelName(*made, state.numberShown);
        Breadcrumbs(n, state.breadcrumbsDisabled);
    }
    // Scrolling comes last, and also records the next level in the store.
    UpdateStepsPosition();
}

// A step that no longer exists yields 0 instead of being left out, so that index i still stands
// for level start_level + i + 1.
std::vector<float> Map::StepY() const {
    std::vector<float> y;
    for (const auto& made : steps)
        y.push_back(made ? made->localPosition().y : 0);
    return y;
}

void Map::UpdateStepsPosition() {
    core::SocialManager* store = Store();
    if (!store) return;
    // Saved first, because the scroll below is worked out from the store's next_level.
    store->SaveNextLevel(NextLevel(store->stars, store->next_level));
    const float y = ScrollY(store->next_level, start_level, StepY());
    // The parent moves the opposite way to bring the step into view: a scroll of 300 puts it at y
    // = -300.
    if (engine::Object* container = stepsContainer.TryGet())
        if (engine::Object* scrolled = container->parent()) scrolled->SetLocalPosition({0, -y, 0});
}

void Map::Breadcrumbs(int lvl, bool disabled) {
    engine::Object* made = scene().Find(std::to_string(lvl));
    if (!made) return;
    const std::string name = std::string(BREADCRUMBS) + std::to_string(lvl);
    ForEachBelow(*made, [&](engine::Object& below) {
        if (below.name() != name) return;
        if (auto* sprite = below.Get<engine::Sprite>())
            sprite->name = disabled ? "breadcrumbs_disabled" : "breadcrumbs";
    });
}

// The walk includes inactive objects, so a label hidden earlier can be shown again.
void Map::UpdateLevelName(engine::Object& stepObject, bool state) {
    ForEachBelow(stepObject, [state](engine::Object& below) {
        if (below.name() == LABEL) below.SetActive(state);
    });
}

// Leaves the panel alone while its open flag is true or when the scene has no such button.
void Map::ParkLeaderboard(float seconds) const {
    if (engine::Object* button = scene().Find(LEADERBOARD_BUTTON))
        if (auto* panel = button->Get<core::LeaderboardPanel>(); panel && !panel->open) panel->MoveLeaderboard(seconds);
}

// BuildMap and ClearBackground both go through this list, so a picture added here is named and
// cleared along with the others.
std::vector<engine::Ref<engine::Picture>> Map::Backgrounds() const {
    std::vector<engine::Ref<engine::Picture>> pictures{mapBG, mapBGContinued};
    pictures.insert(pictures.end(), mapBGSides.begin(), mapBGSides.end());
    return pictures;
}

void Map::ClearBackground() {
    for (const auto& picture : Backgrounds())
        if (engine::Picture* shown = picture.TryGet()) shown->name.clear();
}

// Takes the page from the store again, then hides that location's animation and the container. The
// steps stay in place until InitSteps replaces them.
void Map::ClearMap() {
    if (core::SocialManager* store = Store()) currentPage = store->location;
    if (ScreenHeader* top = header.TryGet()) top->ClearHeader();
    const std::size_t page = static_cast<std::size_t>(std::max(currentPage, 1) - 1);
    if (page < animationMap.size()) Show(animationMap[page], false);
    Show(wndMapContainer, false);
}

// Unlike ExitMap, this keeps the background pictures' names and brings the locations screen back.
void Map::ExitWindow() {
    ParkLeaderboard(0);
    ClearMap();
    object().SetActive(false);
    Show(wndLocation, true);
}

void Map::ExitMap() {
    ClearBackground();
    ClearMap();
    object().SetActive(false);
}

// Works on the steps tagged in the scene, not on the steps list, and changes only the buttons and
// labels; the store's stars and next level stay as they are.
void Map::DEVELOPER_OpenLevelAll() {
    const table::Level* level = m_level.TryGet();
    // Without a level object there are 0 records, so every step found is disabled.
    const int records = level ? static_cast<int>(level->Levels.size()) : 0;
    for (engine::Object* made : scene().FindAllWithTag(STEP_TAG)) {
        const int n = LevelOf(*made);
        auto* button = made->Get<engine::Button>();
        // With 101 records, levels 2 to 100 are opened, level 101 is disabled and level 1 keeps
        // its state.
        if (n >= records) {
            if (button) button->isEnabled = false;
        } else if (n > 1) {
            if (button) button->isEnabled = true;
            UpdateLevelName(*made, true);
            Breadcrumbs(n, false);
        }
        // Marks the last step that can be opened: level 100 when there are 101 records.
        if (n + 1 == records && button) button->normalSprite = DEVELOPER_NEXT_SPRITE;
    }
}

}  // namespace meta
