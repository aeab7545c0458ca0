/*
 * Ties library starts to guard lifetimes; a failed start throws from the constructor, so its
 * destructor never runs.
 */
#include "platform/desktop/sdl_handles.h"

#include <fmt/format.h>

#include <stdexcept>

namespace platform::desktop {

SdlSubsystem::SdlSubsystem(Uint32 flags, const char* what) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlSubsystem::~SdlSubsystem() {
    // A moved-from guard holds zero flags, so this stops nothing.
    SDL_QuitSubSystem(flags_);
}

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("no font engine: {}", TTF_GetError()));
}

TtfLibrary::~TtfLibrary() {
    TTF_Quit();
}

}  // namespace platform::desktop
