/*
 * Fills the lose window once at Start, then checks in each Update whether the friends' results
 * have come, to show the stored best. Leaving runs through an event: ExitWindow only closes the
 * window with its close event, and OpenMap, which listens while this component is enabled, then
 * shows the map. Start asks the store for the level's data and clears selectData; Update uses the
 * results once and sets it again.
 */
#include "flow/windows/lose_level.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/window_closed_event.h"
#include "core/windows/window_animation.h"
#include "engine/scene.h"
#include "flow/common/level_flow.h"
#include "flow/windows/friends_results.h"
#include "flow/windows/start_level.h"

namespace flow {
namespace {

constexpr const char* LEVEL_TERM = "Store/Level";

}  // namespace

void LoseLevel::OnEnable() {
    Listen(true);
}

void LoseLevel::OnDisable() {
    Listen(false);
}

// The event's name is taken from the enclosing window, or from this object when there is none.
// Both calls must arrive at the same name, or the listener would stay registered after the window
// is disabled.
void LoseLevel::Listen(bool on) {
    core::Listener listener(*this, &LoseLevel::OpenMap);
    const engine::Object* window = object().GetInParent<core::WindowAnimation>()
                                       ? &object().GetInParent<core::WindowAnimation>()->object()
                                       : &object();
    const std::string& name = core::WindowClosedEvent::Of(*window);
    if (on)
        core::EventManager::StartListening(name, std::move(listener));
    else
        core::EventManager::StopListening(name, listener);
}

void LoseLevel::Start() {
    table::Level* level = ActiveLevel(scene());
    m_level = engine::Ref<table::Level>::Of(level);
    core::SocialManager* store = Store();
    if (!level || !store) return;
    store->SelectData(level->CurrentLevel());
    selectData = false;
    SetLabel(scene(), "TitleLoseLevel", fmt::format("{} {}", Term(LEVEL_TERM), level->CurrentLevel()));
    if (level->CurLevel >= 0 && level->CurLevel < static_cast<int>(level->Levels.size()))
        SetLabel(scene(), "InfoLoseDescription", GoalText(level->Levels[static_cast<std::size_t>(level->CurLevel)]));
    SetLabel(scene(), "BestResult", "");
    online::DevtodevTarnwick* counters = Counters(scene());
    if (counters) {
        // Gold at the start less gold now: 500 then and 420 now make 80 spent. It is set before
        // EndLevel so that the figure is in place when the level is reported.
        counters->spent_gold = counters->start_level_gold - store->gold;
        counters->EndLevel(level->CurrentLevel(), false);
    }
    store->ActionCalculation(action.TryGet());
    const engine::Label* shownPrice = price.TryGet();
    const std::string priceText = shownPrice ? shownPrice->text : std::string();
    // All four conditions must hold: a price text that is not empty, not the placeholder, a level
    // number above lvl, and a live action object. With lvl at 10, level 10 gets the short
    // background and level 11 can get the tall one.
    const bool promoted =
        !priceText.empty() && priceText != MISSING_PRICE && lvl < level->CurrentLevel() && action.TryGet();
    if (engine::Sprite* background = bg.TryGet()) background->size.y = promoted ? TALL_BACKGROUND : SHORT_BACKGROUND;
    if (promoted) {
        if (counters) counters->SpecialOfferDisplay(std::string(REASON));
    } else {
        Show(action, false);
    }
    if (counters) counters->reasonBuyingSale = std::string(REASON);
}

void LoseLevel::Update() {
    core::SocialManager* store = Store();
    // The own points must be read before the results are marked pending, since marking sets them
    // to -1. selectData keeps later frames from doing this again.
    if (!selectData && store && FriendsResultsArrived(*store)) {
        // The stored best of the level; the lost attempt's score plays no part.
        if (const core::SocialData* own = store->OwnProfile())
            SetLabel(scene(), "BestResult", std::to_string(own->Points));
        MarkFriendsResultsPending(*store);
        selectData = true;
    }
    if (!BackKeyPressed()) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (window && window->TakesInput()) ExitWindow();
}

void LoseLevel::ExitWindow() {
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(true);
    if (online::DevtodevTarnwick* counters = Counters(scene())) counters->ResetParams();
}

void LoseLevel::OpenMap() {
    if (table::Level* level = m_level.TryGet()) Show(level->wndMap, true);
}

void LoseLevel::BuySpecialOffer() {
    if (online::DevtodevTarnwick* counters = Counters(scene())) counters->SpecialOfferBuy();
}

}  // namespace flow
