/*
 * Switches the language panel between shown and hidden and passes a chosen language on to the
 * interface.
 */
#include "core/language/language_button.h"

#include "engine/localization/localization.h"
#include "engine/scene.h"
#include "engine/widgets/controls/button.h"

namespace core {

void LanguageButton::OnClick() {
    if (const auto* button = object().Get<engine::Button>(); button && !button->isEnabled) return;
    engine::Object* panel = scene().Find(LANGUAGE_PANEL);
    if (!panel) return;
    // Any alpha but 0 counts as shown, so a panel at 0.4 goes to 0.
    panel->SetAlpha(panel->alpha() == 0 ? 1 : 0);
}

void LanguageButton::SelectLanguage(const std::string& lang) {
    engine::Localization::Instance().SetLanguage(lang);
}

}  // namespace core
