#pragma once
/// Reads checked values out of a settings table laid together from a shipped file and its overrides. Every failure
/// is a ServerConfigError that names the file the value came from, the key and what was expected.
#include <toml++/toml.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace server {

class ConfigReader {
  public:
    /// `overridden` holds the keys, as paths, that the overrides file set.
    ConfigReader(const toml::table& root, std::string shippedFile, std::string overridesFile,
                 std::set<std::string> overridden);

    bool Has(std::string_view path) const;
    std::string Text(std::string_view path) const;
    std::int64_t Int(std::string_view path, std::int64_t least, std::int64_t most) const;
    double Number(std::string_view path, double least, double most) const;
    /// A date and time with its zone, as Unix seconds.
    std::int64_t Moment(std::string_view path) const;
    const toml::array& Array(std::string_view path) const;
    /// An array of exactly `size` entries.
    const toml::array& Array(std::string_view path, std::size_t size) const;
    const toml::table& Table(std::string_view path) const;
    /// Fails when the table at the path holds a key outside `known`, which is most likely a misspelling.
    void OnlyKeys(std::string_view path, std::initializer_list<std::string_view> known) const;

    [[noreturn]] void Fail(std::string_view path, std::string_view expected) const;

  private:
    const toml::node& Node(std::string_view path) const;
    const std::string& FileOf(std::string_view path) const;

    const toml::table& root_;
    std::string shippedFile_;
    std::string overridesFile_;
    std::set<std::string> overridden_;
};

/// Lays `over` on `base`: a key must exist in the base with the same type (whole numbers may stand for numbers);
/// tables merge and every other value, lists included, is replaced. The paths of replaced values go to `overridden`.
void Overlay(toml::table& base, const toml::table& over, const std::string& file, std::set<std::string>& overridden,
             const std::string& where = {});

}  // namespace server
