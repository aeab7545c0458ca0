/*
 * Maps a window's object name to a kind, and the kind to one of GameManager's static flags. The
 * flag is returned by reference, so WindowAnimation sets and clears it through the same call.
 */
#include "core/windows/window_kind.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game/game_manager.h"

namespace core {
namespace {

// The names carry "(Clone)" because the lookup uses the opened copy's name, not the template's. A
// name not listed, such as "BonusWindow(Clone)", counts as Popup.
constexpr std::array<std::pair<std::string_view, WindowKind>, 7> NAMED_KINDS{{
    {"ShopGoldWindow(Clone)", WindowKind::Shop},
    {"BuyMagicCardWindow(Clone)", WindowKind::SecondPopup},
    {"HelpMagicCardWindow(Clone)", WindowKind::SecondPopup},
    {"CreditsWindow(Clone)", WindowKind::SecondPopup},
    {"HelpWindow(Clone)", WindowKind::SecondPopup},
    {"FortuneRewardWindow(Clone)", WindowKind::SecondPopup},
    {"StoryWindow(Clone)", WindowKind::Story},
}};

}  // namespace

WindowKind KindOfWindow(std::string_view objectName) {
    const auto found = std::ranges::find(NAMED_KINDS, objectName, &std::pair<std::string_view, WindowKind>::first);
    return found == NAMED_KINDS.end() ? WindowKind::Popup : found->second;
}

bool& FlagOf(WindowKind kind) {
    switch (kind) {
        case WindowKind::SecondPopup:
            return GameManager::is_second_popup;
        case WindowKind::Shop:
            return GameManager::is_shop;
        case WindowKind::Story:
            return GameManager::is_story;
        // Popup leaves the switch for the final return, which also gives every path a valid
        // reference.
        case WindowKind::Popup:
            break;
    }
    return GameManager::is_popup;
}

}  // namespace core
