/*
 * Carries out a choice in the language panel and keeps the button and the check marks in step with
 * it. OnClick sets the language first, then marks, saves and refreshes, so the screens are
 * rewritten after the change. OnEnable only marks, and only for the language in force.
 * RefreshLanguageScreens is a free function because LanguageBinding uses it too.
 */
#include "core/language/language_select.h"

#include "core/language/language_button.h"
#include "core/player/social_manager.h"
#include "core/roles/level_caption.h"
#include "core/roles/map_promotions.h"
#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/drawing/sprite.h"

namespace core {
namespace {

constexpr std::string_view MAP_SCREEN = "MapWindow";
constexpr std::string_view LEVEL_SCREEN = "LevelWindow";
constexpr float SHOWN = 1;
constexpr float HIDDEN = 0;

/// Sets the alpha of every check mark at or under `object`, inactive ones included.
void SetChecks(engine::Object& object, float alpha) {
    if (object.name() == LanguageSelect::CHECK_MARK && object.Get<engine::Sprite>()) object.SetAlpha(alpha);
    for (const auto& child : object.children())
        SetChecks(*child, alpha);
}

}  // namespace

void RefreshLanguageScreens(engine::Scene& scene) {
    if (engine::Object* map = scene.Find(MAP_SCREEN))
        if (auto* promotions = map->Get<MapPromotions>()) promotions->ActionRefresh();
    if (engine::Object* level = scene.Find(LEVEL_SCREEN))
        if (auto* caption = level->Get<LevelCaption>()) caption->LanguageRefresh();
}

void LanguageSelect::OnEnable() {
    // Entries of other languages do nothing here; if each marked itself, the last one enabled
    // would win.
    if (!lang.empty() && engine::Localization::Instance().language() == lang) Mark();
}

void LanguageSelect::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    if (lang.empty()) return;
    engine::Localization& interface = engine::Localization::Instance();
    interface.SetLanguage(lang);
    Mark();
    // Saves the name that the interface reports, not the entry's own.
    if (SocialManager* store = SocialManager::Instance) store->SaveLanguage(interface.language());
    RefreshLanguageScreens(scene());
}

void LanguageSelect::Mark() {
    if (engine::Object* button = scene().Find(LANGUAGE_BUTTON))
        if (auto* shown = button->Get<engine::Button>()) {
            // For "French" the sprites are "language_button_French" and
            // "language_button_French_hover".
            shown->normalSprite = std::string(SPRITE_PREFIX) + lang;
            shown->pressedSprite = shown->normalSprite + std::string(HOVER_SUFFIX);
        }
    // The whole panel is cleared before this entry's mark comes on; in the reverse order the sweep
    // would hide that mark again.
    if (engine::Object* panel = scene().Find(LanguageButton::LANGUAGE_PANEL)) SetChecks(*panel, HIDDEN);
    SetChecks(object(), SHOWN);
}

}  // namespace core
