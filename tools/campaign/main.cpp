// thistledown-campaign: plays the game from an empty data folder through a range of levels by real taps, then
// prints a JSON summary and exits non-zero when a level is left unstarred, the server disagrees or a fault was
// logged.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "tools/campaign/campaign.h"

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game through a range of levels as a player would, and checks the result."};
    campaign::Config config;
    std::uint64_t seed = 1;
    cli.add_option("--data", config.options.data, "where the player's files live")->required();
    cli.add_option("--seed", seed, "the seed of the game's random numbers");
    cli.add_option("--levels", config.options.levels, "a folder of level files in place of the shipped ones");
    cli.add_option("--from", config.from, "the first level to play")->check(CLI::Range(1, 500));
    cli.add_option("--to", config.to, "the last level to play")->check(CLI::Range(1, 500));
    cli.add_option("--max-tries", config.maxTries, "attempts at one level before it is reported")
        ->check(CLI::PositiveNumber);
    bool trace = false, progress = false;
    cli.add_flag("--progress", progress, "writes a line to standard error as each level is starred");
    cli.add_flag("--trace", trace, "writes each command and its answer to standard error");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (config.from > config.to) {
        std::cerr << "thistledown-campaign: --from comes after --to\n";
        return 2;
    }
    config.options.seed = seed;
    config.executable = std::filesystem::absolute(argv[0]);
    if (trace) config.trace = &std::cerr;
    if (progress) config.progress = &std::cerr;
    try {
        campaign::Campaign bot(config);
        const nlohmann::json summary = bot.Run();
        std::cout << summary.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        return summary.value("ok", false) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "thistledown-campaign: " << error.what() << '\n';
        return 1;
    }
}
