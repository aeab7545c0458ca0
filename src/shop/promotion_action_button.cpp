/*
 * A tap runs through OnClick, which takes a template from WindowFor, has the game manager open it
 * and tells the new window which promotion slot to show. The slot comes from this object's own
 * name, while the template depends on the records of both slots at the time of the tap. Enabling
 * the button only lays the header out again.
 */
#include "shop/promotion_action_button.h"

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/layout/layout.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "shop/promotion_action_activate.h"

namespace shop {

const engine::Template& ActionButton::WindowFor(const engine::Template& standard, const engine::Template& beginner) {
    core::SocialManager* store = core::SocialManager::Instance;
    // One beginner slot is enough to switch the buttons of both slots to the beginner window;
    // without a store the standard window is used.
    const bool forBeginner = store && (store->ActionData["0"].type == core::TypeAction::Beginner ||
                                       store->ActionData["1"].type == core::TypeAction::Beginner);
    return forBeginner ? beginner : standard;
}

void ActionButton::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    core::GameManager* manager = core::GameManager::Instance();
    const engine::Template& window = WindowFor(wndAction, wndActionBeginner);
    engine::Object* opened = manager && window ? manager->AddWindow(window, false) : nullptr;
    // Leaving here keeps wnd at the window opened before and reports no display to analytics.
    if (!opened) return;
    wnd = opened->ref();
    if (auto* activate = opened->Get<ActionActivate>()) activate->Init(object().name() == FIRST_SLOT_BUTTON ? 0 : 1);
    if (online::DevtodevTarnwick* analytics = online::DevtodevTarnwick::_instance)
        analytics->SpecialOfferDisplay(std::string(REASON));
}

void ActionButton::OnEnable() {
    if (engine::Object* holder = table.TryGet())
        if (auto* layout = holder->Get<engine::Layout>()) layout->Reposition();
}

}  // namespace shop
