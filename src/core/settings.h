#pragma once
/// The game's settings: content/settings.toml as shipped, with the keys of an optional override file laid over
/// it. The shipped file fixes which keys exist and their types, so a misspelt or mistyped override is an error
/// that names the file, the key and what was expected.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace core {

class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Settings {
  public:
    /// Reads the shipped settings and, when `overrides` is not empty, lays that file over them.
    static Settings Load(const std::filesystem::path& shipped, const std::filesystem::path& overrides = {});
    static Settings FromText(std::string_view shipped, std::string_view overrides = {});

    std::string String(std::string_view key) const;
    std::int64_t Int(std::string_view key) const;
    double Float(std::string_view key) const;
    bool Bool(std::string_view key) const;
    /// Replaces one value of the same type, as the command line does for the server's address.
    void Set(std::string_view key, std::string value);

  private:
    const toml::node& Node(std::string_view key) const;
    static void Overlay(toml::table& base, const toml::table& over, const std::string& where, const std::string& file);

    toml::table table_;
    std::string file_;
};

}  // namespace core
