/*
 * Turns a back press into a quit request, which is only a flag on the platform's services.
 */
#include "core/windows/exit_game.h"

#include "core/game/game_manager.h"
#include "platform/services.h"

namespace core {

void ExitGame::Update() {
    if (BackKeyPressed() && !GameManager::is_popup && !GameManager::is_shop) Exit();
}

void ExitGame::Exit() {
    platform::Services::Current().quitRequested = true;
}

}  // namespace core
