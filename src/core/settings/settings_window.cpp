/*
 * Sets up the two audio buttons and turns the back key into a close of the enclosing
 * WindowAnimation. Update polls for the login until isLoggedNA is set; Start does the set-up for a
 * component that begins with it set, which Update would pass over.
 */
#include "core/settings/settings_window.h"

#include "core/game/game_manager.h"
#include "core/roles/game_server.h"
#include "core/windows/window_animation.h"

namespace core {
namespace {

void InitButton(const engine::Ref<engine::Object>& button) {
    // A reference that resolves to nothing, or an object without an AudioOnOff, is passed over, so
    // the other button is still set up.
    engine::Object* object = button.TryGet();
    if (AudioOnOff* audio = object ? object->Get<AudioOnOff>() : nullptr) audio->InitAudio();
}

}  // namespace

void SettingsWindow::InitInterface() {
    InitButton(buttonSound);
    InitButton(buttonMusic);
}

void SettingsWindow::ExitWindow() {
    if (WindowAnimation* window = object().GetInParent<WindowAnimation>()) window->CloseWindow(false);
}

void SettingsWindow::Start() {
    if (isLoggedNA) InitInterface();
}

void SettingsWindow::Update() {
    if (!isLoggedNA && GameServer::IsLoggedIn) {
        InitInterface();
        isLoggedNA = true;
    }
    if (!BackKeyPressed() || GameManager::is_second_popup || GameManager::is_shop) return;
    // A window that is closing already, or held busy, does not hear the key.
    if (const WindowAnimation* window = object().GetInParent<WindowAnimation>(); window && window->TakesInput())
        ExitWindow();
}

}  // namespace core
