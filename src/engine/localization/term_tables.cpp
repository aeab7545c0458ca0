/*
 * Turns JSON files into term tables and answers lookups in the current language. A file is read
 * whole, parsed and checked entry by entry, and a failure throws with the source's name before any
 * table is returned. Lookups go through Find with the current name, so before the first Add there
 * is no table and a term reads as itself.
 */
#include "engine/localization/term_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"

namespace engine {

TermTable ParseTermTable(std::string_view json, std::string_view source) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from json::exception, so it must be caught first; it carries the
        // byte offset.
        throw std::runtime_error(
            fmt::format("{}: not JSON at byte {}: expected a map of term to text", source, error.byte));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double, such as 1e999, fails with another exception type and
        // lands here.
        throw std::runtime_error(
            fmt::format("{}: not JSON ({}): expected a map of term to text", source, error.what()));
    }
    if (!parsed.is_object()) throw std::runtime_error(fmt::format("{}: expected a map of term to text", source));
    TermTable terms;
    for (const auto& [term, text] : parsed.items()) {
        if (!text.is_string())
            throw std::runtime_error(
                fmt::format("{}: term \"{}\": expected a text, found {}", source, term, text.type_name()));
        terms.emplace(term, text.get<std::string>());
    }
    return terms;
}

TermTable LoadTermFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    // An empty file gives an empty string, which ParseTermTable rejects as not JSON.
    text << in.rdbuf();
    return ParseTermTable(text.str(), file.string());
}

// The pointer leads into languages_, so it must not be kept across an Add, which may move the
// elements.
const TermTables::Language* TermTables::Find(std::string_view name) const {
    auto found = std::find_if(languages_.begin(), languages_.end(), [&](const Language& l) { return l.name == name; });
    return found == languages_.end() ? nullptr : &*found;
}

void TermTables::Add(std::string language, TermTable terms, bool enabled) {
    // The name is copied here, before the push_back below moves it away. A disabled language can
    // become current too.
    if (current_.empty()) current_ = language;
    for (auto& known : languages_) {
        if (known.name != language) continue;
        // A replaced language keeps its place in the list, and its old terms are dropped, not
        // merged.
        known.terms = std::move(terms);
        known.enabled = enabled;
        return;
    }
    languages_.push_back({std::move(language), std::move(terms), enabled});
}

std::vector<std::string> TermTables::Languages(bool includeDisabled) const {
    std::vector<std::string> names;
    for (const auto& language : languages_)
        if (includeDisabled || language.enabled) names.push_back(language.name);
    return names;
}

bool TermTables::Has(std::string_view language) const {
    return Find(language) != nullptr;
}

bool TermTables::SetCurrent(std::string_view language) {
    if (!Find(language)) return false;
    current_ = language;
    return true;
}

bool TermTables::Exists(std::string_view term) const {
    const Language* language = Find(current_);
    return language && language->terms.contains(std::string(term));
}

std::string TermTables::Translate(std::string_view term, std::string_view facility) {
    if (const Language* language = Find(current_)) {
        auto found = language->terms.find(std::string(term));
        if (found != language->terms.end()) return found->second;
    }
    // The pair includes the language, so a term missing in both "en" and "de" warns once for each.
    if (warned_.emplace(current_, std::string(term)).second)
        Log::Warning("{}: no text for \"{}\" in \"{}\"", facility, term, current_);
    return std::string(term);
}

}  // namespace engine
