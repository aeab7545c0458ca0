/*
 * Connects the LANGUAGES table with the term store and the language binding. LoadTermStore reads
 * each language's file and then adds its terms under the store's name; BuildLanguageBinding gives
 * the same pairs of names to the binding. A language added to the table reaches both, but needs
 * its own text file.
 */
#include "scene/languages.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/language/language_binding.h"
#include "engine/localization/localization_store.h"

namespace scene {

void LoadTermStore(const std::filesystem::path& folder) {
    std::vector<std::pair<const char*, engine::TermTable>> loaded;
    for (const Language& language : LANGUAGES) {
        const auto file = folder / (std::string(language.interface) + ".json");
        if (!std::filesystem::is_regular_file(file)) throw std::runtime_error(file.string() + ": no such text file");
        loaded.emplace_back(language.store, engine::LoadTermFile(file));
    }
    for (auto& [name, terms] : loaded)
        engine::LocalizationStore::Instance().AddLanguage(name, std::move(terms));
}

void BuildLanguageBinding(engine::Scene& scene) {
    engine::Object& object = scene.Create("Languages");
    // Kept inactive until the list is filled, so that the binding does not start with no
    // languages.
    object.SetActive(false);
    auto& binding = object.Add<core::LanguageBinding>();
    for (const Language& language : LANGUAGES)
        binding.languages.push_back({language.interface, language.store});
    object.SetActive(true);
}

}  // namespace scene
