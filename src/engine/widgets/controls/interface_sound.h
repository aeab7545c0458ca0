#pragma once
/// The volume of the interface's own sounds (clicks and the like), one setting for the whole interface, and the
/// way to play such a sound. Reset to full volume when the scene ends.
#include <string_view>

namespace engine {

class Scene;

class InterfaceSound {
  public:
    static float volume();
    static void SetVolume(float volume);
    /// Plays `clip` at the interface volume; nothing at volume 0.
    static void Play(Scene& scene, std::string_view clip);
};

}  // namespace engine
