/*
 * Sends the chosen magic cards for use and closes the start window once the outcome is known. With
 * nothing chosen OnClick goes straight to RunLevel. Otherwise the success event, the error event
 * or the timeout leads there, the last two through UseFailed, which clears the choice first. The
 * member waiting_ holds the timeout's id while it is pending.
 */
#include "flow/windows/begin_level.h"

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "flow/common/level_flow.h"

namespace flow {
namespace {

constexpr const char* MAP_WINDOW = "MapWindow";

}  // namespace

// With kinds 0 and 2 chosen, the result is their two names with one comma between. An empty result
// tells OnClick that there is nothing to send.
std::string BeginLevel::ChosenLots(const core::SocialManager& store) {
    std::string joined;
    for (std::size_t i = 0; i < store.is_magic.size(); ++i) {
        if (!store.is_magic[i]) continue;
        if (!joined.empty()) joined += ",";
        joined += store.magic_lot[i];
    }
    return joined;
}

// The map held by the active level comes first; the search by name serves when no level is active.
void BeginLevel::Start() {
    if (table::Level* active = ActiveLevel(scene())) {
        const engine::Object* map = active->wndMap.TryGet();
        m_map = engine::Ref<LevelMap>::Of(map ? map->Get<LevelMap>() : nullptr);
    } else if (engine::Object* map = scene().Find(MAP_WINDOW)) {
        m_map = engine::Ref<LevelMap>::Of(map->Get<LevelMap>());
    }
}

void BeginLevel::OnEnable() {
    Listen(true);
}

void BeginLevel::OnDisable() {
    Listen(false);
}

void BeginLevel::Listen(bool on) {
    const auto change = [on](std::string_view name, core::Listener listener) {
        if (on)
            core::EventManager::StartListening(name, std::move(listener));
        else
            core::EventManager::StopListening(name, listener);
    };
    change(core::ServerResultEvent::UseData_success, core::Listener(*this, &BeginLevel::RunLevel));
    change(core::ServerResultEvent::UseData_error, core::Listener(*this, &BeginLevel::UseFailed));
}

void BeginLevel::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    core::SocialManager* store = Store();
    if (!store) return;
    if (LevelMap* map = m_map.TryGet()) Show(map->wndPreloaderUI, true);
    const std::string lots = ChosenLots(*store);
    if (lots.empty()) {
        RunLevel();
        return;
    }
    SetBusy(true);
    // The timeout starts before the request, so that even an immediate answer finds waiting_ set
    // and cancels it.
    waiting_ = StartRoutine(GiveUpWaiting());
    store->UseData(lots);
}

void BeginLevel::UseFailed() {
    if (core::SocialManager* store = Store()) store->is_magic.fill(false);
    RunLevel();
}

void BeginLevel::RunLevel() {
    // A timeout left running would later clear the choice during the level.
    if (waiting_) {
        StopRoutine(*waiting_);
        waiting_.reset();
    }
    if (LevelMap* map = m_map.TryGet()) Show(map->wndPreloaderUI, false);
    SetBusy(false);
    engine::Object* window = startLevelWnd.TryGet();
    if (auto* slide = window ? window->Get<core::WindowAnimation>() : nullptr) slide->CloseWindow(true);
}

void BeginLevel::SetBusy(bool busy) {
    engine::Object* window = startLevelWnd.TryGet();
    if (auto* slide = window ? window->Get<core::WindowAnimation>() : nullptr) slide->SetBusy(busy);
}

// Clears waiting_ before UseFailed, so that RunLevel does not stop the very routine it is called
// from.
engine::Routine BeginLevel::GiveUpWaiting() {
    co_await engine::RealSeconds(ANSWER_WAIT_SECONDS);
    // A request that failed on the way raises no result; the level starts without the magic cards.
    waiting_.reset();
    engine::Log::Warning("The magic cards' use request got no answer; the level starts without them");
    UseFailed();
}

}  // namespace flow
