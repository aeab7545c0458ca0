/*
 * Turns the command line into an Options value, or throws. ParseOptions binds each option to a
 * field, lets CLI11 fill them, turns the library's exceptions into the app's own, and hands a
 * given server address to CheckServerAddress.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <regex>

namespace app {

Options ParseOptions(int argc, const char* const* argv, bool headless) {
    Options options;
    CLI::App cli(headless ? "Thistledown without a display, driven by commands on standard input"
                          : "Thistledown, a patience card game");
    cli.add_option("--data", options.data, "where the player's files live");
    cli.add_option("--settings", options.settings, "a file that overrides keys of the shipped settings");
    cli.add_option("--server", options.server, "a game server, as https://host/path");
    cli.add_flag("--offline", options.offline, "the device reports no reachability");
    if (headless) {
        cli.add_option("--seed", options.seed, "seed of the random numbers");
        cli.add_option("--now", options.now, "the wall clock at the start, in Unix seconds");
        cli.add_option("--levels", options.levels, "a folder of level files to play instead of the shipped ones");
    }
    try {
        // CallForHelp derives from ParseError, so it must be caught first or a request for help
        // would be reported as an error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        throw HelpRequested{cli.help()};
    } catch (const CLI::ParseError& error) {
        throw OptionsError(error.what());
    }
    // An empty address matches neither pattern and would be refused, so it skips the check.
    if (!options.server.empty()) CheckServerAddress(options.server);
    return options;
}

void CheckServerAddress(const std::string& address) {
    static const std::regex secure(R"(^https://[^/\s]+(/\S*)?$)");
    // After the loopback host only a port, a path or the end may follow, so a longer host name
    // that merely begins with localhost is refused.
    static const std::regex loopback(R"(^http://(127\.\d+\.\d+\.\d+|localhost|\[::1\])(:\d+)?(/\S*)?$)");
    if (std::regex_match(address, secure) || std::regex_match(address, loopback)) return;
    throw OptionsError(
        fmt::format("--server {}: expected https://host/path, or plain http to this machine only", address));
}

}  // namespace app
