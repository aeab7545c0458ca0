#pragma once
/// The store of translated terms ("Store/Level" and the like) with its own current language and list of
/// languages by their own names ("English", "Русский", "Deutsch"). It is independent of the interface language.
/// One instance, reset when the scene ends.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/term_tables.h"

namespace engine {

class LocalizationStore {
  public:
    static LocalizationStore& Instance();

    /// Adds or replaces a language; the first one becomes current. A disabled language is not listed.
    void AddLanguage(std::string name, TermTable terms, bool enabled = true) {
        tables_.Add(std::move(name), std::move(terms), enabled);
    }
    /// The enabled languages, in the order they were added.
    std::vector<std::string> GetAllLanguages() const { return tables_.Languages(); }
    const std::string& CurrentLanguage() const { return tables_.current(); }
    /// False, and nothing changes, for a language the store does not have.
    bool SetCurrentLanguage(std::string_view name);

    bool HasTerm(std::string_view term) const { return tables_.Exists(term); }
    /// The term's text in the current language, or the term itself when it has none.
    std::string GetTermTranslation(std::string_view term) { return tables_.Translate(term, "LocalizationStore"); }

  private:
    TermTables tables_;
};

}  // namespace engine
