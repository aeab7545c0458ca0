// thistledown-server: the stand-in game server on 127.0.0.1, for a game started with --server.
#include <fmt/format.h>
#include <signal.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "platform/desktop/running_program.h"
#include "platform/device.h"
#include "server/config/server_config.h"
#include "server/fronts/network_server.h"
#include "server/fronts/site.h"
#include "server/handler/handler.h"

namespace {

constexpr const char* ACCOUNTS_FILE = "server.sqlite";
constexpr int MOST_PORT = 65535;

/// The baked content: beside an installed server, or in the build tree.
std::filesystem::path ContentRoot(const std::filesystem::path& executable) {
    // When the variable is set, its path is used as it stands, without looking for server.toml in
    // it.
    if (const char* overridden = std::getenv("THISTLEDOWN_CONTENT_ROOT")) return overridden;
    // For an executable /opt/x/bin/server, the two parent steps lead to /opt/x and the content is
    // sought in /opt/x/share/thistledown.
    auto installed = executable.parent_path().parent_path() / "share" / "thistledown";
    if (std::filesystem::exists(installed / "server.toml")) return installed;
    return THISTLEDOWN_BUILD_CONTENT;
}

/// The signals that end the server, kept from every thread so that only the main thread's wait receives them.
sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the mask of the one that creates it, so this has to run before other
    // threads start. The signals must also be blocked for sigwait to take them reliably.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Run(int argc, char** argv) {
    CLI::App cli{"The stand-in game server of Thistledown, on 127.0.0.1 only."};
    std::string data;
    int port = 0;
    std::string settings;
    std::string certificate;
    std::string key;
    cli.add_option("--data", data, "Folder of the accounts file")->required();
    cli.add_option("--port", port, "Port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, MOST_PORT));
    cli.add_option("--settings", settings, "A file whose keys override content/server.toml")->check(CLI::ExistingFile);
    auto* certificateOption =
        cli.add_option("--cert", certificate, "Certificate for HTTPS, PEM")->check(CLI::ExistingFile);
    auto* keyOption = cli.add_option("--key", key, "The certificate's private key, PEM")->check(CLI::ExistingFile);
    // Each option needs the other, so the server gets both a certificate and a key or neither; one
    // alone fails the parsing.
    certificateOption->needs(keyOption);
    keyOption->needs(certificateOption);
    // On a parse error or a call for help this macro returns from Run with the exit code, before a
    // folder or an accounts file is created.
    CLI11_PARSE(cli, argc, argv);

    const std::filesystem::path content = ContentRoot(platform::desktop::RunningProgram(argv[0]));
    const server::ServerConfig config = server::LoadServerConfig(content / "server.toml", settings);
    // The folder has to exist before the handler is given a file path inside it; a folder that is
    // already there is no error.
    std::filesystem::create_directories(data);
    // This comes before the handler and the network server are built, so threads that they start
    // already have the signals blocked.
    const sigset_t ending = EndingSignals();

    const platform::SystemClock clock;
    server::Handler handler(config, std::filesystem::path(data) / ACCOUNTS_FILE, clock);
    const server::Site site(handler, server::PictureFolder(content / "art" / "avatar"),
                            server::PictureFolder(content / "art" / "actions"));
    // Each object here is built from the ones above it. As locals they are destroyed in reverse
    // order, the network server first and the handler after the site.
    server::NetworkServer network(site, {port, certificate, key});
    // The port is asked of the server because --port 0 leaves the choice open until it listens.
    // The flush lets a program reading through a pipe see the address before the wait begins.
    std::cout << fmt::format("{}://127.0.0.1:{}/facebook", network.secure() ? "https" : "http", network.port())
              << std::endl;

    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM arrives; both lead to the same orderly
    // stop.
    sigwait(&ending, &received);
    network.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Standard exceptions from the setup, such as a folder that cannot be created, end as one line
    // on the error stream and exit code 1.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "thistledown-server: " << error.what() << '\n';
        return 1;
    }
}
