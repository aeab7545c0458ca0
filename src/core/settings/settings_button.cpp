/*
 * A tap and CloseSettingsPanel both lead to MoveSettingsPanel, which picks the direction from
 * `open`, starts a tween and leaves it to the tween's callback to clear `move`. `open` flips as
 * the slide starts, not as it ends, so while `move` is set it tells where the panel is heading.
 */
#include "core/settings/settings_button.h"

#include "core/roles/leaderboard_panel.h"
#include "engine/scene.h"
#include "engine/tweens.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"
#include "engine/widgets/layout/bounds.h"

namespace core {
namespace {

/// The panel's height in its own units: its sprite's, or else what its widgets cover.
float HeightOf(const engine::Object& panel) {
    if (const auto* sprite = panel.Get<engine::Sprite>()) return sprite->DrawnSize().y;
    const auto bounds = engine::LocalBounds(panel);
    return bounds ? bounds->height : 0;
}

}  // namespace

void SettingsButton::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    MoveSettingsPanel();
}

void SettingsButton::MoveSettingsPanel() {
    engine::Object* panel = panelSettings.TryGet();
    if (move || !panel) return;
    move = true;
    const engine::Vec3 at = panel->localPosition();
    // Measured anew for each slide and applied to the current position: a panel 300 high at y -300
    // goes to 0 and then back to -300, provided its height is the same both times.
    const float height = HeightOf(*panel);
    const engine::Done finished(*this, [this] { FinishedMovePanel(); });
    if (open) {
        engine::TweenPosition(*panel, {at.x, at.y - height, at.z}, SLIDE_SECONDS, finished);
        open = false;
        return;
    }
    engine::TweenPosition(*panel, {at.x, at.y + height, at.z}, SLIDE_SECONDS, finished);
    open = true;
    if (!scene().Find(LEADERBOARD_BUTTON)) return;
    if (LeaderboardPanel* leaderboard = scene().FindOfType<LeaderboardPanel>(); leaderboard && !leaderboard->open)
        leaderboard->MoveLeaderboard(LEADERBOARD_SECONDS);
}

void SettingsButton::CloseSettingsPanel() {
    if (open) MoveSettingsPanel();
}

void SettingsButton::FinishedMovePanel() {
    move = false;
}

}  // namespace core
