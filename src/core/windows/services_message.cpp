/*
 * Shows a message for a limited time, then closes the window and, for two of the keys, asks the
 * platform to quit. Start works out the delay and launches the routine; the routine reads the key
 * only after waiting, so SetMessageKey still counts until then.
 */
#include "core/windows/services_message.h"

#include "core/game/game_manager.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/drawing/label.h"
#include "platform/services.h"

namespace core {
namespace {

constexpr std::string_view VERSION_ERROR_KEY = "VersionErrorMsg";
constexpr std::string_view BLOCK_ERROR_KEY = "BlockErrorMsg";

}  // namespace

void ServicesMessage::SetMessageKey(std::string key) {
    key_ = std::move(key);
    engine::Object* holder = message.TryGet();
    // The key is kept even when there is no label, because the closing step depends on it.
    if (auto* label = holder ? holder->Get<engine::Label>() : nullptr) label->key = key_;
}

void ServicesMessage::Start() {
    const WindowAnimation* slide = object().Get<WindowAnimation>();
    // With the default delays this is 0.3 + 0.1 + 2 = 2.4 seconds, or 2 without a slide.
    delay = (slide ? slide->OPEN_DELAY_1 + slide->OPEN_DELAY_2 : 0) + STAY_DELAY;
    StartRoutine(CloseAfterStay());
}

engine::Routine ServicesMessage::CloseAfterStay() {
    co_await engine::Seconds(delay);
    const std::string key = key_;
    if (WindowAnimation* slide = object().Get<WindowAnimation>())
        slide->CloseWindow(false);
    else
        object().Destroy();
    // The app leaves in the frame in which the close starts, without waiting for the slide.
    platform::Services& services = platform::Services::Current();
    if (key == VERSION_ERROR_KEY) {
        const GameManager* manager = GameManager::Instance();
        // The link is optional: without a manager or a links service the app still quits.
        if (manager && services.links) services.links->Open(manager->googleUrl);
        services.quitRequested = true;
    } else if (key == BLOCK_ERROR_KEY) {
        services.quitRequested = true;
    }
}

}  // namespace core
