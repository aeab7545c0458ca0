/*
 * Keeps the interface volume in a file-wide static, which Play reads at each call and passes on to
 * the scene's audio.
 */
#include "engine/widgets/controls/interface_sound.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/static_reset.h"

namespace engine {
namespace {

float interfaceVolume = 1;
const StaticReset reset([] { interfaceVolume = 1; });

}  // namespace

float InterfaceSound::volume() {
    return interfaceVolume;
}

void InterfaceSound::SetVolume(float volume) {
    interfaceVolume = std::clamp(volume, 0.f, 1.f);
}

void InterfaceSound::Play(Scene& scene, std::string_view clip) {
    // An empty clip name is let through quietly.
    if (interfaceVolume <= 0 || clip.empty()) return;
    scene.audio().Play(clip, interfaceVolume);
}

}  // namespace engine
