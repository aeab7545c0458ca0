#pragma once
/// The interface's localisation: the texts that labels show by key, the known languages and the interface
/// language. Labels with a key follow a change of language; other code can listen for it. One instance, reset
/// when the scene ends.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/term_tables.h"
#include "engine/tweens.h"

namespace engine {

class Localization {
  public:
    static Localization& Instance();

    /// Adds or replaces a language's texts; the first language becomes the current one.
    void AddLanguage(std::string language, TermTable terms) { tables_.Add(std::move(language), std::move(terms)); }
    /// Every LANGUAGE.json of a folder, in name order. The whole folder is read before anything changes.
    void LoadFolder(const std::filesystem::path& folder);

    std::vector<std::string> knownLanguages() const { return tables_.Languages(); }
    const std::string& language() const { return tables_.current(); }
    /// Switches the interface language and tells the listeners; false for a language that is not known.
    bool SetLanguage(std::string_view language);

    bool Exists(std::string_view key) const { return tables_.Exists(key); }
    /// The text of `key` in the current language, or the key itself when it has none.
    std::string Get(std::string_view key) { return tables_.Translate(key, "Localization"); }

    /// `onChange` runs after each change of language, until RemoveListener or until `owner` is gone.
    int AddListener(Component& owner, std::function<void()> onChange);
    int AddListener(std::function<void()> onChange);
    void RemoveListener(int id);

  private:
    struct Listener {
        int id;
        Done call;
    };

    TermTables tables_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
