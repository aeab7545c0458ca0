#pragma once
/// Owning handles for the SDL objects that the desktop backends hold, so that each is freed exactly once.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <utility>

namespace platform::desktop {

template <class T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* handle) const {
        if (handle) Free(handle);
    }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_Chunk, Mix_FreeChunk>>;
using MusicHandle = std::unique_ptr<Mix_Music, SdlDeleter<Mix_Music, Mix_FreeMusic>>;

/// One SDL subsystem for as long as the guard lives; SDL counts nested starts of the same subsystem.
class SdlSubsystem {
  public:
    /// Throws std::runtime_error naming `what` and SDL's reason when the subsystem cannot start.
    SdlSubsystem(Uint32 flags, const char* what);
    ~SdlSubsystem();
    SdlSubsystem(SdlSubsystem&& other) noexcept : flags_(std::exchange(other.flags_, 0)) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(SdlSubsystem&&) = delete;

  private:
    Uint32 flags_;
};

/// SDL_ttf for as long as the guard lives; it counts nested starts too.
class TtfLibrary {
  public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace platform::desktop
