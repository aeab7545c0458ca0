/*
 * Carries a language change between the interface setting and the term store by way of a table of
 * name pairs. The listener added in Awake calls Follow, which sets the store's language, then the
 * popup lists and, after a real change, the offer prices. In the other direction
 * ChooseStoreLanguage translates the store's name and changes the interface language; it does not
 * touch the term store itself.
 */
#include "core/language/language_binding.h"

#include "core/language/language_select.h"
#include "core/language/languages_switcher.h"
#include "core/player/social_manager.h"
#include "core/roles/offer_prices.h"
#include "engine/localization/localization.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "engine/widgets/controls/popup_list.h"

namespace core {

std::string LanguageBinding::StoreName(const std::string& interface) const {
    // The first matching pair wins. Both lookups give an empty string for an unknown name, and
    // their callers then change nothing.
    for (const auto& pair : languages)
        if (pair.interface == interface) return pair.store;
    return {};
}

std::string LanguageBinding::InterfaceName(const std::string& store) const {
    for (const auto& pair : languages)
        if (pair.store == store) return pair.interface;
    return {};
}

void LanguageBinding::Awake() {
    listener_ = engine::Localization::Instance().AddListener(*this, [this] { Follow(); });
}

void LanguageBinding::OnDestroy() {
    // The callback captures this component, so it must not stay registered after the component is
    // gone.
    engine::Localization::Instance().RemoveListener(listener_);
}

void LanguageBinding::ChooseStoreLanguage(const std::string& store) {
    const std::string interface = InterfaceName(store);
    engine::Localization& toolkit = engine::Localization::Instance();
    if (interface.empty() || interface == toolkit.language()) return;
    // The language panel's entry does all that a choice does; without one on show the same is done here.
    for (LanguageSelect* entry : scene().FindAllOfType<LanguageSelect>())
        if (entry->lang == interface) {
            entry->OnClick();
            return;
        }
    // A language that the interface refuses is neither saved nor redrawn.
    if (!toolkit.SetLanguage(interface)) return;
    if (SocialManager* player = SocialManager::Instance) player->SaveLanguage(toolkit.language());
    RefreshLanguageScreens(scene());
}

void LanguageBinding::Follow() {
    const std::string store = StoreName(engine::Localization::Instance().language());
    if (store.empty()) return;
    engine::LocalizationStore& terms = engine::LocalizationStore::Instance();
    const bool changed = terms.CurrentLanguage() != store;
    // When the store refuses the language, the lists are left alone, since they would otherwise
    // show one that is not in force.
    if (changed && !terms.SetCurrentLanguage(store)) return;
    // Runs even when the store already had the right language; only the price update below depends
    // on a change.
    for (LanguagesSwitcher* list : scene().FindAllOfType<LanguagesSwitcher>())
        if (auto* popup = list->object().Get<engine::PopupList>(); popup && !popup->items.empty())
            popup->Select(store, false);
    if (!changed) return;
    if (OfferPrices* prices = scene().FindOfType<OfferPrices>()) prices->PriceUpdate();
}

}  // namespace core
