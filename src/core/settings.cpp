/*
 * Loads TOML text into one table, lays the overrides over it key by key, and serves typed values
 * by path. Every failure, from an unreadable file to a value of the wrong type, leaves as a
 * SettingsError. The getters go through Node, which finds the value or throws, and then check its
 * type themselves, so a wrong key shows up when it is first read and not at loading.
 */
#include "core/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace core {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    // An empty file gives an empty text, which parses as a table without keys.
    text << in.rdbuf();
    return text.str();
}

toml::table Parse(std::string_view text, const std::string& file) {
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        const auto& at = error.source().begin;
        // Rethrown as the settings' own error, so that callers handle one type; the position reads
        // as file:line:column.
        throw SettingsError(fmt::format("{}:{}:{}: {}", file, at.line, at.column, error.description()));
    }
}

const char* TypeName(toml::node_type type) {
    switch (type) {
        case toml::node_type::table:
            return "a table";
        case toml::node_type::array:
            return "a list";
        case toml::node_type::string:
            return "a text";
        case toml::node_type::integer:
            return "a whole number";
        case toml::node_type::floating_point:
            return "a number";
        case toml::node_type::boolean:
            return "true or false";
        default:
            return "a value";
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    Settings settings;
    // Kept for the getters' messages, which name this file even when the value came from the
    // overrides.
    settings.file_ = shipped.string();
    settings.table_ = Parse(ReadFile(shipped), settings.file_);
    // An empty path means no overrides; a path that is given must be readable, or ReadFile throws.
    if (!overrides.empty()) {
        const std::string file = overrides.string();
        Overlay(settings.table_, Parse(ReadFile(overrides), file), "", file);
    }
    return settings;
}

Settings Settings::FromText(std::string_view shipped, std::string_view overrides) {
    Settings settings;
    settings.file_ = "settings.toml";
    settings.table_ = Parse(shipped, settings.file_);
    if (!overrides.empty()) Overlay(settings.table_, Parse(overrides, "overrides"), "", "overrides");
    return settings;
}

void Settings::Overlay(toml::table& base, const toml::table& over, const std::string& where, const std::string& file) {
    for (const auto& [key, value] : over) {
        // The dotted path serves the messages only: key "host" inside table "server" is reported
        // as "server.host".
        const std::string path = where.empty() ? std::string(key.str()) : where + "." + std::string(key.str());
        toml::node* existing = base.get(key.str());
        if (!existing) throw SettingsError(fmt::format("{}: unknown setting {}", file, path));
        // Whole and fractional numbers may stand in for each other here; any other difference of
        // type is an error.
        const bool number = existing->is_number() && value.is_number();
        if (existing->type() != value.type() && !number)
            throw SettingsError(fmt::format("{}: {} must be {}", file, path, TypeName(existing->type())));
        if (value.is_table()) {
            // Tables merge key by key, so an override names only what it changes; a list is
            // replaced as a whole.
            Overlay(*existing->as_table(), *value.as_table(), path, file);
        } else if (existing->is_floating_point() && value.is_integer()) {
            // A shipped 1.5 overridden with 2 is stored as 2.0, so the setting stays a
            // floating-point one.
            base.insert_or_assign(key.str(), static_cast<double>(value.as_integer()->get()));
        } else {
            base.insert_or_assign(key.str(), value);
        }
    }
}

const toml::node& Settings::Node(std::string_view key) const {
    // The key is a path through nested tables, and the view is empty when any step of it is
    // missing.
    const toml::node_view<const toml::node> view = table_.at_path(key);
    if (!view) throw SettingsError(fmt::format("{}: missing setting {}", file_, key));
    return *view.node();
}

std::string Settings::String(std::string_view key) const {
    const auto* value = Node(key).as_string();
    if (!value) throw SettingsError(fmt::format("{}: {} must be a text", file_, key));
    return value->get();
}

std::int64_t Settings::Int(std::string_view key) const {
    const auto* value = Node(key).as_integer();
    if (!value) throw SettingsError(fmt::format("{}: {} must be a whole number", file_, key));
    return value->get();
}

double Settings::Float(std::string_view key) const {
    const auto& node = Node(key);
    // A setting written as 2 reads as 2.0 here, whereas Int does not accept 2.0 for a whole
    // number.
    if (const auto* integer = node.as_integer()) return static_cast<double>(integer->get());
    const auto* value = node.as_floating_point();
    if (!value) throw SettingsError(fmt::format("{}: {} must be a number", file_, key));
    return value->get();
}

bool Settings::Bool(std::string_view key) const {
    const auto* value = Node(key).as_boolean();
    if (!value) throw SettingsError(fmt::format("{}: {} must be true or false", file_, key));
    return value->get();
}

void Settings::Set(std::string_view key, std::string value) {
    auto view = table_.at_path(key);
    // Only an existing text can be replaced; a missing key and a value of another type end in the
    // same error.
    if (!view || !view.is_string()) throw SettingsError(fmt::format("{}: missing setting {}", file_, key));
    *view.as_string() = std::move(value);
}

}  // namespace core
