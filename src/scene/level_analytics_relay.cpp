/*
 * Passes each report of the level screen straight to the wrapper, with its arguments unchanged.
 * The wrapper is looked up anew at every call, and a report that finds none is dropped without an
 * error.
 */
#include "scene/level_analytics_relay.h"

namespace scene {

void LevelAnalyticsRelay::AppLaunch() {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->AppLaunch();
}

void LevelAnalyticsRelay::ExitLevelTap() {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->ExitLevelTap();
}

void LevelAnalyticsRelay::FriendsInvitation() {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->FriendsInvitation();
}

void LevelAnalyticsRelay::StartLevel(int level) {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->StartLevel(level);
}

void LevelAnalyticsRelay::SpecialOfferDisplay(std::string reason) {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->SpecialOfferDisplay(std::move(reason));
}

void LevelAnalyticsRelay::UndoTap() {
    if (online::DevtodevTarnwick* to = wrapper.TryGet()) to->UndoTap();
}

}  // namespace scene
