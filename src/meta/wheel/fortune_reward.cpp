/*
 * Fills the reward window from reward_index, which the wheel stores before it opens this window.
 * Awake only switches objects on, so the icons and effects must start hidden in the layout. The
 * back key closes the window through the WindowAnimation above it.
 */
#include "meta/wheel/fortune_reward.h"

#include <string>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/window_animation.h"
#include "engine/widgets/drawing/label.h"

namespace meta {
namespace {

// The first four values index rewardIcon and must keep its order.
enum Icon { MAGIC_ICON, GOLD_ICON, SET_ICON, FREE_SPIN_ICON, NO_ICON };

/// What each sector's reward window shows: its icon, the magic card's effect or the gold amount.
struct SectorReward {
    Icon icon;
    int magicCard;
    const char* gold;
};
// A row's position is its sector number; -1 means no magic card and nullptr no gold. Sector 3, for
// example, shows the gold icon with 18.
constexpr SectorReward REWARDS[] = {{MAGIC_ICON, 0, nullptr}, {GOLD_ICON, -1, "9"},         {MAGIC_ICON, 1, nullptr},
                                    {GOLD_ICON, -1, "18"},    {MAGIC_ICON, 2, nullptr},     {SET_ICON, -1, nullptr},
                                    {MAGIC_ICON, 3, nullptr}, {FREE_SPIN_ICON, -1, nullptr}};

void Show(const engine::Ref<engine::Object>& object) {
    if (engine::Object* target = object.TryGet()) target->SetActive(true);
}

}  // namespace

void FortuneReward::Awake() {
    const int sector = core::SocialManager::Instance ? core::SocialManager::Instance->reward_index : -1;
    // With no store, or an index outside the table, the window opens with no prize switched on.
    if (sector < 0 || sector >= static_cast<int>(std::size(REWARDS))) return;
    const SectorReward& reward = REWARDS[sector];
    const engine::Ref<engine::Object>& icon = rewardIcon[static_cast<std::size_t>(reward.icon)];
    Show(icon);
    if (reward.magicCard >= 0) Show(magicCardEffect[static_cast<std::size_t>(reward.magicCard)]);
    if (reward.gold)
        if (engine::Object* shown = icon.TryGet())
            for (auto* label : shown->GetAllInChildren<engine::Label>(true))
                if (label->object().name() == GOLD_NUMBER) label->text = reward.gold;
}

void FortuneReward::Update() {
    if (!BackKeyPressed() || core::GameManager::is_shop) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (!window || window->TakesInput()) ExitWindow();
}

void FortuneReward::ExitWindow() {
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(false);
}

}  // namespace meta
