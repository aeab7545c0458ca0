/*
 * Fills a popup list with the term store's languages and carries a choice back to the store. Start
 * loads the items, adds the change callback and then selects a language. OnValueChange reads the
 * choice from the list itself, not from the callback's argument.
 */
#include "core/language/languages_switcher.h"

#include <algorithm>

#include "core/roles/offer_prices.h"
#include "engine/localization/localization_store.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/widgets/controls/popup_list.h"

namespace core {

void LanguagesSwitcher::Start() {
    auto* popup = object().Get<engine::PopupList>();
    if (!popup) return;
    engine::LocalizationStore& store = engine::LocalizationStore::Instance();
    popup->items = store.GetAllLanguages();
    if (popup->items.empty()) {
        engine::Log::Warning("LanguagesSwitcher: the term store has no language");
        return;
    }
    // The reference is tested before use because the list may call back after this component is
    // gone.
    popup->onChange.push_back([self = engine::RefTo(*this)](const std::string&) {
        if (self) self->OnValueChange();
    });
    const auto& items = popup->items;
    const bool known = std::find(items.begin(), items.end(), store.CurrentLanguage()) != items.end();
    // A current language missing from the list gives way to the first item; front() is valid
    // because an empty list has already returned.
    popup->Select(known ? store.CurrentLanguage() : items.front());
}

void LanguagesSwitcher::OnValueChange() {
    const auto* popup = object().Get<engine::PopupList>();
    if (!popup) return;
    engine::LocalizationStore::Instance().SetCurrentLanguage(popup->value());
    if (OfferPrices* prices = scene().FindOfType<OfferPrices>()) prices->PriceUpdate();
}

}  // namespace core
