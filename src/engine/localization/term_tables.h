#pragma once
/// Texts by term in several languages, one of which is current: the part that both localisation facilities
/// share. A term missing from the current language reads as the term itself and is warned about once.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

using TermTable = std::unordered_map<std::string, std::string>;

/// Reads a flat JSON map `{"term":"text",...}`. Throws std::runtime_error naming `source` and the place.
TermTable ParseTermTable(std::string_view json, std::string_view source);
TermTable LoadTermFile(const std::filesystem::path& file);

class TermTables {
  public:
    /// Adds a language, or replaces its texts; the first one added becomes current.
    void Add(std::string language, TermTable terms, bool enabled = true);
    /// The languages in the order they were added; the disabled ones only when asked.
    std::vector<std::string> Languages(bool includeDisabled = false) const;
    bool Has(std::string_view language) const;
    const std::string& current() const { return current_; }
    /// False, and nothing changes, for a language that was never added.
    bool SetCurrent(std::string_view language);
    bool Exists(std::string_view term) const;
    std::string Translate(std::string_view term, std::string_view facility);

  private:
    struct Language {
        std::string name;
        TermTable terms;
        bool enabled;
    };
    const Language* Find(std::string_view name) const;

    std::vector<Language> languages_;
    std::string current_;
    std::set<std::pair<std::string, std::string>> warned_;
};

}  // namespace engine
