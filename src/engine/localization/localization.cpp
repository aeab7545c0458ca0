/*
 * Keeps the interface texts in one shared instance: folders of term files go into its TermTables,
 * and a change of the current language runs the listeners. SetLanguage switches the table first,
 * so a listener that asks for a text already gets the new language. A reset replaces the whole
 * instance, which drops languages and listeners together and starts the ids at 1 again.
 */
#include "engine/localization/localization.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/static_reset.h"

namespace engine {
namespace {

const StaticReset reset([] { Localization::Instance() = Localization(); });

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting settles which language becomes current when
    // none is yet: de.json comes before en.json.
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, TermTable>> loaded;
    for (const auto& file : files)
        loaded.emplace_back(file.stem().string(), LoadTermFile(file));
    for (auto& [language, terms] : loaded)
        AddLanguage(std::move(language), std::move(terms));
}

bool Localization::SetLanguage(std::string_view language) {
    if (language == tables_.current()) return true;
    if (!tables_.SetCurrent(language)) {
        Log::Warning("Localization: unknown language \"{}\"", language);
        return false;
    }
    // A listener may add or remove listeners.
    const auto listeners = listeners_;
    // A listener that throws is logged and the rest still run; the switch itself stands.
    for (const auto& listener : listeners) {
        try {
            listener.call();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    return true;
}

int Localization::AddListener(Component& owner, std::function<void()> onChange) {
    listeners_.push_back({nextListener_, Done(owner, std::move(onChange))});
    return nextListener_++;
}

int Localization::AddListener(std::function<void()> onChange) {
    listeners_.push_back({nextListener_, Done(std::move(onChange))});
    return nextListener_++;
}

void Localization::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
