/*
 * Turns a tap into a sound; Play itself makes no button check, so a direct call bypasses the one
 * in OnClick.
 */
#include "engine/widgets/controls/click_sound.h"

#include "engine/object.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/interface_sound.h"

namespace engine {

void ClickSound::Play() {
    InterfaceSound::Play(scene(), clip);
}

void ClickSound::OnClick() {
    if (const Button* button = object().Get<Button>(); button && !button->isEnabled) return;
    Play();
}

}  // namespace engine
