#pragma once
/// The command line of the game and of its headless driver.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

struct Options {
    std::string data;      // where the player's files live; empty: under $XDG_DATA_HOME
    std::string settings;  // a file whose keys override the shipped settings
    std::string server;    // a game server's address; empty: the stand-in answers in-process
    bool offline = false;  // the device reports no reachability
    // The headless driver's own.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> now;
    std::string levels;
};

class OptionsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Thrown for --help, with the text to print.
struct HelpRequested {
    std::string text;
};

Options ParseOptions(int argc, const char* const* argv, bool headless);

/// Plain http is allowed only to this machine; everything else must be https.
void CheckServerAddress(const std::string& address);

}  // namespace app
